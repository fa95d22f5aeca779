#pragma once

#include "modes/shared/book/book_card.h"

namespace Common {
class SharedIdList;
}

namespace Shared {

/// Five boards of zibbits behind five tabs. Hundreds of entries share the few cards that fit into the view.
class CollectionBook : public Component {
public:
    static constexpr int BoardCount = 5;

    std::array<Ref<Art::TwoStateLook>, BoardCount> tabs;
    Ref<ScrollView> shelf;

    std::array<std::vector<BookEntry>, BoardCount> boards;
    std::function<bool(int type)> isCollected;

    Signal<> onBoardClicked;     // a tab other than that of the board on show
    Signal<int> onEntryClicked;  // with its type

    /// Shows that board from its top.
    void ChangeBoard(int index);
    void ClickTab(int index);

    /// Frames the entry of that type, or none.
    void Choose(std::optional<int> type);
    bool Lists(int type) const;

    /// For when the collection has changed.
    void Refresh();

private:
    struct Seat {
        Ref<BookCard> card;
        int entry = -1;  // index on the board; -1 when it shows none
    };

    void OnWake() override;
    void FillView();
    void Fill(Seat& seat, int entry);

    int board = 0;
    std::optional<int> chosen;
    std::vector<Seat> seats;
};

struct BookWindow {
    Ref<CollectionBook> book;
    Art::Theme::WindowParts window;
};

BookWindow AddBookWindow(Object& panel, const std::array<std::string, CollectionBook::BoardCount>& tabNames);

/// Adds those types to the collection. False when none was missing.
bool CollectAll(Common::SharedIdList& collection, const std::vector<int>& types);

}  // namespace Shared
