/*
 * Puts one player into an open yard and works it through keys, jumps, the hook, outfits and death,
 * with blocks added where a test needs a wall or a ledge. Positions are measured from the yard, so
 * expected values are plain offsets and heights above its ground. The tests share the fixture's
 * player, action state and camera rig, and several of them watch the die panel's countdown to see
 * whether a drop was taken for a fall.
 */
#include "tests/modes/player_test.h"

#include "art/level/terrain.h"
#include "modes/kelvora/camera/camera_controller.h"
#include "modes/kelvora/camera/intro_camera.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/hud/home_slots.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/mode.h"
#include "modes/kelvora/player/die_panel.h"
#include "modes/kelvora/player/player_animation.h"
#include "modes/kelvora/player/player_hook.h"
#include "modes/kelvora/world/admin_command.h"

namespace Kelvora {
namespace {

// The base class brings the key, block and height helpers; this one adds the mode's own player,
// action and camera.
class ClimberTest : public Shared::PlayerTest {
protected:
    ClimberTest() {
        Enter(Mode());
        // The intro is ended first, then the player is moved and given two frames, and last the
        // camera is turned forward, so that holding W moves the player towards positive z.
        Level().introCameraController->EndIntro();
        player = Level()._pThirdPersonController;
        state = player->pThirdPersonAction;
        rig = Level()._CameraController;
        player->Teleport(Yard);
        RunFrames(2);
        rig->LookAlong(Axis::Forward);
    }

    Vec3 Place() const { return player->transform().position() - Yard; }

    /// Presses jump at each of those frames, and returns the greatest height until it has landed.
    float JumpAt(std::initializer_list<int> frames) {
        return HighestOf(player->transform(), [&] { player->OnJump(); }, frames, 240);
    }

    void FireHookAtAWall() {
        // The wall is 2 thick around z = 31, so its near face is at z = 30.
        AddBlock({0, 20, 31}, {40, 40, 2});
        rig->_FollowPlayer->SnapBehindDirection(Axis::Forward, -10);
        // A failed ASSERT_TRUE leaves this helper only; the calling test goes on.
        ASSERT_TRUE(player->playerHook->Shoot());
    }

