/*
 * Drives the Kelvora level frame by frame and reads the outcome from the player's health, the HUD,
 * the profile and the Store. A test that needs a certain save writes its keys first and calls Open
 * afterwards, since the profile takes its values from the Store when the mode opens. From there
 * the usual path is to teleport the player onto a trap, run enough frames for the contact to be
 * noticed and compare the state with worked-out numbers. The leg parsing test is the exception, as
 * it needs no open mode.
 */
#include <cmath>
#include <map>

#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "modes/kelvora/data/stages.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/mode.h"
#include "modes/kelvora/player/player_controller.h"
#include "modes/kelvora/player/player_heal.h"
#include "modes/kelvora/progress/leaderboard.h"
#include "modes/kelvora/traps/floors.h"
#include "modes/kelvora/traps/laser.h"
#include "modes/kelvora/traps/pull_button.h"
#include "modes/kelvora/traps/push_block.h"
#include "modes/kelvora/traps/trap_fade.h"
#include "modes/kelvora/world/admin_command.h"
#include "modes/kelvora/world/check_point.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "modes/shared/offers/map_offer.h"
#include "tests/modes/mode_test.h"

namespace Kelvora {
namespace {

class ClimbTest : public ModeTest {
protected:
    // Opening is left to the tests, so a test can still overwrite this key or add others before
    // the save is read.
    ClimbTest() { Store::SetInt("firstOpenGame", 0); }

    static kvPlayerController& Player() { return *Level()._pThirdPersonController; }
    static int Health() { return Player().pHeal->heal; }

