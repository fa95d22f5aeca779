/*
 * Works the mode's HUD and panels as a player would, by opening, pressing and closing them, and
 * checks what is visible, written or looked at after a stretch of simulated time. The fixture
 * gives access to the controller, the profile, the HUD and the panel manager, and the panels read
 * and change that same shared state. Delays are tested from both sides, with one look shortly
 * before the moment and one shortly after. Time scale, connection and stored values reach beyond a
 * panel, so a test that stops time or cuts the connection puts it back before it ends.
 */
#include "tests/modes/lunvik/interface_test.h"

#include "engine/platform/application.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "hub/panels/setting_panel.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ingame_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/interface/panels/small_panels.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/interface/startup/loading_scene.h"
#include "modes/lunvik/world/camera/cameras.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Lunvik {
namespace {

// Each kind tapped in the index takes the turntable from the last: one model stands there at a time.
TEST_F(LunvikInterfaceTest, TheTurntableHoldsOneModelHoweverOftenKindsAreTapped) {
    // The first kind comes back as the third tap, so a model that has just been put away is asked
    // for again.
    for (const LVZibbitType type : {LVZibbitType{}, static_cast<LVZibbitType>(5), LVZibbitType{}})
        controller().ShowOnTurntable(type);
    RunSeconds(0.1f);
    EXPECT_EQ(controller().pointModel->object().FindAllInChildren<LvModelZibbit>().size(), 1u);

    // A model put back twice is still handed out once.
    const Ref<LvModelZibbit> shown = controller().currentLvModelZibbit;
    ASSERT_TRUE(shown);
    Pool().DestroyLvModelZibbit(shown);
    Pool().DestroyLvModelZibbit(shown);
    // The model now belongs to the pool; left in the controller, it would be held in two places.
    controller().currentLvModelZibbit = {};
    const auto first = Pool().InstantiateLvModelZibbit(LVZibbitType{}, controller().pointModel);
    const auto second = Pool().InstantiateLvModelZibbit(LVZibbitType{}, controller().pointModel);
    ASSERT_TRUE(first && second);
    // Had the pool listed the model twice, both requests would get the same object.
    EXPECT_NE(first.Get(), second.Get());
}

// Until it opens the hub: the remote settings wake after a second, and the texts take turns, the first one twice.
TEST_F(LunvikInterfaceTest, TheLoadingScreenWakesTheRemoteSettingsAfterASecond) {
    Ref<LoadingScene> loading;
    Ref<Object> remote;
    Build([&] {
        Object& root = Scenes::Current().Add("Loading");
        root.Add<Canvas>();
        // The remote settings start inactive, so finding them active later is the loading screen's
        // doing.
        remote = root.AddChild("Remote").SetActive(false);
        auto& screen = root.Add<LoadingScene>();
        screen.imgFill = AddWidget<Image>(root, "Fill", Place::Fill());
        screen.loadingTxt = AddWidget<Text>(root, "Text", Place::Fill());
        screen.loadings = {"A", "B"};
        screen.remoteConfigManager = remote;
        loading = screen;
    });
    std::vector<std::string> shown;
    for (int step = 0; step < 8; ++step) {
        RunSeconds(0.26f);
        // Notes a text only when it differs from the last one noted, so a text that stands for two
        // turns appears once in the list.
        if (shown.empty() || shown.back() != loading->loadingTxt->text()) shown.push_back(loading->loadingTxt->text());
        // Three steps of 0.26 make 0.78 seconds, still short of the second; all eight make 2.08,
        // well past it.
        if (step == 2) EXPECT_FALSE(remote->activeSelf());
    }
    EXPECT_TRUE(remote->activeSelf());
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "A", "B"}));
    // Taken down here so that the screen does not go on to open the hub.
    loading->object().Destroy();
}

