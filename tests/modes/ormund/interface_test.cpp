/*
 * Runs the mode's screens, from shop cards to the leaderboard, and checks what is shown after a
 * tap or a change of the profile. The coin shop's cards are built by hand on bare objects, while
 * the larger fixture opens the whole mode and works through Ui(), Profile() and Manager(). Some
 * panels are made on first use and opening or closing takes time, so those cases let time pass
 * before they read visibility. The last cases cover the comparison of names by number and the
 * character list, which must end up in that order.
 */
#include "engine/platform/store.h"
#include "engine/render/screen.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/ormund/hud/collection_panel.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ormund_shop_item.h"
#include "modes/ormund/hud/ormund_shop_panel.h"
#include "modes/ormund/hud/setting_panels.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/interface/progress/house_upgrade.h"
#include "modes/ormund/interface/progress/leaderboard_panel.h"
#include "modes/ormund/mode.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/player_loader.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "tests/modes/mode_test.h"

namespace Ormund {
namespace {

class OrmundShopItemTest : public EngineTest {
protected:
    // Builds a card with the four buttons that a refresh switches on and off. The short child
    // names are the words that Shown strings together.
    OrmundShopItem& Item(CharacterType type) {
        Object& object = NewObject("Item");
        auto& item = object.Add<OrmundShopItem>();
        item.charType = type;
        item.btnSelect = object.AddChild("Select");
        item.btnSelected = object.AddChild("Selected");
        item.btnBuyWithAd = object.AddChild("Ad");
        item.btnBuyWithCash = object.AddChild("Cash");
        return item;
    }

