/*
 * Shows boards of entries as a scrolling grid with a small, fixed set of cards. ChangeBoard sizes
 * the content for the whole board, but only the seats around the current offset are filled, and
 * scrolling moves their cards to new places. AddBookWindow builds the widgets and leaves the
 * boards empty; they have to be filled before ChangeBoard shows one.
 */
#include "modes/shared/book/collection_book.h"

#include "art/ui/tab_labels.h"
#include "engine/platform/log.h"
#include "hub/save/shared_id_list.h"

namespace Shared {
namespace {

using namespace Art;

constexpr int Columns = 7;
constexpr int RowsInView = 4;  // counting those that are cut off at either end
constexpr float Gap = 14;
constexpr Vec2 Pitch = BookCard::Size + Gap;
constexpr Vec2 WindowSize{Columns * Pitch.x + Gap + 96, 990};
constexpr Vec2 TabSize{326, 100};  // at most
constexpr float TabRow = 5 * TabSize.x + 4 * Gap;

}  // namespace

void CollectionBook::OnWake() {
    // Needs the shelf, which AddBookWindow sets only after adding this component.
    shelf->onScrolled.Add(this, &CollectionBook::FillView);
    // With the top row partly cut off, the other three still cover 3 * 284 = 852 units. A taller
    // view would need more rows.
    seats.resize(static_cast<std::size_t>(Columns) * RowsInView);
}

void CollectionBook::ChangeBoard(int index) {
    if (index < 0 || index >= BoardCount()) return;
    board = index;
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetOn(i == index);
    // Rounds up: 15 entries give 21 / 7 = 3 rows, and an empty board gives none.
    const int rows = (static_cast<int>(boards[board].size()) + Columns - 1) / Columns;
    Rect::Of(shelf->content()).SetSize({shelf->rect().size().x, static_cast<float>(rows) * Pitch.y + Gap});
    shelf->SetOffset(0);
    Refresh();
}

void CollectionBook::ClickTab(int index) {
    if (index == board || index < 0 || index >= BoardCount()) return;
    onBoardClicked();
    ChangeBoard(index);
}

void CollectionBook::Choose(std::optional<int> type) {
    chosen = type;
    Refresh();
}

bool CollectionBook::Lists(int type) const {
    return std::ranges::any_of(boards, [&](const auto& entries) {
        return std::ranges::find(entries, type, &BookEntry::type) != entries.end();
    });
}

void CollectionBook::Refresh() {
    // No entry has the number -1, so every seat is filled anew. The numbers alone would not show
    // that the board or the choice has changed.
    for (Seat& seat : seats) seat.entry = -1;
    FillView();
}

void CollectionBook::FillView() {
    // Each entry has a fixed seat, so a scroll refills only the row that has just come into view.
    const int seatCount = static_cast<int>(seats.size());
    // At an offset of 300 the first row is 1, so entries 7 to 34 are wanted. Entries 28 to 34 take
    // seats 0 to 6, which row 0 has left, and the rest stay put. An offset below zero counts as
    // the top.
    const int first = std::max(static_cast<int>(shelf->offset() / Pitch.y), 0) * Columns;
    for (int entry = first; entry < first + seatCount; ++entry) {
        Seat& seat = seats[entry % seatCount];
        if (seat.entry != entry) Fill(seat, entry);
    }
}

void CollectionBook::Fill(Seat& seat, int entry) {
    // Noted even when the board has no such entry, so that an empty seat is not tried again on
    // every scroll.
    seat.entry = entry;
    const bool exists = board < BoardCount() && entry < std::ssize(boards[board]);
    if (seat.card) seat.card->object().SetActive(exists);
    if (!exists) return;

    if (!seat.card) {
        seat.card = AddBookCard(shelf->content());
        // The card is asked for its type at the click, because by then it may show another entry
        // than the one it was made for.
        seat.card->slotButton->onClick.Add(this, [this, card = seat.card] { onEntryClicked(card->type()); });
    }
    const Vec2 cell{entry % Columns, entry / Columns};
    // Entry 16 is in column 2 of row 2, which puts it at (494, 582).
    Rect::Of(seat.card->object()).SetPlace(Place::TopLeft(cell * Pitch + Gap, BookCard::Size));
    const BookEntry& shown = boards[board][entry];
    seat.card->SetInfoSlot(shown, isCollected(shown.type), chosen == shown.type);
}

BookWindow AddBookWindow(Object& panel, const std::vector<std::string>& tabNames) {
    const auto window = Theme::AddWindow(panel, "Zibbit Book", WindowSize, Hue::Blue, Icon("book"));
    auto& book = window.body->Add<CollectionBook>();

    Object& tabs = AddRect(*window.body, "Tabs", Place::TopStrip(TabSize.y, {0, 6}));
    tabs.Add<RowLayout>(Gap);
    const auto count = static_cast<float>(std::max<std::size_t>(tabNames.size(), 1));
    // Up to five tabs get the full 326; six share the row at about 269 each. Counting at least one
    // avoids a division by zero.
    const Vec2 tabSize{std::min(TabSize.x, (TabRow - (count - 1) * Gap) / count), TabSize.y};
    book.boards.resize(tabNames.size());
    std::vector<Theme::SwitchParts> parts;
    for (int i = 0; i < std::ssize(tabNames); ++i) {
        const auto tab = Theme::AddTab(tabs, tabNames[i], Place::Sized(tabSize), tabNames[i]);
        tab.button->onClick.Add(&book, [&book, i] { book.ClickTab(i); });
        book.tabs.push_back(tab.look);
        parts.push_back(tab);
    }
    Theme::SetTabLabelsToOneSize(parts, tabSize);

    const Place belowTabs = Place::Fill({0, TabSize.y + 18, 0, 6});
    Object& well = Theme::AddSurface(*window.body, "Well", belowTabs, Surface::Rounded, Hue::Sand).object();
    book.shelf = AddWidget<ScrollView>(well, "Shelf", Place::Fill(4));
    // ChangeBoard sets the height itself, since the few cards that exist do not span the whole
    // board.
    Rect::Of(book.shelf->content()).SetFit(FitContent::None);
    return {book, window};
}

bool CollectAll(Common::SharedIdList& collection, const std::vector<int>& types) {
    bool added = false;
    // The compound assignment still calls AddIfNew after the first success, so every type is
    // added; the result tells whether at least one was new.
    for (const int type : types) added |= collection.AddIfNew(type);
    if (added) {
        Log::Info("<color=green>Đã unlock toàn bộ Zibbit thành công!</color>");
    } else {
        Log::Info("Tất cả Zibbit đã được unlock từ trước rồi.");
    }
    return added;
}

}  // namespace Shared