// Both changes of server cover the screen for three and a half seconds; then the second cover takes the first away
// and clears the screen. Only the private one takes the road's zibbits away, as the screen clears.
TEST_F(LunvikInterfaceTest, AChangeOfServerFadesAndThePrivateOneClearsTheRoad) {
    for (const bool isPrivate : {false, true}) {
        Ref<ZibbitMonster> road;
        // The reference turns false once its object is destroyed, which is how the test sees the
        // road being cleared.
        Build([&] { road = Scenes::Current().Add("RoadZibbit").Add<ZibbitMonster>(); });
        isPrivate ? Ui().LoadPrivateServer() : Ui().LoadAIServer();
        // Looks 0.1 seconds before the change at 3.5, and the next step looks 0.1 after it. The
        // zibbit must still stand while the screen is dark.
        RunSeconds(3.4f);
        EXPECT_TRUE(Ui().animatorIn->activeSelf());
        EXPECT_FALSE(Ui().animatorOut->activeSelf());
        EXPECT_TRUE(road);
        RunSeconds(0.2f);
        EXPECT_FALSE(Ui().animatorIn->activeSelf()) << "the clearing cover takes the dark one away as it starts";
        EXPECT_TRUE(Ui().animatorOut->activeSelf());
        EXPECT_EQ(static_cast<bool>(road), !isPrivate) << isPrivate;
        RunSeconds(1);
        EXPECT_FALSE(Ui().animatorOut->activeSelf()) << "and itself once the screen is clear";
        // The change to the other server leaves the zibbit standing, so the test removes it before
        // the next pass adds its own.
        if (road) road->object().Destroy();
    }
}

// The window checks the price when it is filled in and once more at the tap, since gold can go
// while it is open.
TEST_F(LunvikInterfaceTest, TheBaseUpgradeAsksAgainAtTheTapAndStopsAfterTheLastLevel) {
    auto& panel = *Ui().upgradeBasePanel;
    auto& upgrades = profile().upgradeBaseLevelProfiles;
    const auto& rows = GameManager02::Instance()->tables.rawUpgradeData.rawUpgrades;
    int cost = 0, last = 0;
    for (const auto& row : rows) {
        last = std::max(last, row.BaseLevel);
        if (row.BaseLevel != 1) continue;
        for (int copy = 0; copy < row.RequireZibbitQty; ++copy) profile().AddZibbitInventory(row.ZibbitType);
        // The price is repeated in each row of a level, so it is taken over and not summed; the
        // zibbits asked for differ from row to row.
        cost = row.RequireCash;
    }
    upgrades.houseLevel = 1;
    profile().Gold = static_cast<float>(cost);
    panel.SetInfo();
    ASSERT_TRUE(panel.btnUpgrade->interactable());
    // One short of the price, while the button still looks ready from the SetInfo before.
    profile().Gold = static_cast<float>(cost - 1);  // spent while the window stood open
    panel.ClickUpgrade();
    EXPECT_EQ(upgrades.houseLevel, 1);
    EXPECT_FLOAT_EQ(profile().Gold, static_cast<float>(cost - 1));
    EXPECT_TRUE(Ui().notEnoughMoneyPanel->IsVisible()) << "the refusal says why";

    // One past the highest level in the table, for which no row exists. The plentiful gold below
    // rules out a refusal for lack of money.
    upgrades.houseLevel = last + 1;
    profile().Gold = 1e9f;
    panel.SetInfo();
    EXPECT_FALSE(panel.board->activeSelf());
    panel.ClickUpgrade();
    EXPECT_EQ(upgrades.houseLevel, last + 1);
}

