/*
 * Runs the mode's real scene and tries its props and cameras: who controls the view, the bench,
 * the boat, the pets on show, the carpet and the skins. A test moves the player or feeds fingers
 * and wheel turns to the input device, lets simulated time pass, then looks at which components
 * are enabled and where things stand. The waits are part of the checks, because views are handed
 * over and zooms settle across many frames. The first-person eyes, the shop's view, the boat's
 * camera and the rig take turns, so a prop that takes the view has to give it back.
 */
#include "engine/input/input.h"
#include "engine/platform/store.h"
#include "engine/render/screen.h"
#include "engine/ui/joystick.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/inventory/button_weapon.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/mode.h"
#include "modes/ormund/world/camera/cameras.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/map_manager.h"
#include "modes/ormund/world/player/player_skin.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/props/kv_pet_controller.h"
#include "modes/ormund/world/props/toys.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/walker/third_person_move.h"
#include "tests/modes/ormund/ormund_test.h"

namespace Ormund {
namespace {

/// The mode's scene, entered, with the bench, the pond, the cauldron and the carpet in it.
class OrmundPropsTest : public OrmundSceneTest {
protected:
    void SetUp() override {
        OrmundSceneTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so without this
        // check root could be used below before it is set.
        if (HasFatalFailure()) return;
        rig = root->_cameraRig;
        ASSERT_TRUE(rig);
    }

    // The eyes sit on the same object as the player's shop camera, so using them turns on that
    // camera and not one of their own.
    FirstPersonCamera& Eyes() const { return *player->_shopCamera->object().Find<FirstPersonCamera>(); }

    /// Stands the player on a pad until it takes him.
    void StopOn(const Component& pad) {
        // Sets him slightly above the pad so that he doesn't start inside it. The second of
        // waiting lets him come to rest, because the bench takes a player who stands still.
        player->Teleport(pad.transform().position() + Vec3{0, 0.1f, 0});
        RunSeconds(1);
    }

    /// One finger down at `from` and across by `by`, in a few moves.
    void Drag(int finger, Vec2 from, Vec2 by) {
        // The two frames let the press register at its starting point before the finger moves, so
        // the whole distance counts as a drag.
        Input::Device::FingerDown(finger, from);
        RunFrames(2);
        for (int step = 1; step <= 4; ++step) {
            // Positions are measured from the start and don't add up: a drag of 3000 goes to 750,
            // 1500, 2250 and 3000.
            Input::Device::FingerMove(finger, from + by * (step / 4.0f));
            RunFrames(1);
        }
        // Lifted exactly where the last move ended, so that the release adds no turn of its own.
        Input::Device::FingerUp(finger, from + by);
        RunFrames(2);
    }

