/*
 * Drives the player through rides as a box, catches, escapes, slaps and camera changes in the
 * opened mode. A ride takes the controls away and ends at its goal, by a respawn or by a catch; a
 * catch leads to a draw, and BeginEscape starts the run with what was drawn. Several of these run
 * as routines over many frames, so the tests start one, let time pass and then look at the player,
 * the controls and the camera. Places are measured from Yard, where each test begins.
 */
#include "tests/modes/player_test.h"

#include "modes/fendly/camera/camera_controller.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/mode.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/player/weapon.h"
#include "modes/fendly/world/zibbit.h"

namespace Fendly {
namespace {

/// Stands still and counts the slaps that it takes.
class Dummy : public Component, public ITarget {
public:
    int slaps = 0;

    bool IsHitAttack() const override { return false; }
    // The dummy forgets this, so it is in the same state for every swing.
    void SetHitAttack(bool) override {}
    void TakeDamage(Ref<Transform>, bool) override { ++slaps; }
};

class RiderTest : public Shared::PlayerTest {
protected:
    RiderTest() {
        Enter(Mode());
        player = Controller().playerController;
        action = player->playerAction;
        player->Teleport(Yard);
        RunFrames(2);
    }

    Vec3 Place() const { return player->transform().position() - Yard; }
    // Returns at once; the ride goes on while the test runs frames.
    void Ride(float metres) { action->Run(action->MoveAsBox(Yard, Yard + Axis::Forward * metres)); }

    // A ride hides the stick, turns off the touch field and shows the speed image. Requiring the
    // opposite of all three catches a ride that hands back just some of them.
    static bool HasControls() {
        return Ui().joystickMove->object().IsActive() && Ui().TouchField->enabled() && !Hud().imgSpeed->IsActive();
    }

    // Dressed as a rival by tag, layer and controller, so that a swing can find it.
    static Dummy& AddDummy(Vec3 place) {
        Object& root = NewObject("Dummy", Yard + place).SetTag(Tags::Bot).SetLayer(Art::Layers::Rival);
        root.Add<CharacterController>();
        return root.Add<Dummy>();
    }