// Level 2 asks for two kinds, level 3 for one: the item that level 2's second kind took is put away at level 3 and
// still asked for. Items read the amount and "Monster", and the gold as a short number.
TEST_F(LunvikInterfaceTest, TheBaseUpgradeCountsEveryItemAndKeepsTheZibbits) {
    auto& panel = *Ui().upgradeBasePanel;
    auto& upgrades = profile().upgradeBaseLevelProfiles;
    std::map<int, std::vector<::RawUpgrade>> levels;
    for (const auto& row : GameManager02::Instance()->tables.rawUpgradeData.rawUpgrades)
        levels[row.BaseLevel].push_back(row);
    ASSERT_EQ(levels[2].size(), 2u);
    ASSERT_EQ(levels[3].size(), 1u);
    // Hands over the full quantity a row asks for, which fulfils that one item and no other.
    const auto give = [&](const ::RawUpgrade& row) {
        for (int copy = 0; copy < row.RequireZibbitQty; ++copy) profile().AddZibbitInventory(row.ZibbitType);
    };
    upgrades.houseLevel = 2;
    // Exactly the price, so the gold must read zero after the upgrade.
    profile().Gold = static_cast<float>(levels[2][0].RequireCash);
    give(levels[2][0]);
    panel.SetInfo();
    // Gold counts as one item beside the zibbit kinds: two of three is 66.67 percent, cut to 66.
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 66) << "gold and one kind of two";
    EXPECT_FALSE(panel.btnUpgrade->interactable());
    ASSERT_EQ(panel.slotUpgradePool.size(), 2u);
    EXPECT_EQ(panel.slotUpgradePool[0]->txtNameSlot->text(), "Monster");
    EXPECT_EQ(panel.slotUpgradePool[0]->txt->text(), fmt::format("x{}", levels[2][0].RequireZibbitQty));
    EXPECT_EQ(panel.slotGoldNeed->txt->text(), BigNumberExtension::ToReadableString(levels[2][0].RequireCash, 1));
    EXPECT_EQ(panel.slotGoldNeed->txt->text().find('$'), std::string::npos);
    give(levels[2][1]);
    panel.SetInfo();
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 100);
    ASSERT_TRUE(panel.btnUpgrade->interactable());
    // Noted before the tap, to show that the zibbits are a condition and not a payment.
    const auto held = profile().zibbitInventory.ids();
    panel.ClickUpgrade();
    EXPECT_EQ(upgrades.houseLevel, 3);
    EXPECT_FLOAT_EQ(profile().Gold, 0);
    EXPECT_EQ(profile().zibbitInventory.ids(), held) << "the upgrade costs gold, not zibbits";
    // The item is hidden and stays in the pool. It keeps level 2's kind, which is why the count
    // below still has three items though level 3 has one row.
    EXPECT_FALSE(panel.slotUpgradePool[1]->object().activeSelf());

    // Level 3's kind and gold are held; level 2's second kind is sold, and its put-away item still counts.
    give(levels[3][0]);
    profile().Gold = static_cast<float>(levels[3][0].RequireCash);
    panel.SetInfo();
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 100);
    // The argument is the kind's number, not a place in a list, and each call takes one copy away,
    // hence the loop.
    for (int copy = 0; copy < levels[2][1].RequireZibbitQty; ++copy)
        profile().RemoveZibbitInventoryAtIndex(static_cast<int>(levels[2][1].ZibbitType));
    panel.SetInfo();
    // Gold and level 3's own kind are held and the put-away item is not: two of three again.
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 66);
    EXPECT_FALSE(panel.btnUpgrade->interactable());
}

// ---- The small panels

TEST_F(LunvikInterfaceTest, TheHomeFullNoticeGoesTwoSecondsAfterTheFirstAskingHoweverOftenItIsAsked) {
    auto& notice = Ui().noEmptySlotPanel.Get();
    // Waits out the showing that comes with the first use, so that the two seconds are counted
    // from the SetInfo below.
    RunSeconds(2.5f);  // made on first use, and shown by that
    notice.SetInfo();
    RunSeconds(1);
    // Asked again at one second. If this restarted the wait, the notice would go at three seconds
    // instead of two and still be there at the last check, at 2.1.
    notice.SetInfo();
    EXPECT_TRUE(notice.IsVisible());
    RunSeconds(1.1f);
    EXPECT_FALSE(notice.IsVisible()) << "the second asking did not put the hide off";
}

TEST_F(LunvikInterfaceTest, TheRateUsPanelAsksAfterTheThirdZibbitOutAndFiveStarsAreForGood) {
    auto& rating = *Ui().rating;
    const auto lit = [&] { return std::ranges::count_if(rating.star, [](const auto& s) { return s->activeSelf(); }); };
    // Stops one short of the number, so the event raised after the check is the one that brings
    // the panel up.
    for (int steal = 0; steal < Rating::StealsBeforeAsking - 1; ++steal) Raise(OnStealZibbit{});
    RunSeconds(0.1f);
    EXPECT_FALSE(rating.IsVisible());
    Raise(OnStealZibbit{});
    RunSeconds(0.5f);
    ASSERT_TRUE(rating.IsVisible());
    EXPECT_TRUE(Ui().IsAnyPopupActive());

    // With play stopped, a close timed by scaled time would leave the panel standing.
    Time::SetScale(0);  // closing does not wait for play
    rating.Close();
    // Closing without a choice lights four stars, and the panel may be shown again later.
    EXPECT_EQ(lit(), 4);
    RunSeconds(1);
    EXPECT_FALSE(rating.IsVisible());
    // The scale is shared by the whole engine, so it must be back at 1 before the panel opens
    // again.
    Time::SetScale(1);

    rating.SetInfo();
    RunSeconds(0.5f);
    rating.FiveStar();
    EXPECT_EQ(lit(), 5);
    RunSeconds(1);
    // The answer is kept in the store, and from then on SetInfo no longer shows the panel.
    EXPECT_EQ(Store::GetInt("IsRate5Star", 0), 1);
    EXPECT_FALSE(rating.IsVisible());
    rating.SetInfo();
    RunSeconds(0.5f);
    EXPECT_FALSE(rating.IsVisible());
}