    // The camera rig of the scene, checked in SetUp so that the tests can use it without asking
    // again.
    Ref<CameraController> rig;
};

// Follows a full round trip. While the eyes are in use, the main camera, the follow script and the
// move stick must be off together, and all three must return afterwards. One left off would leave
// the player without a view or without a way to walk.
TEST_F(OrmundPropsTest, TheEyesTakeOverFromTheRigAndGiveItBackWhereItStood) {
    const Vec3 before = rig->transform().position();
    rig->SwitchFirstPersionCamera();
    RunSeconds(0.5f);
    // DeltaAngle takes the short way round, so 359 and 1 degrees count as 2 apart and not 358.
    EXPECT_NEAR(DeltaAngle(rig->transform().yaw(), CameraController::HandOverYaw), 0, 0.5f);
    EXPECT_TRUE(rig->IsFirstPerson());
    EXPECT_TRUE(player->_shopCamera->enabled());
    EXPECT_FALSE(root->_MainCamera->enabled());
    EXPECT_FALSE(rig->_FollowPlayer->enabled());
    EXPECT_FALSE(UIMainManager::Instance()->joystickMove->object().IsActive());
    // The rig has moved to the place of the eyes, so the switch between the two cameras shows no
    // jump.
    EXPECT_LT(Distance(rig->transform().position(), player->_shopCamera->transform().position()), 0.01f);

    // The way back is a coroutine that runs over several frames, so it has to be started with Run
    // and given time.
    rig->Run(rig->SmoothTransitionToThirdPerson());
    RunSeconds(0.5f);
    EXPECT_FALSE(rig->IsFirstPerson());
    EXPECT_TRUE(root->_MainCamera->enabled());
    EXPECT_FALSE(player->_shopCamera->enabled());
    EXPECT_TRUE(rig->_FollowPlayer->enabled());
    EXPECT_TRUE(UIMainManager::Instance()->joystickMove->object().IsActive());
    // The return also sets the nearest and farthest distance of the camera collider, which decide
    // how far from the player the view can stand.
    EXPECT_FLOAT_EQ(rig->_CameraCollider->dis_min, RigHandOver::NearestOnReturn);
    EXPECT_FLOAT_EQ(rig->_CameraCollider->dis_max, RigHandOver::FarthestOnReturn);
    EXPECT_LT(Distance(rig->transform().position(), before), 0.5f);
}

TEST_F(OrmundPropsTest, TheBenchSeatsAStillPlayerLooksFromHisEyesAndJumpStandsHimUp) {
    const auto bench = Scenes::Find<LookoutBench>();
    ASSERT_TRUE(bench);
    StopOn(*bench);
    ASSERT_TRUE(bench->IsSeated());
    // The walking controller is off while he sits, so input can't walk him away from under the
    // camera.
    EXPECT_FALSE(player->enabled());
    EXPECT_TRUE(Eyes().enabled());
    EXPECT_FALSE(player->character->object().IsActive());  // nobody sees the inside of his own head
    EXPECT_TRUE(bench->hint->IsActive());

    // Called directly, as the jump button would: it has to work although the controller is
    // disabled, or nobody could leave the bench.
    player->OnJump();
    RunSeconds(0.6f);
    EXPECT_FALSE(bench->IsSeated());
    EXPECT_TRUE(player->enabled());
    EXPECT_FALSE(Eyes().enabled());
    EXPECT_TRUE(player->character->object().IsActive());
    EXPECT_TRUE(root->_MainCamera->enabled());
    EXPECT_FALSE(bench->hint->IsActive());
    // On his feet before the bench, clear of it, and not taken again.
    const Vec3 seat = bench->seat->position(), feet = player->transform().position();
    EXPECT_GT(Distance(Flat(feet), Flat(seat)), 1);
    // A positive product means that he stands on the side the bench faces, not behind it.
    EXPECT_GT(Dot(feet - seat, bench->seat->forward()), 0);
    // Standing still is what seats a player, so another second of it shows that he was put down
    // outside the bench's reach.
    RunSeconds(1);
    EXPECT_FALSE(bench->IsSeated());
}

TEST_F(OrmundPropsTest, TheBenchTakesNobodyWhoIsStunnedAndAHitStandsHimUp) {
    const auto bench = Scenes::Find<LookoutBench>();
    // Set before he arrives, so the bench can't seat him in the moment before the stun.
    player->_pThirdPersonAction->IsStunned = true;
    StopOn(*bench);
    EXPECT_FALSE(bench->IsSeated());
    player->_pThirdPersonAction->IsStunned = false;
    // A hit while seated stands him up.
    player->Teleport(player->transform().position() + Vec3{0, 0, 6});
    RunSeconds(0.5f);
    StopOn(*bench);
    ASSERT_TRUE(bench->IsSeated());
    // The flag is enough. No blow is played, so this checks the bench's answer to being hit and
    // nothing of the fight.
    player->_pThirdPersonAction->IsHit = true;
    RunSeconds(0.6f);
    EXPECT_FALSE(bench->IsSeated());
    EXPECT_TRUE(root->_MainCamera->enabled());
}

// The eyes turn with one finger on the right half, within the range of their side, and never from the left half.
TEST_F(OrmundPropsTest, TheEyesTurnOnlyWithinTheirRange) {
    FirstPersonCamera& eyes = Eyes();
    const Vec2 right{Screen::Width() * 0.75f, Screen::Height() * 0.5f};
    const Vec2 left{Screen::Width() * 0.25f, Screen::Height() * 0.5f};
    // One drag and where it should leave the eyes. isRight chooses the yaw range: with false it
    // runs from 20 to 150, with true it ends at 330. Drags of 3000 pixels are far longer than
    // needed, so the result is the limit itself.
    struct Case {
        bool isRight;
        Vec2 from;
        float dragX, dragY;
        float yaw, pitch;  // where the eyes end
    };
    const Case cases[] = {
        {false, right, 3000, 0, 150, 0},    // as far right as the right-hand side goes
        {false, right, -3000, 0, 20, 0},    // and left
        {false, right, 0, 3000, 85, 20},    // pitch stops at 20 looking down
        {false, right, 0, -3000, 85, -40},  // and at -40 looking up
        {true, right, 3000, 0, 330, 0},     // the left-hand side's range
        {false, left, 3000, 0, 85, 0},      // the left half belongs to the stick
    };
    for (const Case& c : cases) {
        // Yaw and side are changed while the eyes are off and they are then switched on again, so
        // each case starts from its own yaw, 85 or 270, and not from the end of the drag before.
        eyes.SetEnabled(false);
        eyes.transform().SetLocalRotation(Yaw(c.isRight ? 270 : FirstPersonCamera::RestYaw));
        eyes.isRight = c.isRight;
        eyes.SetEnabled(true);
        Drag(7, c.from, {c.dragX, c.dragY});
        const float expectedYaw = c.isRight && c.dragX == 0 ? 270 : c.yaw;
        EXPECT_NEAR(eyes.yRotation, expectedYaw, 0.01f) << c.dragX << " " << c.isRight;
        EXPECT_NEAR(eyes.xRotation, c.pitch, 0.01f) << c.dragY;
    }
}

// A negative offer brings the view closer and 1 is fully out. Moving in is slow and moving out is
// fast: two seconds inward must pass just -0.2, while one second outward has to reach 1.
TEST_F(OrmundPropsTest, TheWheelAndASpreadOfTwoFingersZoom) {
    auto& collider = *rig->_CameraCollider;
    const Vec2 middle{Screen::Width() * 0.7f, Screen::Height() * 0.6f};
    Input::Device::TurnWheel(middle, 1);
    RunSeconds(2);
    EXPECT_LT(collider.offer, -0.2f);  // creeping in
    Input::Device::TurnWheel(middle, -1);
    RunSeconds(1);
    EXPECT_NEAR(collider.offer, 1, 0.01f);

    // Back to the middle, since the wheel has just left it at 1 and the spread must be seen to
    // pull it below 0 by itself.
    collider.offer = 0;
    Input::Device::FingerDown(1, middle - Vec2{20, 0});
    Input::Device::FingerDown(2, middle + Vec2{20, 0});
    // Both fingers rest 40 pixels apart for two frames, which gives the zoom a distance to compare
    // with. They then spread to 160 and close to 20.
    RunFrames(2);
    Input::Device::FingerMove(1, middle - Vec2{80, 0});
    Input::Device::FingerMove(2, middle + Vec2{80, 0});
    RunSeconds(1);
    EXPECT_LT(collider.offer, -0.05f);
    Input::Device::FingerMove(1, middle - Vec2{10, 0});
    Input::Device::FingerMove(2, middle + Vec2{10, 0});
    RunSeconds(1);
    EXPECT_NEAR(collider.offer, 1, 0.01f);
    // Input belongs to the device and not to the scene, so fingers still down could reach into the
    // next test.
    Input::Device::ReleaseAll();
    RunFrames(2);
}

TEST_F(OrmundPropsTest, TheStickSailsTheBoatFlatWhileTheRigTrailsItAndJumpGivesThePlayerBack) {
    const auto dock = Scenes::Find<ToyBoatDock>();
    ASSERT_TRUE(dock && dock->boat);
    StopOn(*dock);
    ASSERT_TRUE(dock->IsSailing());
    // The rig has a single position, so the script that follows the player must be off while the
    // boat's own follow script moves it.
    EXPECT_FALSE(rig->_FollowPlayer->enabled());
    EXPECT_TRUE(dock->follow->enabled());

    const Vec3 start = dock->boat->transform().position();
    const Vec3 standing = player->transform().position();
    const auto stick = Joystick::Named(pThirdPersonMove::Joystick);
    ASSERT_TRUE(stick);
    Input::Device::FingerDown(4, stick->RestPixel());
    RunFrames(2);
    // Pushed forward by the whole radius, for full speed. The finger stays down during the wait,
    // because letting go would centre the stick.
    Input::Device::FingerMove(4, stick->RestPixel() + Vec2{0, stick->RadiusInPixels()});
    RunSeconds(2);
    const Vec3 sailed = dock->boat->transform().position();
    EXPECT_GT(Distance(Flat(sailed), Flat(start)), 2.0f);
    // Exact equality is meant here: the boat moves in the plane and its height isn't touched.
    EXPECT_FLOAT_EQ(sailed.y, start.y);  // nothing pulls it down
    // The player stays at the dock. The stick now steers the boat and must not walk him as well.
    EXPECT_LT(Distance(player->transform().position(), standing), 0.01f);
    // Its speed keeps three decimals.
    EXPECT_FLOAT_EQ(dock->boat->speed(), Round(dock->boat->speed() * 1000) / 1000);
    Input::Device::FingerUp(4, stick->RestPixel());
    RunFrames(2);

    player->OnJump();
    RunSeconds(0.5f);
    EXPECT_FALSE(dock->IsSailing());
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(rig->_FollowPlayer->enabled());
    EXPECT_FALSE(dock->follow->enabled());
    EXPECT_FALSE(dock->boat->enabled());
}

TEST_F(OrmundPropsTest, SailingEndsWhenItsTimeIsUp) {
    const auto dock = Scenes::Find<ToyBoatDock>();
    StopOn(*dock);
    ASSERT_TRUE(dock->IsSailing());
    // The half second beyond the limit leaves time for the view and the controls to be handed
    // back.
    RunSeconds(ToyBoatDock::SailTime + 0.5f);
    EXPECT_FALSE(dock->IsSailing());
    EXPECT_TRUE(player->enabled());
}

// The camera settles at the target plus the offset: (10, 0, 10) + (0, 4, -6) = (10, 4, 4). The
// product above 0.999 allows less than three degrees of error in where it looks.
TEST_F(OrmundPropsTest, TheFollowCameraClosesOnItsTargetAndLooksAtIt) {
    Object& target = Scenes::Current().Add("Target", Vec3{10, 0, 10});
    Object& eye = Scenes::Current().Add("Eye", Vec3{0, 0, 0});
    auto& follow = eye.Add<CameraFollow>();
    follow.target = target;
    follow.offset = {0, 4, -6};
    RunSeconds(3);
    EXPECT_LT(Distance(eye.position(), Vec3{10, 4, 4}), 0.01f);
    EXPECT_GT(Dot(eye.forward(), Normalized(target.position() - eye.position())), 0.999f);
}

TEST_F(OrmundPropsTest, ASkinChangeRepaintsTheBodyAndAGirlSwingsAsOne) {
    const auto& girls = Manager().gameConfig.girlCharacters;
    ASSERT_FALSE(girls.empty());
    const CharacterType girl = girls.front();
    // The cast between the two enums goes by number, so the mode's characters and the shared ones
    // have to keep the same numbering.
    Common::SharedProfile().SetCharacterType(static_cast<Common::CharacterType>(girl));
    // Changing the shared profile isn't enough by itself: the event is what tells the scene to put
    // on the new skin.
    Raise(SelectCharacterEvent{});
    RunFrames(3);
    EXPECT_EQ(player->character->skin(), EnumName(girl));
    EXPECT_EQ(player->_playerSkin->characterType, girl);
    EXPECT_EQ(player->_playerSexType, SexType::Woman);
    // One call for both sexes: for a woman it must set the second attack flag and leave the first
    // alone, because the two flags play different swings.
    player->_pThirdPersonAction->SetAttack();
    EXPECT_TRUE(player->_pThirdPersonAction->IsAttack2);
    EXPECT_FALSE(player->_pThirdPersonAction->IsAttack);
}

TEST_F(OrmundPropsTest, SetTypePutsTheButtonsWeaponInTheHands) {
    const auto button = root->_inGamePanel->buttonWeapon;
    ASSERT_TRUE(button);
    button->weaponType = WeaponType::BaseballBat;
    // SetType is a coroutine, so the weapon is in the hands after a frame or two and not when Run
    // returns.
    root->Run(root->SetType());
    RunFrames(2);
    ASSERT_TRUE(player->_weapons->playerTakeDamage);
    EXPECT_EQ(player->_weapons->playerTakeDamage->weaponType, WeaponType::BaseballBat);
    EXPECT_TRUE(player->_weapons->playerTakeDamage->object().IsActive());
}

TEST_F(OrmundPropsTest, TheCauldronShowsTheSeasonsLineAndTheCarpetLiesInTheTown) {
    const auto map = root->_mapManager;
    ASSERT_TRUE(map && map->cauldron && map->RedCarpet);
    RunSeconds(2);
    // PlainText leaves out the markup, so colour or size tags inside the line can't break the
    // search.
    EXPECT_NE(map->cauldron->txtInfo->PlainText().find("Wicked Event"), std::string::npos);
    EXPECT_TRUE(map->RedCarpet->IsActive());
    // The carpet belongs to the normal look of the town. Changing the textures has to hide it and
    // restoring them has to bring it back.
    map->ChangeAllTexturesToConfig();
    EXPECT_FALSE(map->RedCarpet->IsActive());
    map->RestoreAllTextures();
    EXPECT_TRUE(map->RedCarpet->IsActive());
}

TEST_F(OrmundPropsTest, APetOnShowRoamsAboutItsStand) {
    const auto pets = Scenes::FindAll<KV_PetController>();
    ASSERT_FALSE(pets.empty());
    RunSeconds(10);
    for (const auto& pet : pets) {
        // The owner here is the stand that the pet circles. Height is left out of the distance, so
        // just the roaming on the ground is limited to 8.
        ASSERT_TRUE(pet->owner);
        EXPECT_LE(Distance(Flat(pet->transform().position()), Flat(pet->owner->position())), 8.0f);
    }
}

class OrmundCandyPropsTest : public OrmundPropsTest {
protected:
    void SetUp() override {
        // Stored before the scene is set up, because the world is chosen from this value when the
        // mode is entered.
        Store::SetInt("game_m", static_cast<int>(GameMode::Cubeland));
        OrmundPropsTest::SetUp();
    }
};

TEST_F(OrmundCandyPropsTest, TheCandyWorldHasNoCarpet) {
    EXPECT_FALSE(root->_mapManager->RedCarpet->IsActive());
}

}  // namespace
}  // namespace Ormund