    Ref<kvPlayerController> player;
    Ref<kvPlayerAction> state;
    Ref<kvCameraController> rig;
};

TEST_F(ClimberTest, BoostsAddUpFromTheBaseSpeed) {
    // The flags stay set from row to row, so the gains pile up: 8, then +4, +4 and +16. Adding and
    // multiplying differ at the third row: two gains of half the base give 8 + 4 + 4 = 16, whereas
    // 8 * 1.5 * 1.5 would be 18.
    for (const auto [power, expected] : {std::pair<bool*, float>{nullptr, 8},
                                         {&Level().canMoveFaster, 12},
                                         {&Level().isFusionCoil, 16},
                                         {&Level().adminCommand->adCSpeed, 32}}) {
        if (power) *power = true;
        // Each run starts from the yard again, so the distances do not add up.
        player->Teleport(Yard);
        Hold(Key::W, 1.5f);
        EXPECT_NEAR(player->speed, expected, 0.01f);
    }
}

TEST_F(ClimberTest, OnlyACoilAllowsASecondJumpAndOnlyOne) {
    // The press at frame 38 must not add height: the peak stays that of one jump.
    EXPECT_NEAR(JumpAt({0, 38}), 3, 0.1f);
    EXPECT_FALSE(Ui().diePanel->isCounting);
    Level().canDoubleJump = true;
    Level().ApplyCoilJump(true, false);
    // The press at 46 lifts the player again and the one at 92 does not, so the peak stays near 9.
    EXPECT_NEAR(JumpAt({0, 46, 92}), 9, 0.25f);
    EXPECT_FALSE(Ui().diePanel->isCounting) << "a jump that comes down where it left is no fall";
}

TEST_F(ClimberTest, AFallFromALedgeOpensTheWayBack) {
    // The slab is 1 thick around a height of 30, so its top is at 30.5 and the player is set down
    // just above it. It ends at z = 11, three units ahead.
    AddBlock({0, 30, 8}, {6, 1, 6});
    player->Teleport(Yard + Vec3{0, 30.6f, 8});
    RunSeconds(0.5f);
    ASSERT_GT(Place().y, 30);
    EXPECT_FALSE(Ui().diePanel->isCounting);
    Hold(Key::W, 1);  // off the ledge
    EXPECT_TRUE(RunUntil([&] { return Ui().diePanel->isCounting; }, 3)) << "falling thirty metres";
}

TEST_F(ClimberTest, ItStopsDeadOnStoneAndSlidesOnIce) {
    // Returns how far the player still travels in the two seconds after the key is let go.
    const auto slide = [&] {
        Hold(Key::W, 2);
        const float released = Place().z;
        RunSeconds(2);
        return Place().z - released;
    };
    EXPECT_LT(slide(), 0.2f);
    // Set by hand, as there is no ice floor in the yard. The stone run has to come first, because
    // the flag stays on.
    player->isOnIce = true;
    EXPECT_GT(slide(), 1);
}

TEST_F(ClimberTest, ALadderHoldsItAtRestAndPutsItOnTheLedge) {
    // The block reaches from z = 3 to z = 43 and is 8 high, so the ladder leans on its near face
    // and ends level with its top.
    AddBlock({0, 4, 23}, {6, 8, 40});
    Build([] { Art::Level::Ladder(NewObject(), Yard + Vec3{0, 0, 3}, 8, 0, Colors::White); });
    Hold(Key::W, 1);
    RunFrames(2);
    const Vec3 resting = Place();
    // Four seconds without input: the player neither slips down the ladder nor counts as falling.
    RunSeconds(4);
    EXPECT_GT(resting.y, 1);
    EXPECT_TRUE(IsNear(Place(), resting));
    EXPECT_FALSE(Ui().diePanel->isCounting);
    Hold(Key::W, 1);
    EXPECT_NEAR(Place().y - resting.y, 3, 0.2f) << "three metres a second";
    // From more than 1 + 3 units up, another 2.5 seconds at 3 a second is enough to pass the top
    // at 8 and step onto the block.
    Hold(Key::W, 2.5f);
    EXPECT_NEAR(Place().y, 8, 0.05f);
    EXPECT_GT(Place().z, 4);
}

TEST_F(ClimberTest, FlyingHoldsItsHeightThroughAChangeOfOutfit) {
    Level().adminCommand->TurnOnFly();
    Hud().ShowButtonFly();
    Hud().OnFlyUp();
    RunSeconds(1);
    Hud().PauseFly();
    // The outfit is changed while the player hovers, and four seconds later the height must still
    // be the one at which the climb was paused.
    player->Wear(CharacterType::Kitty);
    RunSeconds(4);
    EXPECT_NEAR(Place().y, 6, 0.2f);
    EXPECT_FALSE(Ui().diePanel->isCounting);
}

TEST_F(ClimberTest, NeitherTimeNorAKnockBackNorAnOutfitRevivesTheDead) {
    state->KnockBack2(Yard + Axis::Back, 10, 7, 1);
    // Death comes 0.4 seconds into a throw of one second. The rest of the throw, the new outfit
    // and five seconds of W must not move the body, and IsHit stays set because the throw never
    // gets to finish. The check on diedAt.z proves that the throw was really under way.
    RunSeconds(0.4f);
    state->OnDie();
    const Vec3 diedAt = Place();
    player->Wear(CharacterType::Kitty);
    Hold(Key::W, 5);
    EXPECT_GT(diedAt.z, 2);
    EXPECT_TRUE(IsNear(Place(), diedAt));
    EXPECT_TRUE(state->isDie && state->IsHit);
    EXPECT_FALSE(player->playerHook->Shoot());
}

TEST_F(ClimberTest, WinningInMidAirOffersNoWayBack) {
    // Five units up and falling when the climb ends; the landing afterwards must not start the
    // countdown.
    player->Teleport(Yard + Axis::Up * 5.0f);
    RunFrames(5);
    Level().EndClimb();
    RunSeconds(4);
    EXPECT_FALSE(Ui().diePanel->isCounting);
}

TEST_F(ClimberTest, ASwingSendsARivalReeling) {
    RunSeconds(Level().timeDelaySpawnBot + 2);
    const auto bot = Scenes::FindWithTag(Tags::Bot);
    ASSERT_TRUE(bot);
    Hud().buttonWeapon->weaponType = Ormund::WeaponType::CosmicSlap;
    player->playerAnimation->SetActiveWeapon(Ormund::WeaponType::CosmicSlap);
    state->SetAttack();
    // The rival keeps walking, so the player is put 1.5 units short of it in every frame of the
    // swing to keep it within reach.
    while (state->IsAttack) {
        player->Teleport(bot->position() - player->transform().forward() * 1.5f);
        RunFrames();
    }
    EXPECT_TRUE(bot->Get<Ormund::ITarget>().IsHitAttack());
}

TEST_F(ClimberTest, TheHookPullsToTheWallAndLeavesItUprightAndInControl) {
    FireHookAtAWall();
    RunSeconds(1);
    EXPECT_TRUE(player->IsExternallyControlled && state->IsFly);
    EXPECT_FALSE(player->playerHook->Shoot());
    RunSeconds(3);
    // The pull lets go about half a unit before the wall's face at z = 30 and gives control back.
    EXPECT_NEAR(Place().z, 29.5f, 0.3f);
    EXPECT_FALSE(player->IsExternallyControlled || state->IsFly || state->isHook);
    EXPECT_TRUE(IsNear(player->transform().up(), Axis::Up));
    // A shot was refused during the pull; 1.1 seconds after the checks above the hook has to work
    // again.
    RunSeconds(1.1f);
    EXPECT_TRUE(player->playerHook->Shoot());
}

TEST_F(ClimberTest, DeathOrATeleportEndsAPull) {
    FireHookAtAWall();
    RunSeconds(0.5f);
    player->Teleport(Yard);
    // Five seconds are ample for a pull that was still alive to drag the player away from the
    // yard.
    RunSeconds(5);
    EXPECT_TRUE(IsNear(Place(), {}, 0.05f));

    FireHookAtAWall();
    RunSeconds(0.5f);
    state->OnDie();
    const Vec3 diedAt = Place();
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Place(), diedAt));
    EXPECT_FALSE(player->IsExternallyControlled);
}

