/*
 * Plays the opened mode through simulated time and checks what the player would meet: camera
 * glides to the shops and back, panels over the HUD, coins, fuel and the rocket, parkour gates,
 * the bots' ground and the leaderboard. The fixture opens the mode before each test, and the tests
 * then act by teleporting the player or calling panel methods, let time run, and read the state of
 * the scene. Many waits are chosen to fall just before or after a change, so altering a duration
 * in the mode can mean altering the waits here.
 */
#include "engine/nav/navigation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "hub/game_manager.h"
#include "modes/dravik/camera/camera_controller.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/mode.h"
#include "modes/dravik/offers/admin_panel.h"
#include "modes/dravik/offers/cash_shop.h"
#include "modes/dravik/offers/outfit_shop.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/progress/ad_break_panel.h"
#include "modes/dravik/progress/leaderboard.h"
#include "modes/dravik/world/coin_machine.h"
#include "modes/dravik/world/collection.h"
#include "modes/dravik/world/fuel_rocket.h"
#include "modes/dravik/world/map_manager.h"
#include "modes/dravik/world/parkour.h"
#include "modes/dravik/world/spawn_manager.h"
#include "modes/dravik/world/zibbit.h"
#include "tests/hub/refusal.h"
#include "tests/modes/mode_test.h"

namespace Dravik {
namespace {

class DravikWorldTest : public Common::ModeTest {
protected:
    // The half second lets the mode start up before a test looks at it, and it counts towards
    // timers such as the fuel station's.
    DravikWorldTest() {
        Open(Mode());
        RunSeconds(0.5f);
    }

    // Looks the player up anew on each call, because RebuildPlayer puts another body in its place.
    // A reference kept from before a rebuild still points to the old body.
    static dkPlayerController& Player() { return *Controller()._pThirdPersonController; }
    static CoinMachine& Machine() { return *Controller().coinMachine; }

    /// The gate or the course of that number, shown or not.
    template <class T>
    static T& Numbered(int id) {
        // Locked courses are inactive objects, so a search of active ones alone would miss them.
        for (const auto& each : Scenes::FindAll<T>(Inactive::Include))
            if (each->id == id) return *each;
        throw std::logic_error("no such number");
    }

