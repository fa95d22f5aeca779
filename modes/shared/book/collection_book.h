#pragma once

#include "modes/shared/book/book_card.h"

namespace Common {
class SharedIdList;
}

namespace Shared {

/// Boards of zibbits, one behind each tab: by rarity, variant or whatever the mode sorts by. Hundreds of entries share
/// the few cards that fit into the view.
class CollectionBook : public Component {
public:
    std::vector<Ref<Art::TwoStateLook>> tabs;  // one for each board
    Ref<ScrollView> shelf;

    std::vector<std::vector<BookEntry>> boards;
    std::function<bool(int type)> isCollected;

    Signal<> onBoardClicked;     // a tab other than that of the board on show
    Signal<int> onEntryClicked;  // with its type

    int BoardCount() const { return static_cast<int>(boards.size()); }

    /// Shows that board from its top. Nothing happens for a board that the book does not have.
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

/// A book with a board for each tab, in that order. The tabs share one row, so many of them are narrower.
BookWindow AddBookWindow(Object& panel, const std::vector<std::string>& tabNames);

/// Adds those types to the collection. False when none was missing.
bool CollectAll(Common::SharedIdList& collection, const std::vector<int>& types);

}  // namespace Shared