TEST_F(LunvikInterfaceTest, TheModesSwitchesFlipTheSharedFlagsAndSlideTheirKnob) {
    auto& settings = *Ui().settingPanel;
    auto& flags = GameManager02::Instance()->settingData;
    // The starting value is kept because the flag is shared; the test flips it an even number of
    // times and so leaves it as it was.
    const bool music = flags.IsMusicOn;
    settings.Open();
    RunSeconds(0.5f);
    settings.ChangeMusic();
    EXPECT_EQ(flags.IsMusicOn, !music);
    RunSeconds(0.3f);
    const ButtonSetting& look = *settings.btnSettingMusic;
    // The knob's centre can move until its edge meets the button's. A button 100 wide with a knob
    // of 40 gives (100 - 40) / 2 = 30, so the knob rests at 30 when on and -30 when off.
    const float travel = (look.rectButton->size().x - look.rectHandle->size().x) / 2;
    EXPECT_NEAR(look.rectHandle->position().x, flags.IsMusicOn ? travel : -travel, 0.01f);
    EXPECT_EQ(look.textOn->activeSelf(), flags.IsMusicOn);
    settings.ChangeMusic();
    EXPECT_EQ(flags.IsMusicOn, music);

    // Set up again, a switch still flips once a tap.
    settings.SetInfo();
    settings.btnMusic->Press();
    EXPECT_EQ(flags.IsMusicOn, !music);
    settings.btnMusic->Press();
    EXPECT_EQ(flags.IsMusicOn, music);
}

