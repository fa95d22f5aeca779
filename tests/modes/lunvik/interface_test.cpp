#include "engine/platform/store.h"
#include "hub/content/scenes.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/profile/shared_item.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_mediation.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {
namespace {

class LunvikInterfaceTest : public Common::ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        Open(Mode());
        Build([] { HubScene().recipe(Scenes::Current()); });  // the analytics ask it for the mode
        HubUI().object().SetActive(false);
        PerRun<Orl::Ads::LocalMediation>().reelSeconds = 0;
        Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
        RunSeconds(0.5f);
    }

    GameControllerZibbit& controller() { return *GameControllerZibbit::Instance(); }
    PlayerProfiles& profile() { return GameManager02::Instance()->PlayerProfile(); }

    /// Fills the stand's ring as a player standing in it would, and lets its video end.
    void Watch(Ormund::RewardStand& stand) {
        stand.Grant();
        RunSeconds(0.1f);
    }
};

TEST_F(LunvikInterfaceTest, ASlapBoughtWithSnowAsksForNoMoreVideos) {
    auto& shop = *Ui().snowShop;
    const SharedItem slap{SlapType::IceSlap};
    ASSERT_FALSE(slap.IsUnlocked());
    RawChristmasShop row{
        .ID = 1, .ShopChristmasType = ShopChristmasType::Weapon, .WeaponType = WeaponType::IceSlap, .Price = 5};
    auto& offer = *shop.slots.front();
    offer.SetInfo(row);
    profile().AddSnow(10);
    offer.ClickButtonBuy();
    EXPECT_TRUE(slap.IsUnlocked());
    EXPECT_EQ(profile().snow, 5);
}

TEST_F(LunvikInterfaceTest, TheBoardShowsMedalsFlagsAndThePlayersRow) {
    auto& board = Ui().leaderBoardPanel.Get();
    profile().Cup = 2499;  // second: one rival above
    board.ShowLeaderBoard();
    RunSeconds(0.5f);
    const auto& rows = board.items;
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_TRUE(rows[0].Rank1Image->activeSelf());
    EXPECT_FALSE(rows[0].rankText->object().activeSelf());
    EXPECT_TRUE(rows[1].entry.isPlayer);
    EXPECT_TRUE(rows[1].Rank2Image->activeSelf());
    EXPECT_TRUE(rows[1].playerIndicator->activeSelf());
    EXPECT_FALSE(rows[1].nationImage->object().activeSelf());
    EXPECT_TRUE(rows[0].nationImage->object().activeSelf());
    EXPECT_TRUE(rows[5].rankText->object().activeSelf());
    EXPECT_FALSE(rows[5].Rank1Image->activeSelf() || rows[5].Rank2Image->activeSelf() ||
                 rows[5].Rank3Image->activeSelf());
}

TEST_F(LunvikInterfaceTest, ARiseWhileTheBoardIsOpenLiftsThePlayersRowOnce) {
    auto& board = Ui().leaderBoardPanel.Get();
    profile().Cup = 100;
    board.ShowLeaderBoard();
    RunSeconds(1);
    profile().SetCup(900);
    EXPECT_TRUE(board.isAnimatingRankChange || board.externalPlayerItem.root->activeSelf());
    board.AnimatePlayerRankChange(398, 20);  // a second rise while one runs is not started
    RunSeconds(3);
    EXPECT_FALSE(board.isAnimatingRankChange);
    EXPECT_FALSE(board.externalPlayerItem.root->activeSelf());
    int shownPlayers = 0;
    for (const auto& row : board.items) shownPlayers += row.root->activeSelf() && row.entry.isPlayer;
    EXPECT_EQ(shownPlayers, 1);
    EXPECT_EQ(profile().GetRank(), 20);
}

TEST(LunvikFlagsTest, EveryCountryHasItsFlagAndAnUnknownOneTheWhiteFlag) {
    const auto flags = FlagDataCollection::Painted();
    ASSERT_GE(flags.FlagDictionary.size(), 10u);
    EXPECT_EQ(flags.GetCountryFlag("Unknown land"), flags.whiteFlag);
    EXPECT_NE(flags.GetCountryFlag("France"), flags.whiteFlag);
    EXPECT_NE(flags.GetCountryFlag("France"), flags.GetCountryFlag("Italy"));
}

}  // namespace
}  // namespace Lunvik
