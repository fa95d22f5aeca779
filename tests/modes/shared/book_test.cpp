/*
 * Two tests build the book window under a canvas of its own and read it back through its tabs,
 * boards and cards. The first fills the boards before showing one, switches between them and
 * compares the names on the cards that are found. The second sets the tab captions once more with
 * the text engine and compares the size that fits with the size in their style.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text/typesetting.h"
#include "modes/shared/book/collection_book.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

using BookTest = EngineTest;

TEST_F(BookTest, ABookHasABoardBehindEachOfItsTabs) {
    const std::vector<std::string> rarities{"Common", "Uncommon", "Rare",   "Epic",
                                            "Legend", "Mythic",   "Secret", "Cosmic"};
    Ref<CollectionBook> book;
    AnyTemplate("Panel", [&](Object& root) {
        root.Add<Canvas>();
        book = AddBookWindow(root, rarities).book;
    }).Instantiate();
    ASSERT_EQ(book->BoardCount(), 8);
    ASSERT_EQ(book->tabs.size(), 8u);
    book->isCollected = [](int) { return false; };
    for (int board = 0; board < book->BoardCount(); ++board) {
        // One entry goes to a board, so after ChangeBoard(7) the cards must read just "Cosmic"; a
        // card left over from another board would add a second name.
        book->boards[board].push_back({.type = board, .name = rarities[board], .look = {"TimCheese"}});
    }

    const auto shownNames = [&] {
        std::vector<std::string> names;
        for (const auto& card : book->object().FindAllInChildren<BookCard>()) names.push_back(card->nameZibbit->text());
        return names;
    };
    book->ChangeBoard(7);
    RunFrames();
    EXPECT_TRUE(book->tabs[7]->isOn());
    EXPECT_FALSE(book->tabs[0]->isOn());
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Cosmic"});

    // Eight boards are numbered 0 to 7, so 8 is one past the end and -1 one before the start. Both
    // calls must leave board 7 on show.
    book->ChangeBoard(8);
    book->ClickTab(-1);
    RunFrames();
    EXPECT_TRUE(book->tabs[7]->isOn()) << "there is no such board";
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Cosmic"});
}

// A row of long and short names reads as one: each at the same size, which fits the longest in its tab.
TEST_F(BookTest, ItsTabsShowTheirNamesAtOneSizeThatFitsEveryTab) {
    Ref<CollectionBook> book;
    AnyTemplate("Panel", [&](Object& root) {
        root.Add<Canvas>();
        book = AddBookWindow(root, {"Common", "Rare", "Epic", "Legendary", "Mythic", "Cosmic", "Godly", "Secret"}).book;
    }).Instantiate();
    RunFrames();
    ASSERT_EQ(book->tabs.size(), 8u);
    std::vector<float> sizes;
    for (const auto& tab : book->tabs) {
        const Ref<Text> label = tab->object().FindInChildren<Text>();
        auto letters = Engine::ToLetters(label->text(), label->style().weight);
        // SetLetters gives the size at which the letters fit the label, so a result equal to the
        // style's own size means that nothing had to shrink.
        const float em = Engine::SetLetters(letters, label->style(), label->rect().size());
        EXPECT_NEAR(em, label->style().size, 0.01f) << label->text() << " is set smaller than its style";
        sizes.push_back(label->style().size);
    }
    EXPECT_EQ(std::ranges::count(sizes, sizes.front()), 8);
}

}  // namespace
}  // namespace Shared