// While the mode runs, a lost connection is told by its own notice, once each time it goes.
TEST_F(LunvikInterfaceTest, ALostConnectionShowsTheModesNoticeInPlaceOfTheHubs) {
    auto& notice = *Ui().networkErrorPanel;
    Application::SetNetworkReachable(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(notice.IsVisible());
    // The hub has a notice of its own for the same event, and two at once would cover each other.
    EXPECT_FALSE(HubUI().networkErrorPanel->IsVisible());
    notice.OnTap();
    RunSeconds(0.5f);
    EXPECT_FALSE(notice.IsVisible()) << "put away, it stays away while the connection is still lost";
    // The connection has to come back before a new loss counts; the 0.2 seconds give the mode time
    // to see it.
    Application::SetNetworkReachable(true);
    RunSeconds(0.2f);
    Application::SetNetworkReachable(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(notice.IsVisible());
    // Restored for what runs later, and it shows too that the notice goes by itself when the
    // connection returns.
    Application::SetNetworkReachable(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(notice.IsVisible());
}

TEST_F(LunvikInterfaceTest, TheSettingsGearOpensTheHubsSettingsATenthOfASecondLaterEvenWhilePaused) {
    // The settings belong to the hub, whose interface must be active for its panel to be seen.
    HubUI().object().SetActive(true);
    auto& settings = *HubUI().settingPanel;
    Time::SetScale(0);
    Ui().infoPanel->btnSetting->Press();
    // 0.05 seconds is before the tenth and the step below ends at 0.15, just after it. With the
    // scale at 0, the delay has to run on unscaled time.
    RunSeconds(0.05f);
    EXPECT_FALSE(settings.IsVisible());
    RunSeconds(0.1f);
    EXPECT_TRUE(settings.IsVisible());
    Time::SetScale(1);
}

TEST_F(LunvikInterfaceTest, TheSnowShopsButtonCountsDownToWinterAndToItsEnd) {
    RunSeconds(2);
    const std::string before = Hud().txtEventChristmas->text();
    // After two seconds of the five minutes about 04:58 is left; leaving the last digit open
    // allows for the time the set-up took.
    EXPECT_TRUE(before.starts_with("Winter 04:5")) << before << ": the first wait is five minutes";
    // The flag picks the word: true counts to the end of the winter, false to its start. 75
    // seconds read as one minute and 15.
    Hud().ChangeTextEventChristmas(75, true);
    EXPECT_EQ(Hud().txtEventChristmas->text(), "Ends 01:15");
    // Minutes are not carried into hours, so 3600 seconds read 60:00.
    Hud().ChangeTextEventChristmas(3600, false);
    EXPECT_EQ(Hud().txtEventChristmas->text(), "Winter 60:00");
}

// Each caption of the row of menu buttons at the top stands clear of its neighbours'.
TEST_F(LunvikInterfaceTest, TheTopRowsCaptionsDoNotRunIntoEachOther) {
    RunSeconds(0.5f);
    constexpr float Gap = 8;  // units
    // Below any position, so the first caption passes without a neighbour.
    float lastRight = -Infinity;
    std::string last;
    // Must stay in order from left to right, because each caption is compared with the one before
    // it.
    for (const char* name : {"Outfits", "Upgrade", "SnowShop", "Board", "Index"}) {
        const Ref<Object> entry = Hud().object().FindChild(name);
        ASSERT_TRUE(entry) << name;
        const Ref<Text> label = entry->FindChild("Label")->Find<Text>();
        ASSERT_TRUE(label) << name;
        const Area area = Rect::Of(label->object()).frame();
        // The caption's frame is relative to its button, so the button's corner is added to bring
        // the captions into one space.
        const Vec2 centre = Rect::Of(*entry).frame().min + area.center();
        // Measures the written text and not its box, up to the width of the box. Centred at 100
        // and 60 wide, a caption covers 70 to 130, and the next may start at 138.
        const float width = std::min(label->PreferredSize().x, area.size().x);
        EXPECT_GE(centre.x - width / 2, lastRight + Gap) << "\"" << label->text() << "\" runs into \"" << last << "\"";
        lastRight = centre.x + width / 2;
        last = label->text();
    }
}

// ---- The ride's picture, the shop camera

TEST_F(LunvikInterfaceTest, TheGetOffButtonShowsTheRideAndGoesWithIt) {
    // Equips a ride directly; the button is expected to follow by itself within the next frames.
    controller().EquipVehicle(VehicleType::CandyCar);
    RunSeconds(0.2f);
    ASSERT_TRUE(Hud().btnExitVehicle->activeSelf());
    EXPECT_TRUE(Hud().imgExitVehicle->sprite());
    Hud().ClickExitVehicle();
    RunSeconds(0.2f);
    EXPECT_FALSE(Hud().btnExitVehicle->activeSelf());
}

// The board and the shops leave the view where it is; closing one gives the stick back half a second later. Only the
// snow shop looks at its tree.
TEST_F(LunvikInterfaceTest, TheBoardAndTheShopsKeepTheViewAndTheSnowShopLooksAtTheTree) {
    for (const auto& camera : Scenes::FindAll<Camera>()) {
        // Left on, the hub's camera could be taken for the main one, and the comparisons below
        // would be about the wrong view.
        if (camera->object().name() == "HubCamera") camera->SetEnabled(false);  // as the mode's arrival does
    }
    const Ref<Camera> rig = Camera::Main();
    const auto close = controller().Player()._cameraFocus;
    ASSERT_TRUE(close);
    // Opens a panel, sees that neither the main camera nor the player's close-up took over, then
    // closes it and expects the stick back.
    const auto check = [&](const char* what, auto open, auto shut) {
        open();
        RunSeconds(1);
        EXPECT_EQ(Camera::Main(), rig) << what;
        EXPECT_FALSE(close->focusCamera->enabled()) << what;
        // Put away by hand, so that finding it active afterwards is the work of closing the panel.
        Ui().JoyStick(false);  // as a panel that puts the stick away
        shut();
        // Longer than the half second after which the stick comes back.
        RunSeconds(0.7f);
        EXPECT_EQ(Camera::Main(), rig) << what;
        EXPECT_TRUE(Ui().joystick->object().activeSelf()) << what << ": back after half a second";
    };
    auto& board = Ui().leaderBoardPanel.Get();
    check("board", [&] { board.ShowLeaderBoard(); }, [&] { board.Close(); });
    // The ride is not left again in this test, so the board is checked both on foot and riding.
    controller().EquipVehicle(VehicleType::CandyCar);
    RunSeconds(1);
    check("board on a ride", [&] { board.ShowLeaderBoard(); }, [&] { board.Close(); });
    auto& skins = Ui().shopOutfitPanel.Get();
    check("skins", [&] { skins.Open(); }, [&] { skins.Close(); });
    check("outfits", [&] { Ui().outfitPanel->Open(); }, [&] { Ui().outfitPanel->Close(); });
    check("base", [&] { Ui().upgradeBasePanel->Open(); }, [&] { Ui().upgradeBasePanel->Close(); });

    Ui().snowShop->Open();
    RunSeconds(1);
    EXPECT_NE(Camera::Main(), rig) << "the tree's camera";
    // The name is read through this reference in the next line, so the test stops here if no tree
    // is in view.
    ASSERT_TRUE(Ui().snowShop->TreeInView());
    EXPECT_EQ(Ui().snowShop->TreeInView()->name(), "SmallChristmasTree") << "before the winter";
    Ui().snowShop->Close();
    RunSeconds(1);
    // Closing the shop must give the view back to the camera that had it before.
    EXPECT_EQ(Camera::Main(), rig);
}

}  // namespace
}  // namespace Lunvik
