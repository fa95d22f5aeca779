/*
 * A grappling hook is fired from a player at a wall, with a plain gliding body in place of a
 * walking one. The hook finds its mark through the camera and moves the body step by step through
 * the mover, which counts how often a pull begins and ends. Body, camera and hook persist within a
 * test, so a second shot begins by resetting the pose or the view and allowing the hook to shoot.
 */
#include "art/layers.h"
#include "engine/physics/collider.h"
#include "modes/shared/hook/grappling_hook.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

/// A body that glides wherever it is pulled, up to a wall across the way: no walker.
class GlidingMover final : public HookMover {
public:
    Ref<Object> hand;
    float wallZ = Infinity;
    int pulls = 0, ends = 0;

    Object& Hand() const override { return *hand; }
    void BeginPull() override { ++pulls; }
    // Returning false tells the hook that the way is blocked. The refused step is not taken in
    // part, so the body may stop up to one step short of wallZ.
    bool PullBy(Vec3 step) override {
        const Vec3 next = transform().position() + step;
        if (next.z > wallZ) return false;
        transform().SetPosition(next);
        return true;
    }
    void EndPull() override { ++ends; }
};

class FreeHook final : public GrapplingHook {
    bool MayFire() const override { return true; }
    void OnPhase(Phase) override {}
};

class HookTest : public EngineTest {
protected:
    HookTest() {
        NewObject("Wall", {0, 1, 20}).SetLayer(Art::Layers::Ground).Add<BoxCollider>(Vec3{10, 10, 1});
        hook.mainCamera = eye.Add<Camera>();
        mover.hand = player.AddChild("Hand", {0.3f, 1, 0});
        hook.BuildHook(mover);
    }

    // The order of these members matters: hook and mover are components added to player, so player
    // has to be initialised first.
    Object& player = NewObject("Player");
    Object& eye = NewObject("Eye", {0, 1, -2});
    FreeHook& hook = player.Add<FreeHook>();
    GlidingMover& mover = player.Add<GlidingMover>();
};

TEST_F(HookTest, TheHookReelsInABodyThatIsNoWalkerUntilItIsThereOrStopped) {
    ASSERT_TRUE(hook.Shoot());
    RunSeconds(2.5f);
    // The wall is 1 metre deep around z 20, so its near face is at 19.5.
    EXPECT_LE(Distance(player.position(), {0, 1, 19.5f}), hook.arriveDistance + 0.01f);
    EXPECT_EQ(mover.pulls, 1);
    EXPECT_EQ(mover.ends, 1);

    player.SetPose({}, {});
    mover.wallZ = 8;
    hook.canShoot = true;
    ASSERT_TRUE(hook.Shoot());
    RunSeconds(2.5f);
    EXPECT_NEAR(player.position().z, 8, hook.pullSpeed / 60);
    EXPECT_EQ(mover.ends, 2);
}

TEST_F(HookTest, AMissOrADroppedRopeLeavesTheBodyWhereItWas) {
    eye.SetRotation(LookRotation(Axis::Up));
    ASSERT_TRUE(hook.Shoot());
    RunSeconds(1);
    EXPECT_EQ(mover.pulls, 0);
    EXPECT_TRUE(IsNear(player.position(), {}));

    eye.SetRotation({});
    hook.canShoot = true;
    ASSERT_TRUE(hook.Shoot());
    // Half a second is long enough for the pull to be under way, as the check on z shows. Cancel
    // must then end it once and leave the body where it was dropped.
    RunSeconds(0.5f);
    hook.Cancel();
    const Vec3 dropped = player.position();
    RunSeconds(1);
    EXPECT_EQ(mover.ends, 1);
    EXPECT_TRUE(IsNear(player.position(), dropped));
    EXPECT_GT(dropped.z, 1);
}

}  // namespace
}  // namespace Shared
