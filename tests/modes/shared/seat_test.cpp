/*
 * Checks that a Seat carries its rider along and lets it go free again. Take parents the rider to
 * the chair, reports the lock and stops what would move it by itself: a Body turns kinematic, a
 * CharacterController is switched off. Release undoes this, puts the rider at a given place and,
 * after a ride in another scene, leaves it in its own.
 */
#include "modes/shared/ride/seat.h"

#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_loading.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

using SeatTest = EngineTest;

TEST_F(SeatTest, ARiderGoesWhereTheSeatGoesLockedAndFallsAgainOnceLetOff) {
    Object& ride = NewObject("Car", {0, 5, 0});
    Object& chair = ride.AddChild("Chair", {0, 1, 0});
    Object& rider = NewObject("Rider", {3, 0, 0});
    rider.Add<CapsuleCollider>(0.5f, 2.0f, Vec3{0, 1, 0});
    Body& body = rider.Add<Body>();
    body.freezeRotation = true;
    Object& other = NewObject("Other", {-3, 0, 0});
    CharacterController& walker = other.Add<CharacterController>();

    std::vector<std::pair<std::string, bool>> locks;
    Seat seat;
    seat.lock = {&owner, [&](Object& who, bool locked) { locks.emplace_back(who.name(), locked); }};
    seat.Take(rider, chair);
    EXPECT_EQ(rider.parent().Get(), &chair);
    EXPECT_TRUE(body.isKinematic());

    for (int frame = 0; frame < 60; ++frame) {
        // In 60 frames the ride turns by 120 degrees while it moves, so both place and heading
        // must follow.
        ride.Translate({0.1f, 0, 0});
        ride.Rotate({0, 2, 0});
        RunFrames();
    }
    EXPECT_TRUE(IsNear(rider.position(), chair.position())) << "it neither falls nor slides";
    // Compared as an angle, since two equal headings may differ by whole turns.
    EXPECT_NEAR(DeltaAngle(rider.yaw(), ride.yaw()), 0, 0.01f);

    seat.Release(nullptr, {20, 3, 0});
    EXPECT_FALSE(rider.parent());
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(IsNear(rider.position(), {20, 3, 0}));
    RunSeconds(0.5f);
    EXPECT_LT(rider.position().y, 2) << "it falls once it is off";

    // The second Take of the same rider adds nothing to locks, while taking another one first lets
    // the rider off: hence one Rider true, one Rider false and then Other true.
    seat.Take(rider, chair);
    seat.Take(rider, chair);
    seat.Take(other, chair);
    EXPECT_FALSE(rider.parent()) << "the first rider was let off";
    EXPECT_FALSE(body.isKinematic());
    EXPECT_FALSE(walker.enabled()) << "a controller would be pushed off by the ride's own solids";
    seat.Release(nullptr, {0, 0, 0});
    EXPECT_TRUE(walker.enabled());

    const std::vector<std::pair<std::string, bool>> expected = {{"Rider", true},  {"Rider", false}, {"Rider", true},
                                                                {"Rider", false}, {"Other", true},  {"Other", false}};
    EXPECT_EQ(locks, expected);
}

TEST_F(SeatTest, ARiderLetOffALevelsRideOutlivesTheLevel) {
    // Refs and not references: the recipes fill them during loading, and chair must read as empty
    // once its level is gone.
    Ref<Object> rider, chair;
    Scenes::SetCatalogue({
        {.name = "Mode",
         .recipe =
             [&](Scene& scene) {
                 Scenes::SetCurrent(scene);
                 rider = scene.Add("Rider");
             }},
        {.name = "Level", .recipe = [&](Scene& scene) { chair = scene.Add("Bus").AddChild("Chair", {0, 1, 0}); }},
    });
    Scenes::Load("Mode", LoadMode::Single);
    const auto level = Scenes::Load("Level", LoadMode::Additive);
    RunFrames();
    rider->Add<CharacterController>();

    Seat seat;
    seat.Take(*rider, *chair);
    EXPECT_EQ(&rider->scene(), level.scene().Get()) << "on the ride it goes where the ride goes";
    // The rider must be out of the level's scene before the unload, or it would go the way of the
    // chair.
    seat.Release(nullptr, {5, 0, 0});
    EXPECT_FALSE(rider->parent());
    EXPECT_EQ(rider->scene().name(), "Mode");
    Scenes::Unload(level.scene());
    RunFrames();
    EXPECT_TRUE(rider);
    EXPECT_FALSE(chair);
}

}  // namespace
}  // namespace Shared