    /// Stands the player on a pad until its ring is full, and takes it off again.
    void StandOn(const Component& zone) {
        Player().Teleport(zone.transform().position());
        RunSeconds(1.5f);
        // Leaving the pad matters as much as entering it: a later visit then counts as a new one.
        // Checks after this call see the world about 1.8 s after the player stepped on.
        Player().Teleport(Controller().pointSpawn->position());
        RunSeconds(0.3f);
    }
};

TEST_F(DravikWorldTest, TheCashShopGlidesToTheShopViewAndBackToWhereTheRigStood) {
    Dk_CameraController& rig = *Controller()._CameraController;
    // Position and rotation are copied by value before the shop opens, since the rig itself
    // travels to the shop view.
    const Vec3 stood = rig.transform().position();
    const Quat facing = rig.transform().rotation();
    // The panel pointer is used only after this call; the other tests do the same for the panels
    // that have a CheckSpawn method.
    Ui().CheckSpawnCashShopPanel();
    Ui().cashShopPanel->Open();
    RunSeconds(0.1f);
    EXPECT_TRUE(rig._MainCamera->enabled()) << "the glide takes a moment";
    RunSeconds(0.4f);
    Ui().cashShopPanel->Open();  // a second tap while it is open saves no shop pose as the way back
    RunSeconds(0.4f);
    EXPECT_TRUE(rig._ShopCamera->enabled());
    EXPECT_FALSE(rig._MainCamera->enabled());
    EXPECT_FALSE(rig._FollowPlayer->enabled());
    EXPECT_FALSE(Ui().joystickMove->object().IsActive());
    EXPECT_EQ(Hud().canvasGroup->alpha(), 0) << "the HUD steps aside for the shop";
    EXPECT_FALSE(Hud().canvasGroup->takesTouches);
    // The rig itself has to arrive, not just hand over to the other camera, so that the glide ends
    // where the shop camera stands.
    EXPECT_LT(Distance(rig.transform().position(), rig._ShopCamera->transform().position()), 0.01f);

    Ui().cashShopPanel->Close();
    RunSeconds(0.5f);
    EXPECT_TRUE(rig._MainCamera->enabled());
    EXPECT_FALSE(rig._ShopCamera->enabled());
    EXPECT_TRUE(rig._FollowPlayer->enabled());
    EXPECT_TRUE(rig._CameraCollider->enabled());
    EXPECT_TRUE(Ui().joystickMove->object().IsActive());
    EXPECT_EQ(Hud().canvasGroup->alpha(), 1);
    EXPECT_TRUE(Hud().canvasGroup->takesTouches);
    EXPECT_LT(Distance(rig.transform().position(), stood), 0.5f) << "the player stood still: the rig is back";
    // A quaternion and its negative are the same rotation, hence the absolute value. A limit of
    // 0.999 allows about 5 degrees of difference.
    EXPECT_GT(std::abs(glm::dot(rig.transform().rotation(), facing)), 0.999f);
}

TEST_F(DravikWorldTest, TheCashShopClosedWhileTheRigGlidesToItGivesTheCameraBack) {
    Dk_CameraController& rig = *Controller()._CameraController;
    const Vec3 stood = rig.transform().position();
    Ui().CheckSpawnCashShopPanel();
    // The same rig serves both rounds, so the second also shows that the first interrupted glide
    // left no wrong pose to return to.
    for (const float open : {0.1f, 0.25f}) {
        Ui().cashShopPanel->Open();
        RunSeconds(open);
        Ui().cashShopPanel->Close();
        RunSeconds(0.8f);
        EXPECT_TRUE(rig._MainCamera->enabled()) << "closed after " << open << " s";
        EXPECT_FALSE(rig._ShopCamera->enabled());
        EXPECT_TRUE(rig._FollowPlayer->enabled());
        EXPECT_TRUE(rig._CameraCollider->enabled());
        EXPECT_TRUE(Ui().joystickMove->object().IsActive());
        EXPECT_LT(Distance(rig.transform().position(), stood), 0.5f);
    }
    // Opened again while it glides back, it goes to the shop view and still knows where to come back to.
    Ui().cashShopPanel->Open();
    RunSeconds(0.5f);
    Ui().cashShopPanel->Close();
    // After 0.1 s the rig is between the two views. Were that pose saved as the way back, the last
    // close would bring the rig there and not to where it stood.
    RunSeconds(0.1f);
    Ui().cashShopPanel->Open();
    RunSeconds(0.5f);
    EXPECT_TRUE(rig._ShopCamera->enabled());
    Ui().cashShopPanel->Close();
    RunSeconds(0.5f);
    EXPECT_TRUE(rig._MainCamera->enabled());
    EXPECT_LT(Distance(rig.transform().position(), stood), 0.5f);
}

TEST_F(DravikWorldTest, TheOutfitShopFramesThePlayerThroughEveryChangeOfOutfitAndLetsGoOnClosing) {
    Dk_CameraController& rig = *Controller()._CameraController;
    Ui().CheckSpawnShopPanel();
    Ui().shopPanel->Open();
    RunSeconds(0.6f);
    // Keeps hold of the first body, so that it can be told from the new one and its focus camera
    // checked after the change.
    const Ref<dkPlayerController> old = Controller()._pThirdPersonController;
    EXPECT_FALSE(rig._MainCamera->enabled());
    EXPECT_TRUE(old->_cameraFocus->focusCamera->enabled());
    EXPECT_EQ(Hud().canvasGroup->alpha(), 0);

    // The skin has to be chosen before the rebuild, which is what brings up the other body while
    // the shop stays open.
    SkinProfile().SetChoosedSkin(CharacterType::Adventurer);
    Controller().RebuildPlayer();
    RunSeconds(0.3f);
    dkPlayerController& now = Player();
    ASSERT_NE(Ref(now), old);
    EXPECT_FALSE(old->_cameraFocus->focusCamera->enabled()) << "a pooled body keeps no camera on";
    EXPECT_TRUE(now._cameraFocus->focusCamera->enabled()) << "the new body is framed at once";
    EXPECT_FALSE(rig._MainCamera->enabled());
    // The focus must already be at its target on the new body, as a camera still on its way would
    // show the player out of frame.
    EXPECT_LT(Distance(now._cameraFocus->transform().position(), now._cameraFocus->target->position()), 0.01f);

    Ui().shopPanel->Close();
    RunSeconds(0.6f);
    EXPECT_TRUE(rig._MainCamera->enabled());
    EXPECT_FALSE(now._cameraFocus->focusCamera->enabled());
    EXPECT_TRUE(Ui().joystickMove->object().IsActive());
    EXPECT_EQ(Hud().canvasGroup->alpha(), 1);
}

TEST_F(DravikWorldTest, TheBookLeavesNoStickOrButtonOfTheHudShowing) {
    Ui().CheckSpawnCollecPanel();
    Ui().collecPanel->Open();
    RunSeconds(0.5f);
    EXPECT_EQ(Hud().canvasGroup->alpha(), 0);
    EXPECT_FALSE(Ui().joystickMove->object().IsActive());
    Ui().collecPanel->Close();
    RunSeconds(0.5f);
    EXPECT_EQ(Hud().canvasGroup->alpha(), 1);
    EXPECT_TRUE(Ui().joystickMove->object().IsActive());
}

// A refusal of an outfit's video stands above the windows; the shop stands low enough to keep its top in sight.
TEST_F(DravikWorldTest, TheOutfitShopKeepsItsTopClearOfARefusal) {
    Ui().CheckSpawnShopPanel();
    Ui().shopPanel->Open();
    RunSeconds(0.6f);
    const Ref<Object> window = Ui().shopPanel->object().FindChild("Window");
    // The callback runs two frames whenever the helper asks for it, giving the layout time to
    // settle. Comparing with an empty list makes a failure print the entries that were hidden.
    EXPECT_EQ(Common::HiddenByARefusalOnEveryScreen(*window, [this] { RunFrames(2); }), std::vector<std::string>{});
}

TEST_F(DravikWorldTest, ASkinSoldForCashIsTheHuntersToWearForNothing) {
    constexpr CharacterType ForCash = CharacterType::Boy_Cubeland_Default_2;
    // Guards the premise: if the hub no longer sold this skin for cash, the test would pass
    // without proving anything.
    ASSERT_EQ(Hub().rawCharacterTypeData.Find(ForCash)->BuyType, BuyType::Cash);
    Ui().CheckSpawnShopPanel();
    Ui().shopPanel->Open();
    RunSeconds(0.6f);
    const auto& cards = Ui().shopPanel->skinItems;
    const auto card = std::ranges::find(cards, ForCash, [](const auto& each) { return each->type; });
    ASSERT_NE(card, cards.end());
    EXPECT_TRUE((*card)->btnSelect->activeSelf());
    // The note may be missing altogether or merely hidden; either will do.
    EXPECT_FALSE((*card)->sellerNote && (*card)->sellerNote->activeSelf()) << "no word of another mode's shop";
    (*card)->OnBtnClick();
    RunSeconds(0.3f);
    // One click has to change both the saved choice and the body on screen, with no payment in
    // between.
    EXPECT_EQ(SkinProfile().skinEquip, ForCash);
    EXPECT_EQ(Player().type, ForCash);
}

TEST_F(DravikWorldTest, TheAdminPanelPutsEveryPowerOffWhenItFirstRunsAndNamesThem) {
    // Comes before the panel exists, so that the hidden flyUp below is the work of the panel's
    // first run.
    Hud().ShowButtonFly();
    Ui().CheckSpawnAdminPanel();
    RunFrames(2);
    AdminPanel& panel = *Ui().adminPanel;
    ASSERT_EQ(panel.allItemAdmins.size(), 5u);
    EXPECT_EQ(panel.allItemAdmins[2]->name->text(), "Jump Height") << "named though the pack is still locked";
    EXPECT_FALSE(Hud().flyUp->activeSelf()) << "flight is off";
    EXPECT_TRUE(Hud().btnJump->activeSelf());
}

TEST_F(DravikWorldTest, AdBreaksComeOnlyToAPlayerWhoIsNotFreeOfThem) {
    const auto panel = Scenes::Find<AdbreakPanel>();
    ASSERT_TRUE(panel);
    // Runs past the 60 s wait that the second half relies on, so a break that ignored the
    // exemption would have shown by now.
    RunSeconds(65);
    EXPECT_FALSE(panel->IsVisible()) << "every player is free of interstitials";

    CommonGameManager::Instance()->CommonPlayerProfile.IsRemoveAds = false;
    // Starts the wait from zero, as 65 s have already gone by. The checks then fall on either side
    // of 60 s: nothing at 59.5 s, the panel at 60.1 s.
    panel->StartCooldown();
    RunSeconds(59.5f);
    EXPECT_FALSE(panel->IsVisible());
    RunSeconds(0.6f);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->countDownTxt->text(), "广告加载 : 3");
    // The count begins at 3, so 3.5 s takes it past its end.
    RunSeconds(3.5f);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(panel->currentDataIndex, 1) << "the next break takes the next row";
    // The profile is reached through a singleton and not through the fixture, so the exemption is
    // put back for whatever runs next.
    CommonGameManager::Instance()->CommonPlayerProfile.IsRemoveAds = true;
}

TEST_F(DravikWorldTest, ThreeCoinsOpenTheMachineWhichGivesAVipAndPutsTheCoinsOutAgain) {
    EXPECT_EQ(Machine().txtMachine->text(), "Find the 3 Coins! \n (0/3)");
    // A full stay on the pad without coins must leave the machine idle.
    StandOn(Machine());
    EXPECT_EQ(Machine().currentCoin, 0) << "the zone is shut with fewer than three coins";

    auto& coins = *Controller().mapManager->spawnCoinManager;
    ASSERT_EQ(coins.allCoins.size(), 3u);
    std::vector<Vec3> before;
    for (const auto& coin : coins.allCoins) {
        before.push_back(coin->transform().position());
        // Being at the coin is enough to collect it; each one hides and adds to the count on the
        // machine's text.
        Player().Teleport(coin->transform().position());
        RunSeconds(0.3f);
        EXPECT_FALSE(coin->object().IsActive());
    }
    EXPECT_EQ(Machine().txtMachine->text(), "Find the 3 Coins! \n (3/3)");

    const int found = Profile().GetUnlockedZibbitCount();
    Player().Teleport(Machine().transform().position());
    // The machine needs time to bring out its prize, so the test waits for the end of the spawning
    // and for the zibbit to be there, with 4 as the limit.
    ASSERT_TRUE(RunUntil([] { return !Machine().isSpawning && Machine().dkZibbit; }, 4));
    ASSERT_TRUE(Machine().dkZibbit);
    EXPECT_TRUE(Game().rawSpawnZibbitVipData.Find(Machine().dkZibbit->type));
    // The prize comes to rest 2.5 units to the right of the spawn point, measured along that
    // point's own axis and not the world's.
    const Vec3 out = Machine().pointSpawnZibbit->position() + Machine().pointSpawnZibbit->right() * 2.5f;
    EXPECT_NEAR(Distance(Machine().dkZibbit->transform().position(), out), 0, 0.05f);
    EXPECT_EQ(Machine().txtMachine->text(), "Find the 3 Coins! \n (0/3)");
    RunSeconds(0.3f);
    for (size_t i = 0; i < coins.allCoins.size(); ++i) EXPECT_TRUE(coins.allCoins[i]->object().IsActive());
    // The count was taken before the machine ran, so an equal number proves that appearing alone
    // does not unlock the kind.
    EXPECT_EQ(Profile().GetUnlockedZibbitCount(), found) << "the VIP waits to be touched";
}

TEST_F(DravikWorldTest, TheStationCountsDownInMinutesAndTwoDigitSeconds) {
    auto& station = *Scenes::Find<FuelStation>();
    EXPECT_EQ(station.txtCoolDown->text(), "0:30");
    RunSeconds(21);
    // With the fixture's half second, 21.5 of the 30 s are gone. The remaining 8.5 s show as 0:09,
    // so the text rounds up and pads the seconds to two digits.
    EXPECT_EQ(station.txtCoolDown->text(), "0:09");
    RunSeconds(10);
    EXPECT_EQ(station.txtCoolDown->text(), "Fuel Station");
    EXPECT_TRUE(station.canTrigger);
}

TEST_F(DravikWorldTest, AFullRocketFliesDropsAVipAndLandsEmptyOnItsPad) {
    auto& rocket = *Controller().mapManager->fuelTankRocket;
    // One unit short of full, so a single can is enough to launch the rocket.
    Profile().currentFuel = rocket.maxFuel - 1;
    const Vec3 pad = rocket.rocket->position();
    // A carried can is two things, the player's flag and the controller's can object; both are set
    // up here by hand, as the test skips the station.
    Player()._pThirdPersonAction->IsHoldingFuelTank = true;
    Controller().InsGas();
    StandOn(rocket);
    EXPECT_EQ(Profile().currentFuel, 0);
    EXPECT_EQ(rocket.txtFuel->text(), fmt::format("0/{}", rocket.maxFuel));
    EXPECT_FALSE(Controller().curGas);
    // The stay on the pad already covers the launch, so the rocket is caught in the air here and
    // must be back exactly on its pad 3 s later.
    EXPECT_GT(rocket.rocket->position().y, pad.y + 5) << "in flight";
    RunSeconds(3);
    EXPECT_EQ(rocket.rocket->position(), pad);
    const auto& zibbits = Controller().mapManager->spawnManager->allZibbits;
    // The list also holds walking and standing kinds and may hold inactive ones, so the drop is
    // picked out as an active zibbit whose kind is in the VIP table.
    const auto vip = std::ranges::find_if(zibbits, [](const auto& zibbit) {
        return zibbit->object().IsActive() && Game().rawSpawnZibbitVipData.Find(zibbit->type);
    });
    ASSERT_NE(vip, zibbits.end());
    EXPECT_LT(Distance((*vip)->transform().position(), pad), 8) << "it fell by the pad";
    EXPECT_LT((*vip)->transform().position().y, 1.5f) << "and lies on the ground";

    StandOn(rocket);  // without a can nothing happens
    EXPECT_EQ(Profile().currentFuel, 0);
}

TEST_F(DravikWorldTest, TheCourseMessageFadesInStaysAndFadesOutBeforeItGoes) {
    MessagePanel& panel = *Ui().messagePanel;
    const Group& strip = *panel.canvasGroup;
    panel.Open();
    // The four looks fall 0.15, 2.15, 2.65 and 2.9 s after opening: rising, full, fading and gone.
    // The ranges on alpha are wide, so the exact curve of the fade is free to change.
    RunSeconds(0.15f);
    EXPECT_GT(strip.alpha(), 0.3f) << "on its way in";
    EXPECT_LT(strip.alpha(), 0.95f);
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(strip.alpha(), 1);
    RunSeconds(0.5f);  // 2.65 s: on its way out
    EXPECT_TRUE(panel.message->IsActive());
    EXPECT_GT(strip.alpha(), 0.05f);
    EXPECT_LT(strip.alpha(), 0.7f);
    RunSeconds(0.25f);
    EXPECT_FALSE(panel.message->IsActive());
}

TEST_F(DravikWorldTest, AGateOpensItsCourseAtOnceAndForGood) {
    auto& course = Numbered<ParkourOnMap>(3);
    auto& gate = Numbered<ButtonOpenParkour>(3);
    EXPECT_FALSE(course.object().IsActive());
    StandOn(gate);
    EXPECT_TRUE(course.object().IsActive());
    // The profile has to record the course too, as the visible change alone would not make the
    // opening last.
    EXPECT_TRUE(Profile().IsUnlocked(3));
    EXPECT_TRUE(gate.green->IsActive());
    EXPECT_FALSE(gate.red->IsActive());
}

TEST_F(DravikWorldTest, TheBotsGroundIsWhatThePlayerSeesAndReachesEveryTopByItsLinks) {
    using Navigation::CanReach, Navigation::NearestPoint;
    const Vec3 meadow = Layout::Start.position;
    const auto firstStep = [](int course) {
        return Vec3{Layout::CourseX(course) - 1.5f, Layout::StepRise, Layout::FirstStepZ};
    };
    // The landing lies one rise above the last step and one pitch beyond it. With four steps it
    // would be five rises up and four pitches past the first step.
    const auto landing = [](int course) {
        constexpr float Top = Layout::StepRise * (Layout::StepsPerCourse + 1);
        return Vec3{Layout::CourseX(course), Top, Layout::FirstStepZ + Layout::StepPitch * Layout::StepsPerCourse};
    };
    RunSeconds(0.5f);  // the ground is baked again a frame after the locked courses hide
    // The start itself has to be ground. If it were not, the checks below that expect no way would
    // pass for the wrong reason.
    ASSERT_TRUE(NearestPoint(meadow, 0.5f));
    EXPECT_TRUE(CanReach(meadow, Layout::LadderTower + Vec3{0, Layout::LadderTowerHeight, 0})) << "by the ladder";
    EXPECT_TRUE(CanReach(meadow, Layout::SpringPlateau + Vec3{0, Layout::PlateauHeight, 0})) << "by spring or ladder";
    EXPECT_TRUE(CanReach(Layout::SpringPlateau + Vec3{0, Layout::PlateauHeight, 0}, meadow)) << "down its ladder";
    // The hook gives bots no link, so this tower must stay out of their reach although the player
    // can get there.
    EXPECT_FALSE(CanReach(meadow, Layout::HookTower + Vec3{0, Layout::HookTowerHeight, 0})) << "only the hook";
    for (int course = 0; course < Layout::CourseCount; ++course) {
        EXPECT_FALSE(NearestPoint(firstStep(course), 0.5f)) << "locked course " << course << " is no ground";
        EXPECT_FALSE(CanReach(meadow, landing(course))) << "course " << course;
    }

    // Sets the profile and pushes the gate directly, without the stay on the pad, because only the
    // effect on the ground is of interest here.
    Profile().SetValueAt(2);
    Numbered<ButtonOpenParkour>(2).OnPush();
    RunSeconds(0.3f);
    EXPECT_TRUE(NearestPoint(firstStep(2), 0.5f)) << "an opened course is ground at once";
    EXPECT_TRUE(CanReach(meadow, landing(2))) << "step by step up to its landing";
    EXPECT_TRUE(CanReach(landing(2), meadow));
    // Opening course 2 must leave its neighbour locked and out of reach.
    EXPECT_FALSE(CanReach(meadow, landing(1)));
}

TEST_F(DravikWorldTest, TheBoardIsClearOfTheHudFromTheStartAndWholeOnceTheHunterTurnsToIt) {
    // The manager sits on a child of the board, so the parent is what has to be seen whole.
    const Object& board = *Scenes::Find<DkLeaderBoardManager>()->object().parent();
    Dk_CameraController& rig = *Controller()._CameraController;
    const Vec3 start = Player().transform().position();
    EXPECT_LT(Distance(start, board.position()), 20) << "a turn away, not a walk";
    const auto clear = [&](const Area& seen) {
        return std::ranges::none_of(HudAreas(), [&](const Area& hud) { return hud.Overlaps(seen); });
    };
    // The screen size is global state, so it is kept here and put back after the last size has
    // been tried.
    const Vec2 was = Screen::Size();
    for (const auto [width, height] : Screens) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        rig.LookAlong({0, 0, 1});
        // Two frames let the camera and the HUD take up the new size and direction before their
        // areas are measured.
        RunFrames(2);
        EXPECT_TRUE(clear(SeenArea(board))) << "from the start";

        rig.LookAlong(board.position() - start);
        RunFrames(2);
        const Area seen = SeenArea(board);
        EXPECT_TRUE(clear(seen)) << "looked at";
        // Being clear of the HUD is not enough: all four edges must also lie within the screen, or
        // part of the board would be cut off.
        EXPECT_TRUE(seen.min.x >= 0 && seen.min.y >= 0 && seen.max.x <= width && seen.max.y <= height) << "whole";
    }
    Screen::SetSize(static_cast<int>(was.x), static_cast<int>(was.y));
}

}  // namespace
}  // namespace Dravik