    Ref<fyPlayerController> player;
    Ref<fyPlayerAction> action;
};

TEST_F(RiderTest, AnUncaughtRideStopsOnItsEndAndGivesTheControlsBack) {
    action->SpawnRatingZibbitForPlayer(ZibbitType{15});
    // Kept apart because the ride clears the player's own reference, and the test still has to see
    // the zibbit switched off.
    const auto held = player->curZibbit;
    Ride(10.07f);
    // No frame has run yet: the first part of the ride must act at once, or the player could steer
    // for a moment.
    EXPECT_FALSE(HasControls());
    EXPECT_FALSE(player->curZibbit || held->object().IsActive());
    RunSeconds(3);
    EXPECT_NEAR(Place().z, 10.07f, 0.051f);
    EXPECT_TRUE(HasControls());
    // Reaching the end does not change the player back; that waits for the respawn below.
    EXPECT_TRUE(action->boxObject->IsActive());

    Controller().RespawnPlayer();
    EXPECT_FALSE(action->boxObject->IsActive());
    EXPECT_TRUE(player->character->object().IsActive());
}

TEST_F(RiderTest, ARespawnEndsARide) {
    Ride(80);
    RunSeconds(1);
    Controller().RespawnPlayer();
    // A ride that was still running would drag the player off the spawn point in this time.
    RunSeconds(0.5f);
    EXPECT_LT(FlatDistance(player->transform().position(), Controller().pointSpawn->position()), 0.01f);
    EXPECT_TRUE(HasControls());
}

TEST_F(RiderTest, AnEmptyDrawReleasesThePlayerAsItselfAndTheCameraWithIt) {
    const Transform& camera = Controller()._CameraController->_MainCamera->transform();
    Ride(80);
    RunSeconds(0.5f);
    action->SetCaughtByNpc(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(camera.localPosition(), {0, -0.4f, -4.5f}));
    // An empty reference stands for a draw that found no zibbit.
    action->BeginEscape({});
    RunSeconds(0.5f);
    EXPECT_TRUE(
        IsNear(camera.localPosition(), {0, 0, -Controller()._CameraController->_CameraCollider->dis_max}, 0.01f));
    EXPECT_TRUE(HasControls() && player->CanTransformToBox() && player->character->object().IsActive());
}

TEST_F(RiderTest, AGuardsHitCostsTheZibbitOnlyDuringAnEscape) {
    // Outside an escape the hit must do nothing, not even send the player back to the spawn point.
    action->AttackedByBoss();
    EXPECT_TRUE(IsNear(Place(), {}, 0.05f));

    const auto zibbit = Pools().SpawnZibbit(15, Yard);
    action->BeginEscape(zibbit);
    player->Wear(CharacterType::Flash_Evil);
    Hold(Key::W, 1.5f);
    // While escaping, the player on foot runs at the top speed of the box.
    EXPECT_NEAR(player->speed, Hud().GetMaxBoxSpeed(), 0.01f);
    EXPECT_EQ(player->curZibbit, zibbit);

    action->AttackedByBoss();
    // The local reference still reaches the zibbit after the player has let go of it, which shows
    // that it was switched off too.
    EXPECT_FALSE(player->curZibbit || zibbit->object().IsActive());
    EXPECT_TRUE(player->CanTransformToBox());
    EXPECT_TRUE(IsNear(player->transform().position(), Controller().pointSpawn->position()));
}

TEST_F(RiderTest, ASwingHitsWhatIsAheadOnceAndEndsWithOrWithoutAWeapon) {
    const Ref ahead = AddDummy({0, 0, 1.8f}), behind = AddDummy({0, 0, -1.8f});
    // The count runs on over the rounds. The first swing is made without a weapon and adds
    // nothing; the weapon put on at the end of that round makes the next two add one each.
    for (const int slaps : {0, 1, 2}) {
        action->SetAttack();
        EXPECT_TRUE(action->IsAttack);
        RunSeconds(1);
        EXPECT_FALSE(action->IsAttack || action->IsAttack2 || action->IsHit);
        EXPECT_EQ(ahead->slaps, slaps);
        player->playerAnimation->SetActiveWeapon(Ormund::WeaponType::CosmicSlap);
    }
    EXPECT_EQ(behind->slaps, 0);
}

TEST_F(RiderTest, KnockBacksDoNotStackAndARideEndsOne) {
    Controller().TakeDamageFromEnemy(Yard + Axis::Left);
    RunSeconds(0.2f);
    Controller().TakeDamageFromEnemy(Yard + Axis::Back);
    RunSeconds(1);
    // The first blow comes from the left and pushes along x. Had the second one counted, it would
    // have added a push along z.
    EXPECT_TRUE(IsNear(Place(), {10 * action->lucbayxa, 0, 0}, 0.2f));
    EXPECT_FALSE(action->IsHit);

    Controller().TakeDamageFromEnemy(Yard);
    RunSeconds(0.2f);
    Ride(80);
    RunSeconds(0.5f);
    // The ride runs straight ahead from Yard, so what was left of the push would show as a drift
    // along x.
    EXPECT_NEAR(Place().x, 0, 0.01f);
}

TEST_F(RiderTest, TheShopViewAndTheFocusCameraTakeOverAndHandBack) {
    fyCameraController& rig = *Controller()._CameraController;
    RunSeconds(1);
    const Vec3 rest = rig._MainCamera->transform().position();
    // An ASSERT inside a lambda leaves the lambda alone, so the test carries on with the next view
    // after a failure.
    const auto expectView = [](Ref<Camera> camera, Vec3 place, bool hasStick) {
        ASSERT_EQ(Camera::Main(), camera);
        EXPECT_LT(Distance(camera->transform().position(), place), 0.05f);
        EXPECT_EQ(Ui().joystickMove->object().IsActive(), hasStick);
    };
    const Vec3 viewpoint = Yard + Vec3{6, 3, 6};
    rig._ShopCamera = NewObject("ShopCamera", viewpoint).Add<Camera>();
    // Disabled so that it does not compete to be the main camera before the switch.
    rig._ShopCamera->SetEnabled(false);

    rig.SwitchFirstPersionCamera({});
    RunSeconds(0.4f);
    expectView(rig._ShopCamera, viewpoint, false);
    rig.Run(rig.SmoothTransitionToThirdPerson());
    RunSeconds(0.4f);
    expectView(rig._MainCamera, rest, true);

    Ref<FocusCamera> focus;
    Build([&] {
        focus = NewObject("Focus").Add<FocusCamera>();
        focus->focusCamera = focus->object().Add<Camera>();
    });
    focus->main = rig._MainCamera;
    // Aiming at the shop camera's place lets the same viewpoint serve for both checks.
    focus->target = rig._ShopCamera->transform();
    focus->lockAt = player->transform();
    focus->SetFocus();
    RunSeconds(0.6f);
    expectView(focus->focusCamera, viewpoint, false);
    focus->SetOutFocus();
    RunSeconds(0.6f);
    expectView(rig._MainCamera, rest, true);
}

TEST_F(RiderTest, AnEarthquakeRollsTheCameraUntilItIsStopped) {
    fyCameraController& rig = *Controller()._CameraController;
    // Turning or pitching a camera leaves its right axis level, so the height of that axis shows
    // roll alone: it is the sine of the angle, and 0.02 is a little over one degree.
    const auto tilt = [&] { return std::abs(rig._MainCamera->transform().right().y); };
    rig._ShakeCamera->StartEarthquake();
    RunSeconds(0.1f);
    EXPECT_GT(tilt(), 0.02f);
    rig._ShakeCamera->StopEarthquake();
    RunFrames(2);
    EXPECT_LT(tilt(), 0.001f);
}

}  // namespace
}  // namespace Fendly