namespace Ormund {
namespace {

// A shop's view of the player, as the skin shop opens it, takes him off the bench and the boat.
TEST_F(OrmundPropsTest, AShopsViewOfThePlayerEndsTheToys) {
    const auto bench = Scenes::Find<LookoutBench>();
    StopOn(*bench);
    ASSERT_TRUE(bench->IsSeated());
    root->SwitchCameraShop();
    RunSeconds(0.6f);
    EXPECT_FALSE(bench->IsSeated());
    // The normal view has to be back before he walks onto the dock, or the boat would start from
    // the shop's camera and the second half would test something else.
    root->SwitchThirdPersionCamera();
    RunSeconds(0.8f);
    EXPECT_TRUE(root->_MainCamera->enabled());
    EXPECT_FALSE(player->_shopCamera->enabled());

    const auto dock = Scenes::Find<ToyBoatDock>();
    StopOn(*dock);
    ASSERT_TRUE(dock->IsSailing());
    root->SwitchCameraShop();
    RunSeconds(0.6f);
    EXPECT_FALSE(dock->IsSailing());
    // Ending the trip for the shop must also give the rig back to the player, not just stop the
    // boat.
    EXPECT_TRUE(rig->_FollowPlayer->enabled());
}

TEST_F(OrmundPropsTest, ARideSetsHowFarBackTheViewStandsAndGettingOffBringsItIn) {
    auto& collider = *root->_CameraController->_cameraCollider;
    const float ridden = Manager().gameConfig.vehicleInfoDict.at(VehicleType::CandyCar).CameraDistance;
    // If both distances were equal, the checks below would pass without the view ever moving.
    ASSERT_NE(ridden, GameController::OnFootCameraDistance);
    root->GetVehicle(VehicleType::CandyCar);
    RunSeconds(0.2f);
    // The distance glides: at 0.2 seconds it must still be on the way, and at 0.5 it must be
    // exact. A sudden jump would fail here.
    EXPECT_GT(std::abs(collider.dis_max - ridden), 0.1f);  // on its way
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(collider.dis_max, ridden);
    root->ExitVehicle();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(collider.dis_max, GameController::OnFootCameraDistance);
}

}  // namespace
}  // namespace Ormund