TEST_F(ClimberTest, APullThatGainsNothingEnds) {
    FireHookAtAWall();
    RunSeconds(0.5f);
    // Without its controller the player cannot move, so the pull makes no headway and has to
    // release the player by itself within half a second.
    player->controller->SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(player->IsExternallyControlled);
}

TEST_F(ClimberTest, TheCameraStopsShortOfAWallAndTheShopCameraHandsBack) {
    rig->_FollowPlayer->SnapBehindDirection(Axis::Forward, 0);
    // The wall is 1 thick around z = -3.5, so its near face is at -3. The camera stops at -2.9, a
    // tenth in front of it, and returns to its full distance once the wall is disabled.
    Collider& wall = AddBlock({0, 5, -3.5f}, {10, 10, 1});
    RunSeconds(0.5f);
    EXPECT_NEAR(rig->_MainCamera->transform().localPosition().z, -2.9f, 0.02f);
    wall.SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(rig->_MainCamera->transform().localPosition().z, -rig->_CameraCollider->dis_max, 0.02f);

    // Opened again while it is still on its way out: the first flight must not hand back.
    rig->SwitchCameraShop();
    rig->SwitchThirdPersionCamera();
    rig->SwitchCameraShop();
    RunSeconds(1);
    EXPECT_EQ(Camera::Main(), player->cameraFocus->focusCamera);
    rig->SwitchThirdPersionCamera();
    RunSeconds(1);
    EXPECT_EQ(Camera::Main(), rig->_MainCamera);
}

}  // namespace
}  // namespace Kelvora