    // Joins the names of the active buttons in a fixed order, so one comparison also proves that
    // the other buttons are hidden.
    static std::string Shown(const OrmundShopItem& item) {
        std::string shown;
        for (const auto& button : {item.btnSelect, item.btnSelected, item.btnBuyWithAd, item.btnBuyWithCash})
            if (button->IsActive()) shown += (shown.empty() ? "" : " ") + button->name();
        return shown;
    }
};

TEST_F(OrmundShopItemTest, ShowsTheButtonsOfItsState) {
    OrmundShopItem& first = Item(CharacterType::Default);
    first.RefreshUI();
    // With nothing stored yet, the default character already counts as owned and worn.
    EXPECT_EQ(Shown(first), "Selected");

    OrmundShopItem& third = Item(static_cast<CharacterType>(3));
    third.RefreshUI();
    EXPECT_EQ(Shown(third), "Ad Cash");

    // The cards take their state from the Store when refreshed. Both are refreshed, since one
    // loses the mark as the other gains it.
    Store::SetInt("CHAR_SELECTED", 3);
    Store::SetInt(third.UnlockKey(), 1);
    first.RefreshUI();
    third.RefreshUI();
    EXPECT_EQ(Shown(first), "Select");
    EXPECT_EQ(Shown(third), "Selected");
}

TEST_F(OrmundShopItemTest, CoinsBuyTheCharacterAndAreNotTakenWithoutIt) {
    OrmundShopItem& item = Item(static_cast<CharacterType>(3));
    // The price works out at 500: with 499 coins nothing is bought or taken, and 700 leaves 200.
    Store::SetInt("COIN", 499);
    item.OnClickBuyWithCash();
    EXPECT_EQ(Store::GetInt("COIN"), 499);
    EXPECT_FALSE(item.IsUnlocked());

    Store::SetInt("COIN", 700);
    item.OnClickBuyWithCash();
    EXPECT_EQ(Store::GetInt("COIN"), 200);
    EXPECT_TRUE(item.IsUnlocked());
    // Buying unlocks the character without wearing it, so the card now offers the choice.
    EXPECT_EQ(Shown(item), "Select");

    // Once owned, the coin button is gone: a second tap cannot spend again.
    item.OnClickBuyWithCash();
    EXPECT_EQ(Store::GetInt("COIN"), 200);
}

class OrmundInterfaceTest : public Common::ModeTest {
protected:
    // The second of running time lets the mode build its interface. The fatal assertion keeps the
    // body of a case from running without it.
    void SetUp() override {
        Open(Mode());
        RunSeconds(1);
        ASSERT_TRUE(UIMainManager::Instance());
    }
};

TEST_F(OrmundInterfaceTest, TheShopIsMadeOnFirstUseAndMarksTheWornSkin) {
    // IfMade only looks and does not make the panel, so this check leaves the shop unmade for the
    // tap that follows.
    EXPECT_FALSE(Ui().ormundShopPanel.IfMade());
    EXPECT_FALSE(Ui().IsAnyPopupActive());
    Ui().infoPanel->ClickButtonOutFit();
    RunSeconds(1);
    const auto shop = Ui().ormundShopPanel.IfMade();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_TRUE(Ui().IsAnyPopupActive());
    EXPECT_FALSE(Ui().inGamePanel->IsVisible());

    // A skin chosen elsewhere while the shop is open: it refreshes, and exactly that card is the worn one.
    const auto worn = static_cast<CharacterType>(5);
    // The profile is written before the event is raised, so cards that refresh on the event find
    // the new skin as worn and unlocked.
    SkinProfile().skinEquip = worn;
    SkinProfile().SetUnlockSkin(worn);
    Raise(SelectCharacterEvent{worn});
    for (const auto& card : shop->skinItems)
        EXPECT_EQ(card->btnSelected->IsActive(), card->type == worn) << EnumName(card->type);

    shop->OnClose();
    RunSeconds(1);
    EXPECT_TRUE(Ui().inGamePanel->IsVisible());
    Ui().infoPanel->ClickButtonOutFit();
    RunSeconds(1);
    EXPECT_EQ(Ui().ormundShopPanel.IfMade(), shop);  // made once
}

TEST_F(OrmundInterfaceTest, TheInfoBarFollowsGoldAndHidesTheShopInTheSecondWorld) {
    Profile().ChangeGold(1234);
    // The 50 gold of a new profile makes 1284, which rounds to 1.3K. The text follows without a
    // call to SetInfo.
    EXPECT_EQ(Ui().infoPanel->txtGold->text(), "$1.3K");

    // The world is set as a plain field, so SetInfo is called by hand after each change to bring
    // the button in line.
    Profile()._GameMode = GameMode::Cubeland;
    Ui().infoPanel->SetInfo();
    EXPECT_FALSE(Ui().infoPanel->btnOutFit->object().IsActive());
    Profile()._GameMode = GameMode::Normal;
    Ui().infoPanel->SetInfo();
    EXPECT_TRUE(Ui().infoPanel->btnOutFit->object().IsActive());
}

TEST_F(OrmundInterfaceTest, TheHudCountsKindsCollectedAndPlacedTraps) {
    InGamePanel& hud = *Ui().inGamePanel;
    // The table also has a row for None, which is no kind to collect and is left out of the total.
    const auto total = Manager().tables.rawZibbitData.rawZibbits.size() - 1;
    EXPECT_EQ(hud.txtQuantityZibbit->text(), fmt::format("0/{}", total));
    Profile().AddZibbitInventory(ZibbitType::TimCheese);
    Profile().AddZibbitInventory(ZibbitType::TimCheese);  // the same kind again
    EXPECT_EQ(hud.txtQuantityZibbit->text(), fmt::format("1/{}", total));

    // The text's parent is the whole counter, which stays hidden while no trap is placed.
    EXPECT_FALSE(hud.txtBearTrapUsedQuantity->object().parent()->IsActive());
    // The position is added straight to the list, past any method that could report it, so the HUD
    // is told by hand.
    Profile().inventoryProfile.posBearTrapUsed.push_back({1, 0, 1});
    hud.SetBearTrapUsedInfo();
    EXPECT_TRUE(hud.txtBearTrapUsedQuantity->object().parent()->IsActive());
    EXPECT_EQ(hud.txtBearTrapUsedQuantity->text(), "x1");
    for (const auto& badge : {hud.Luckx10, hud.GoldX2, hud.serverMode}) EXPECT_TRUE(badge->IsActive());

    // The upgrade button follows the gold: half of the first level's needs, and nothing to buy yet.
    const HouseUpgrade upgrade{Manager().tables.rawUpgradeData, Profile()};
    // The expected values come from a separate HouseUpgrade on the same table and profile, so the
    // case does not depend on the real prices. It reads the gold after the change.
    Profile().ChangeGold(100000);
    EXPECT_EQ(hud.txtPercentUpgrade->text(), fmt::format("{}%", upgrade.Percent()));
    EXPECT_EQ(hud.redDotUpgrade->IsActive(), upgrade.IsReady());
}

// Made at the first tap on its button, the index opens a frame later.
TEST_F(OrmundInterfaceTest, TheIndexPreviewsTheLatestKindAndANewSaveNone) {
    EXPECT_FALSE(Ui().collectionPanel.IfMade());
    Ui().inGamePanel->OnCollectionClick();
    ASSERT_TRUE(Ui().collectionPanel.IfMade());
    CollectionPanel& index = *Ui().collectionPanel.IfMade();
    EXPECT_FALSE(index.IsVisible());
    RunSeconds(0.5f);
    EXPECT_TRUE(index.IsVisible());
    EXPECT_EQ(index.zibbitTypeChoosed, ZibbitType::None);
    EXPECT_FALSE(index.preview->object().IsActive());
    EXPECT_TRUE(Ui().IsAnyPopupActive());
    index.ClickButtonSlot(static_cast<int>(ZibbitType::TimCheese));  // never owned: nothing
    EXPECT_EQ(index.zibbitTypeChoosed, ZibbitType::None);
    index.Close();

    // Gained while the index is closed, the new kind becomes the preview when it opens again.
    Profile().AddZibbitInventory(ZibbitType::TimCheese);
    index.Open();
    RunSeconds(0.5f);
    EXPECT_EQ(index.zibbitTypeChoosed, ZibbitType::TimCheese);
    EXPECT_TRUE(index.preview->object().IsActive());
}

TEST_F(OrmundInterfaceTest, AClimbLiftsThePlayersRowToItsNewPlace) {
    LeaderBoard::LeaderBoardPanel& board = *Ui().inGamePanel->leaderBoardPanel;
    board.ShowLeaderBoard();
    RunSeconds(1);
    ASSERT_EQ(board.items.size(), 31u);
    // At rest the player's separate row is hidden; it appears only for the climb.
    EXPECT_FALSE(board.externalPlayerItem->object().IsActive());
    board.Close();
    RunSeconds(1);

    // The screen size is global state, so the old one is kept here and put back once the frames
    // are measured.
    const int wide = Screen::Width(), high = Screen::Height();
    Screen::SetSize(1024, 768);
    Profile().Cup = 1000;  // from place 1000 to place 20
    board.ShowLeaderBoard();
    // The wait is short so that the climb is still under way when the separate row is looked for.
    RunSeconds(0.2f);
    EXPECT_TRUE(board.externalPlayerItem->object().IsActive());
    // Swollen, it stays within the board, on a narrow screen too.
    const Area inside = Rect::Of(*board.leaderboardPanel1).ScreenArea();
    // The board's area is taken once, after the resize has had frames to settle, while the row
    // moves and swells and is measured anew every frame. One unit of slack on either side absorbs
    // rounding. EXPECT lets the case go on after a miss, so the screen size is still restored.
    for (int frame = 0; frame < 40; ++frame) {
        const Area row = Rect::Of(board.externalPlayerItem->object()).ScreenArea();
        EXPECT_GE(row.min.x, inside.min.x - 1) << frame;
        EXPECT_LE(row.max.x, inside.max.x + 1) << frame;
        RunFrames(1);
    }
    Screen::SetSize(wide, high);
    // Long enough for the climb to end, when the separate row hides and the player's own row in
    // the list takes over.
    RunSeconds(4);
    EXPECT_FALSE(board.externalPlayerItem->object().IsActive());
    const auto player = std::ranges::find_if(board.items, [](const auto& item) { return item->IsPlayer(); });
    ASSERT_NE(player, board.items.end());
    EXPECT_EQ((*player)->entry.rank, 20);
    EXPECT_TRUE((*player)->face->IsActive());
    // The case sets only Cup, so this rank was worked out from it and stored in the profile.
    EXPECT_EQ(Profile().Rank, 20);
}

TEST_F(OrmundInterfaceTest, TheChoiceOfPlayerIsRecordedAndBringsTheHudBack) {
    SelectSkinPanel& choice = *Ui().selectSkinPanel;
    choice.SetInfo();  // no choice yet: it stands in front of the HUD
    RunSeconds(1);
    EXPECT_TRUE(choice.IsVisible());
    EXPECT_FALSE(Ui().inGamePanel->IsVisible());
    choice.ClickSelectWomen();
    RunSeconds(1);
    // The choice is recorded twice, as the player's avatar and as the chosen skin, and both must
    // agree.
    EXPECT_EQ(Profile().avaPlayer, 1);
    EXPECT_EQ(Profile().outfitProfile.choosedSkin, 1);
    EXPECT_FALSE(choice.IsVisible());
    EXPECT_TRUE(Ui().inGamePanel->IsVisible());
    EXPECT_TRUE(Ui().infoPanel->IsVisible());

    choice.SetInfo();  // chosen: the HUD comes back without the choice
    RunSeconds(1);
    EXPECT_FALSE(choice.IsVisible());
    EXPECT_TRUE(Ui().inGamePanel->IsVisible());
}

TEST_F(OrmundInterfaceTest, TheModesSwitchesFlipAndTheKnobFollows) {
    SettingPanel& settings = *Ui().settingPanel;
    settings.SetInfo();
    settings.Open();
    RunSeconds(1);
    // The knob's two places mirror each other around zero, so the place read while on also gives
    // the one for off, and the case needs no layout numbers. The later waits let the knob finish
    // its slide.
    const float onAt = settings.btnSettingSound->rectHandle->position().x;
    EXPECT_GT(onAt, 0);
    settings.ChangeSound();
    RunSeconds(0.5f);
    EXPECT_FALSE(Manager().settingData.IsSoundOn);
    EXPECT_FLOAT_EQ(settings.btnSettingSound->rectHandle->position().x, -onAt);
    EXPECT_TRUE(settings.btnSettingSound->textOff->IsActive());
    settings.ChangeSound();
    RunSeconds(0.5f);
    EXPECT_TRUE(Manager().settingData.IsSoundOn);
    EXPECT_FLOAT_EQ(settings.btnSettingSound->rectHandle->position().x, onAt);
}

TEST(OrmundNaturalOrderTest, DigitRunsCompareByValueAndLettersWithoutCase) {
    struct Case {
        std::string_view x, y;
        int order;
    };
    // In x9y against x10 the runs 9 and 10 decide before the y is reached. A leading zero adds no
    // value, so x9 equals x09, and a text that is the start of another comes first. Results are
    // compared exactly, so the comparer must return -1, 0 or 1 and not just any number of the
    // right sign.
    const Case cases[] = {{"1_x", "2_x", -1}, {"10_x", "2_x", 1}, {"2_x", "2_x", 0},  {"a", "B", -1},
                          {"Abc", "abc", 0},  {"x9", "x09", 0},   {"x9y", "x10", -1}, {"ab", "abc", -1}};
    for (const auto& [x, y, order] : cases) EXPECT_EQ(NaturalStringComparer::Compare(x, y), order) << x << " " << y;
}

TEST_F(OrmundInterfaceTest, TheCharactersAreReadyInTheOrderOfTheirTypes) {
    // Held by reference, the list shows the result of the second load below without being fetched
    // again.
    const auto& characters = ObjectPool::Instance()._Characters;
    ASSERT_EQ(characters.size(), EnumValues<CharacterType>().size());
    for (std::size_t i = 0; i < characters.size(); ++i)
        EXPECT_EQ(characters[i].name(), fmt::format("{}_{}", i, EnumName(EnumValues<CharacterType>()[i])));

    // Loaded in another order, they are put back in order of name.
    auto& loader = NewObject("Loader").Add<PlayerLoader>();
    // The catalogue ignores the name it is asked for and returns three templates out of order,
    // each with a function that adds the controller to a new root.
    loader.catalogue = [](std::string_view) {
        std::vector<Template<pThirdPersonController>> found;
        for (const char* name : {"2_b", "10_c", "1_a"})
            found.emplace_back(
                name, [](Object& root) -> pThirdPersonController& { return root.Add<pThirdPersonController>(); });
        return found;
    };
    loader.LoadAllPlayers();
    // Loading replaces the earlier characters instead of adding to them. Plain text order would
    // give 10_c, 1_a, 2_b, because the digit 0 sorts before the underscore.
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].name(), "1_a");
    EXPECT_EQ(characters[1].name(), "2_b");
    EXPECT_EQ(characters[2].name(), "10_c");
}

}  // namespace
}  // namespace Ormund