    // The frames after the teleport give the level time to react to the new place before a test
    // looks at the result.
    void PutPlayerAt(Vec3 place, int frames = 4) {
        Player().Teleport(place);
        RunFrames(frames);
    }
    void PutPlayerOn(const Component& trap, int frames = 4) { PutPlayerAt(trap.transform().position(), frames); }
    void Visit(int checkPoint) { PutPlayerAt(Level().checkPointController->At(checkPoint).position()); }
};

// A checkpoint of 99 and a count of -4 both fall back to 0, a first-open flag of 2 reads as false,
// and a skin list of three entries is filled up to 51.
TEST_F(ClimbTest, ADamagedSaveIsMadePlayable) {
    Store::SetInt("kv_CurCheckPoint", 99);
    Store::SetInt("Completed", -4);
    Store::SetInt("firstOpenGame", 2);
    Store::SetText("s_i_purchase", "1");
    Store::SetText("kv_SKIN_SHOP", "1,0,2");
    Open(Mode());
    EXPECT_EQ(Profile().CurCheckPoint, 0);
    EXPECT_EQ(Profile().Completed, 0);
    EXPECT_FALSE(Profile().firstOpenGame);
    EXPECT_EQ(Profile().shopProfile.listShopSkin.size(), 51u);

    // The save held the single entry 1. The write at PackCount leaves no mark, while the admin
    // pack fills the second place, so the stored text has six entries with the last four at 0.
    Profile().iapProfile.SetShopIAPPurchasedAtIndex(IapProfile::PackCount, 1);
    Profile().iapProfile.SetShopIAPPurchasedAtIndex(IapProfile::AdminPack, 1);
    EXPECT_EQ(Store::GetText("s_i_purchase"), "1,1,0,0,0,0");
}

TEST_F(ClimbTest, OnlyACheckpointNotYetReachedMovesTheRestartPoint) {
    Store::SetInt("kv_CurCheckPoint", 4);
    Open(Mode());
    // The visits share one level, so order matters. With 4 saved, 2 and 0 already count as reached
    // and change nothing; 6 is new, and so is 5, which moves the restart point back down. The last
    // visit to 6 is a repeat and leaves it at 5, so the rule is "newly reached", not "highest".
    for (const auto& [visited, current] : {std::pair{2, 4}, {0, 4}, {6, 6}, {5, 5}, {6, 5}}) {
        Visit(visited);
        EXPECT_EQ(Profile().CurCheckPoint, current) << "after checkpoint " << visited;
    }
}

TEST_F(ClimbTest, TheTopCountsOnceAndIsSavedAtOnce) {
    Store::SetInt("kv_CurCheckPoint", 3);
    Open(Mode());
    const Vec3 top = Scenes::FindWithTag(Tags::Summit)->position();
    // On the summit, 8 units aside and on it again: two arrivals, of which one counts.
    for (const float away : {0.0f, 8.0f, 0.0f}) PutPlayerAt(top + Axis::Right * away);
    // Reading the Store instead of the profile shows that the result was written, not just held in
    // memory. The restart point goes from 3 back to 0, and the flag of checkpoint 3 is cleared so
    // that it can be reached anew.
    EXPECT_EQ(Store::GetInt("Completed"), 1);
    EXPECT_EQ(Store::GetInt("kv_CurCheckPoint"), 0);
    EXPECT_FALSE(Level().checkPointController->allCheckPoints[3]->isComplete);
}

TEST_F(ClimbTest, HitPointsGrowBackTenSecondsAfterTheLastHit) {
    Open(Mode());
    Player().pHeal->TakeHeal(30);
    // The second hit comes five seconds into the wait and must start it again. If the wait still
    // ran from the first hit, 9.5 seconds later health would already be above 100 - 30 - 10 = 60.
    RunSeconds(5);
    Player().pHeal->TakeHeal(10);
    RunSeconds(9.5f);
    EXPECT_EQ(Health(), 60);
    // Now 12.5 seconds after the last hit: one point at about 10, 11 and 12 seconds gives 63.
    RunSeconds(3);
    EXPECT_EQ(Health(), 63);

    // Health stops at 0 instead of going negative, but the number on the HUD shows the full 500.
    Player().pHeal->TakeHeal(500);
    RunFrames(2);
    EXPECT_EQ(Health(), 0);
    EXPECT_EQ(Hud().textDame->text(), "-500");
    EXPECT_TRUE(Player().pThirdPersonAction->isDie);
    EXPECT_LT(Hud().textDame->transform().localPosition().y, 10) << "each number starts from the resting place";
}

// One entry costs 15, so the expected health goes 100, 85, 70, 55.
TEST_F(ClimbTest, ALaserHurtsOnceForEachEntryHoweverOftenItComesOn) {
    Open(Mode());
    Laser& laser = *Scenes::Find<Laser>();
    const Vec3 away = laser.transform().position() + laser.transform().forward() * 3.0f;
    // Lets the beam run out, then switches it on again for the given time. A failed ASSERT_TRUE in
    // here returns from the lambda only, so the test itself would carry on.
    const auto blink = [&](float shown) {
        laser.OnShowTemporarily(0.1f);
        ASSERT_TRUE(RunUntil([&] { return !laser.object().IsActive(); }, 1));
        RunFrames(2);
        laser.OnShowTemporarily(shown);
        RunFrames(4);
    };
    // Sixty frames inside the beam still cost a single hit.
    PutPlayerOn(laser, 60);
    EXPECT_EQ(Health(), 85);
    blink(5);
    EXPECT_EQ(Health(), 85) << "coming on again over a player who stayed";

    // Out while it is off, and in again once it is on.
    laser.OnShowTemporarily(0.1f);
    ASSERT_TRUE(RunUntil([&] { return !laser.object().IsActive(); }, 1));
    // The player leaves while the beam is inactive. That exit has to be noticed all the same, or
    // the next entry would be taken for the old stay and cost nothing.
    PutPlayerAt(away);
    laser.OnShowTemporarily(5);
    RunFrames(4);
    EXPECT_EQ(Health(), 85);
    PutPlayerOn(laser);
    EXPECT_EQ(Health(), 70);

    // Out and in again while it is on.
    PutPlayerAt(away);
    PutPlayerOn(laser);
    EXPECT_EQ(Health(), 55);
}

TEST_F(ClimbTest, ABeltPushesHarderWithTheWalkerAndUnderABoost) {
    Open(Mode());
    ConveyorBelt& belt = *Scenes::Find<ConveyorBelt>();
    PutPlayerOn(belt);
    // The walking direction is set by hand below, so the controller is disabled to keep its own
    // update from interfering.
    Player().SetEnabled(false);
    // The belt's own speed is 3. Walking with it gives 3 * 1.3 = 3.9, against it 3 * 0.5 = 1.5,
    // and across it leaves 3. The push points along the belt whichever way the player walks.
    for (const auto& [way, speed] : {std::pair{Axis::Forward, 3.9f}, {Axis::Back, 1.5f}, {Axis::Left, 3}}) {
        Player().moveDirectionWorld = belt.transform().TransformDirection(way);
        RunFrames(2);
        EXPECT_TRUE(IsNear(Player().conveyorVelocity, belt.transform().forward() * speed));
    }
    // A boost of 2 doubles 3 to 6, and after timeUpSpeed the speed is back at 3.
    belt.OnBoostSpeedTemporarily(2);
    RunFrames(2);
    EXPECT_FLOAT_EQ(belt.finalSpeed, 6);
    RunSeconds(belt.timeUpSpeed);
    EXPECT_FLOAT_EQ(belt.finalSpeed, 3);
}

TEST_F(ClimbTest, AButtonHearsEveryTouchButFiresOnlyWhenArmed) {
    Open(Mode());
    pullButton& button = *Scenes::Find<pullButton>();
    int touches = 0, pushes = 0;
    button.OnTrigger.Add(&owner, [&] { ++touches; });
    button.OnPushEvent.Add(&owner, [&] { ++pushes; });
    // The first touch fires. The second comes about 0.1 seconds later, before the button is armed
    // again, and is only heard. After a wait of timeActivate the third fires, which makes three
    // touches and two pushes.
    for (const float pause : {0.1f, button.timeActivate, 0.1f}) {
        PutPlayerOn(button);
        // Leaves the button, so that the next round is a new touch and not a continued one.
        Visit(0);
        RunSeconds(pause);
    }
    EXPECT_EQ(touches, 3);
    EXPECT_EQ(pushes, 2);
}

TEST_F(ClimbTest, ARowFadesTileByTileAndComesBack) {
    Open(Mode());
    TrapFadeController& row = *Scenes::Find<TrapFadeController>();
    const auto standing = [&] {
        return std::ranges::count_if(row.allTraps, [](const auto& tile) { return tile->object().IsActive(); });
    };
    PutPlayerAt(row.transform().position() - row.transform().forward() * 0.3f);
    // The row has five tiles. The first one gone leaves 4, the next follows within 0.55 seconds,
    // and five seconds later the whole row stands again.
    ASSERT_TRUE(RunUntil([&] { return standing() == 4; }, 3));
    RunSeconds(0.55f);
    EXPECT_EQ(standing(), 3);
    RunSeconds(5);
    // The count is checked before each of 300 frames, because a tile that goes and returns between
    // two coarse checks would be missed.
    for (int frame = 0; frame < 300; ++frame, RunFrames()) ASSERT_EQ(standing(), 5) << "tiles set each other off";
}

TEST_F(ClimbTest, InvincibilityDisarmsBeltsIceLasersAndRepeatingBlocks) {
    Open(Mode());
    Level().adminCommand->TurnOnInvincible();
    const Ref belt = Scenes::Find<ConveyorBelt>();
    PutPlayerOn(*belt, 30);
    EXPECT_LT(FlatDistance(Player().transform().position(), belt->transform().position()), 0.01f);
    PutPlayerOn(*Scenes::Find<IceFloor>());
    EXPECT_FALSE(Player().isOnIce);
    PutPlayerOn(*Scenes::Find<Laser>());
    EXPECT_EQ(Health(), 100);

    // The parent's place stands for the lane, since the block itself moves as it pushes.
    const Vec3 lane = Scenes::Find<PushBlock>()->object().parent()->position();
    PutPlayerAt(lane, 200);
    EXPECT_LT(Distance(Player().transform().position(), lane), 0.1f);
    Level().adminCommand->TurnOffInvincible();
    // With invincibility off, the same spot must get the player thrown down. This shows that the
    // block does sweep the lane, so the 200 quiet frames above mean something.
    EXPECT_TRUE(RunUntil([&] { return Player().transform().position().y < lane.y - 2; }, 6));
}

TEST_F(ClimbTest, AKnockBackWithoutAnAttackerThrowsTowardsTheGateAndDoesNotStack) {
    Open(Mode());
    const Vec3 start = Player().transform().position();
    kvPlayerAction& action = *Player().pThirdPersonAction;
    action.KnockBack(10, 4, 0.5f);
    // The first throw covers 10 * 0.5 = 5 units forward. The second, from an attacker on the left,
    // would push to the right, but it arrives during the first and must not bend the path.
    action.KnockBack2(start + Axis::Left, 10, 4, 0.5f);
    RunFrames(40);
    EXPECT_LT(Distance(Player().transform().position(), start + Axis::Forward * 5.0f), 0.6f);
    EXPECT_FALSE(action.IsHit);
}

TEST_F(ClimbTest, FlyingCashReportsItsArrivalOnce) {
    Open(Mode());
    int arrivals = 0;
    auto& cash = *ParticleImageController::Instance();
    cash.PlayCashAttaction({&cash, [&] { ++arrivals; }});
    RunFrames(240);
    // Played without a callback: the count staying at 1 shows that the first callback is not kept
    // for later runs.
    cash.PlayCashAttaction();
    RunFrames(240);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ClimbTest, ALegThatCannotBeJumpedIsRefused) {
    // One leg gives its block no size, the other gives a size and a rise of 4. Both have to fail
    // while the data is read, before a level is built from them.
    for (const char* leg : {R"([{"piece": "Block"}])", R"([{"piece": "Block", "size": [45, 5], "rise": 4}])"}) {
        EXPECT_THROW(Data::Parse(leg, "leg").As<Leg>(), FatalFault) << leg;
    }
}

TEST_F(ClimbTest, FromTheStartOnlyTheNearestStandOfEachRowIsRead) {
    Open(Mode());
    RunSeconds(3);
    const Vec3 eye = Camera::Main()->transform().position();
    // The stands of a row share their distance from the avenue; one behind another they would show a far count
    // beside a near name.
    std::map<int, int> readInRow;
    for (const auto& stand : Scenes::FindAll<Shared::MapOffer>()) {
        const Vec3 at = stand->transform().position();
        // Indexing the map creates the row with 0 even if none of its stands can be read, which is
        // how the far row gets into the comparison. Rounding keeps a stand at -10.99 in row -11,
        // where a plain cast would give -10.
        auto& read = readInRow[static_cast<int>(std::round(at.x))];
        if (Distance(at, eye) < stand->title->cullDistance) ++read;
    }
    // The slaps stand too far off to read at all; the coils and the outfits show their first stand.
    EXPECT_EQ(readInRow, (std::map<int, int>{{-21, 0}, {-11, 1}, {11, 1}}));
}

// From the start the board is whole, as large as a board of the plaza reads, and out from under the settings button.
TEST_F(ClimbTest, TheBoardIsWholeAndClearOfTheHudFromTheStart) {
    Open(Mode());
    RunSeconds(1);
    const Object& board = *Scenes::Find<kvLeaderBoardManager>()->object().parent();
    // The size is put back at the end, because the screen is reached through static calls and
    // would keep the last size tried.
    const Vec2 was = Screen::Size();
    for (const auto [width, height] : Screens) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        RunFrames(2);
        const Area seen = SeenArea(board);
        EXPECT_TRUE(std::ranges::none_of(HudAreas(), [&](const Area& hud) { return hud.Overlaps(seen); }));
        EXPECT_TRUE(seen.min.x >= 0 && seen.min.y >= 0 && seen.max.x <= width && seen.max.y <= height) << "whole";
        // On a screen 1000 high, the board has to take up more than 300.
        EXPECT_GT(seen.size().y, 0.3f * static_cast<float>(height)) << "large enough to read";
    }
    Screen::SetSize(static_cast<int>(was.x), static_cast<int>(was.y));
}

}  // namespace
}  // namespace Kelvora
