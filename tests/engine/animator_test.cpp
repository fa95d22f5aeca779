/*
 * Plays small rigs written as JSON and checks states, clip events, poses and the flights that
 * bring a part to a point. Parameters set on the animator choose a state in each layer, frames
 * advance its clip, and writing the pose puts the result on the model's parts. Running frames
 * alone does not move most parts, so the tests write the pose before they measure. The first half
 * covers choosing, fading and events, the second half playing by name, layer weights and target
 * matching.
 */
#include "engine/anim/animator.h"

#include "engine/physics/character_controller.h"
#include "engine/platform/data.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

// Keys are a time followed by x, y and z, and moves are added to a part's rest position. The
// states of a layer are listed by precedence, with an unconditional one at the end as fallback. In
// conditions, "@Air" is a trigger and "Air" a bool. The part "Missing" has no object in the model,
// which the animator must put up with.
constexpr auto Rig = R"({"parts": ["Arm", "Leg", "Missing"], "clips": {
    "stand": {"tracks": {"Leg.move": [[0, 0, 0, 0]]}},
    "walk": {"length": 1, "loopFrom": 0, "events": [{"name": "Step", "time": 0.5}],
             "tracks": {"Leg.move": [[0, 2, 0, 0]]}},
    "sprint": {"base": "walk", "tracks": {"Leg.move": [[0, 4, 0, 0]]}},
    "swing": {"length": 0.5, "tracks": {"Arm.move": [[0, 0, 0, 0], [0.2, 0, 0, 1]]},
              "events": [{"name": "Open", "time": 0.2}, {"name": "Close", "time": 0.5, "sure": true}]}},
  "layers": [
    [{"name": "dead", "when": "@Die", "stay": "forGood", "unless": "@Revive"},
     {"name": "leap", "when": "@Air"}, {"name": "fall", "when": "Air | Kind = 2"},
     {"name": "walk", "when": "Move & !Hurt", "blend": "Pace", "clips": ["walk", "sprint"], "fade": 0.5},
     {"name": "stand", "clip": "stand"}],
    [{"name": "swing", "when": "Swing", "unless": "Hurt", "stay": "toEnd", "clip": "swing", "exact": true},
     {"name": "free"}]]})";

// Collects the event names in order. A test may set an answer to act from inside the event, while
// the animator is still in the middle of its step.
struct Listener : Component, ClipListener {
    std::string heard;
    std::function<void(std::string_view)> answer;

    void OnClipEvent(std::string_view name) override {
        heard += std::string(name) + " ";
        if (answer) answer(name);
    }
};

std::shared_ptr<StateGraph> GraphFrom(std::string_view json) {
    const Data file = Data::Parse(json, "rig.json");
    // The same text serves twice, for the clips and for the layers that refer to them.
    return std::make_shared<StateGraph>(StateGraph::Read(file, file.As<ClipSet>()));
}

// Members are made in the order they are declared, so the arm and the leg already exist when the
// animator is added. The leg rests at {0, 1, 0}, which is why the poses checked below keep a y of
// 1.
struct AnimatorTest : EngineTest {
    Object& model = NewObject();
    Object& arm = model.AddChild("Arm");
    Object& leg = model.AddChild("Leg", {0, 1, 0});
    Animator& animator = model.Add<Animator>(GraphFrom(Rig));
    Listener& listener = model.Add<Listener>();

    Vec3 PosedLeg() {
        animator.WritePose();
        return leg.localPosition();
    }

    // The bool is held for a single frame. The swing plays on regardless, because its state stays
    // to the end.
    void TapSwing() {
        animator.SetBool("Swing", true);
        RunFrames();
        animator.SetBool("Swing", false);
    }
};

TEST_F(AnimatorTest, FadesAndBlendsFromTheRestPoseAndFreezesAtSpeedZero) {
    animator.SetBool("Move", true);
    RunFrames(15);
    // Fifteen frames are half of the 0.5 second fade, so the leg has made half of the walk's 2
    // units.
    EXPECT_TRUE(IsNear(PosedLeg(), {1, 1, 0}));

    animator.SetSpeed(0);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(PosedLeg(), {1, 1, 0}));

    animator.SetSpeed(1);
    // Damping closes the gap by 1 - exp(-dt / damp). With these values that is exactly one half,
    // so the pace is 0.5 and the leg stands midway between walk at 2 and sprint at 4.
    animator.SetFloat("Pace", 1, 0.2f, 0.2f * std::log(2.0f));
    RunSeconds(2);
    EXPECT_TRUE(IsNear(PosedLeg(), {3, 1, 0}));
    // The clip has run for 2.25 seconds and passed its event at 0.5 and at 1.5. Blending two clips
    // that share the event does not double it.
    EXPECT_EQ(listener.heard, "Step Step ");
}

TEST_F(AnimatorTest, PosesOnlyWhatIsSeenOrExact) {
    animator.SetBool("Move", true);
    RunSeconds(1);
    Animator::WritePoses([](const Transform&) { return false; });
    EXPECT_TRUE(IsNear(leg.localPosition(), {0, 1, 0}));
    Animator::WritePoses([](const Transform&) { return true; });
    EXPECT_TRUE(IsNear(leg.localPosition(), {2, 1, 0}));

    TapSwing();
    RunSeconds(0.3f);
    // The swing is marked "exact", so the arm is posed without any call to write poses.
    EXPECT_TRUE(IsNear(arm.localPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(leg.localPosition(), {2, 1, 0})) << "the upper layer leaves the leg to the lower";
}

TEST_F(AnimatorTest, TriggersLastOneStepAndAreApartFromBoolsOfTheSameName) {
    animator.SetTrigger("Air");
    animator.SetBool("Air", true);
    // Nothing is dead yet, so this trigger passes unused, and the unknown one is ignored.
    animator.SetTrigger("Revive");
    animator.SetTrigger("Unknown");
    RunFrames();
    EXPECT_TRUE(animator.IsIn("leap"));
    RunFrames();
    // The trigger is gone after one step. The bool of the same name remains and now selects the
    // fall.
    EXPECT_TRUE(animator.IsIn("fall"));

    animator.SetTrigger("Die");
    // Taken back before any step has seen it, the trigger has no effect.
    animator.ResetTrigger("Die");
    RunFrames();
    EXPECT_TRUE(animator.IsIn("fall"));

    animator.SetTrigger("Die");
    RunSeconds(1);
    // The trigger lasted one step, but the state stays for good until it is revived.
    EXPECT_TRUE(animator.IsIn("dead"));

    animator.Rebind();
    RunFrames();
    // Rebinding leaves the dead state and clears the parameters too. Were the Air bool still set,
    // this would be the fall.
    EXPECT_TRUE(animator.IsIn("stand"));
    animator.SetInt("Kind", 2);
    RunFrames();
    EXPECT_TRUE(animator.IsIn("fall"));
}

TEST_F(AnimatorTest, ASwingClosesExactlyOnceHoweverItEnds) {
    // The swing is left to finish, cut off by its "unless" condition, rebound, or switched off
    // together with its model.
    const std::function<void()> endings[] = {
        [] {},
        [&] { animator.SetBool("Hurt", true); },
        [&] { animator.Rebind(); },
        [&] { model.SetActive(false).SetActive(true); },
    };
    for (const auto& end : endings) {
        listener.heard.clear();
        animator.SetBool("Hurt", false);
        TapSwing();
        // At this point Open at 0.2 has been heard and Close at 0.5 has not. Close is marked
        // "sure", so it must still come when the swing is cut short, and must not come twice when
        // it is not.
        RunSeconds(0.3f);
        end();
        RunSeconds(1);
        EXPECT_EQ(listener.heard, "Open Close ");
        EXPECT_TRUE(animator.IsIn("free"));
    }
}

TEST_F(AnimatorTest, AHeldSwingRepeatsUntilItsEndEventClearsIt) {
    animator.SetBool("Swing", true);
    int closes = 0;
    // Each event sets the bool anew: Open and the first Close keep it true, the second Close
    // clears it. The count goes up on Close alone, because || skips it for other events. The end
    // event has to arrive before the state decides whether to repeat.
    listener.answer = [&](std::string_view event) { animator.SetBool("Swing", event != "Close" || ++closes < 2); };
    RunSeconds(3);
    EXPECT_EQ(listener.heard, "Open Close Open Close ");
}

TEST_F(AnimatorTest, AListenerMayDestroyTheModel) {
    // The fixture's model refers to a destroyed object after the event, so the check goes through
    // this Ref, which becomes empty.
    const Ref<Object> alive = model;
    listener.answer = [&](std::string_view) { model.DestroyNow(); };
    animator.SetBool("Swing", true);
    // A step of a whole second passes both events of the swing, so the model is destroyed halfway
    // through the step.
    animator.Advance(1);
    RunFrames(2);
    EXPECT_FALSE(alive);
}

// Neither wave nor fly loops: wave holds its end while its condition is true. The lift on the
// upper layer has no condition and turns the arm throughout, whatever the lower layer plays.
constexpr auto FlyingRig = R"({"parts": ["Arm", "Hand"], "clips": {
    "idle": {"tracks": {"Arm.move": [[0, 0, 0, 0]]}},
    "wave": {"length": 0.5, "tracks": {"Arm.move": [[0, 0, 0, 0], [0.5, 0, 2, 0]]}},
    "fly": {"length": 1, "tracks": {"Hand.move": [[0, 0, 0, 0], [1, 0, 1, 0]]}},
    "lift": {"length": 1, "loopFrom": 0, "tracks": {"Arm.turn": [[0, 90, 0, 0]]}}},
  "layers": [
    [{"name": "fly", "when": "Fly", "clip": "fly"}, {"name": "wave", "when": "Wave", "clip": "wave", "fade": 0.5},
     {"name": "idle", "clip": "idle"}],
    [{"name": "lift", "clip": "lift"}]]})";

struct FlyingTest : EngineTest {
    Object& model = NewObject("Player");
    Object& arm = model.AddChild("Arm", {0, 1, 0});
    Object& hand = model.AddChild("Hand", {0.5f, 1, 0});
    Animator& animator = model.Add<Animator>(GraphFrom(FlyingRig));

    // Stops at the first frame at or beyond the given time, so it may overshoot by part of a
    // frame. The limit of 600 frames ends the loop if the state never gets there.
    void RunUntil(float normalizedTime) {
        for (int frame = 0; frame < 600 && animator.NormalizedTime() < normalizedTime; ++frame) RunFrames();
    }
};

TEST_F(FlyingTest, TellsTimeLengthAndFadesAndPlaysAStateByName) {
    animator.SetBool("Wave", true);
    RunSeconds(0.25f);
    EXPECT_TRUE(animator.IsIn("wave"));
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);
    RunSeconds(0.3f);
    EXPECT_FALSE(animator.IsInTransition());
    // By now 0.55 seconds of a 0.5 second clip have passed, which gives 1.1.
    EXPECT_GT(animator.NormalizedTime(), 1) << "a clip that holds its end still counts on";

    animator.SetSpeed(2);
    // The length is in real time: 0.5 seconds at double speed take 0.25, and at speed zero the
    // clip would never end.
    EXPECT_FLOAT_EQ(animator.StateLength(), 0.25f);
    animator.SetSpeed(0);
    EXPECT_EQ(animator.StateLength(), Infinity);
    animator.SetSpeed(1);
    EXPECT_FLOAT_EQ(animator.StateLength(1), 1);

    // An unknown name is refused and leaves the current state alone, whereas a layer that does not
    // exist throws, as the last lines show.
    EXPECT_FALSE(animator.Play("nowhere"));
    EXPECT_TRUE(animator.IsIn("wave"));
    EXPECT_TRUE(animator.Play("fly", 0, 0.25f));
    EXPECT_FALSE(animator.IsInTransition());
    RunSeconds(0.5f);
    EXPECT_TRUE(animator.IsIn("fly")) << "its condition does not hold, but it was asked for";
    // Started at 0.25 without a fade, plus 0.5 seconds of a clip 1 second long.
    EXPECT_NEAR(animator.NormalizedTime(), 0.75f, 1e-4f);
    RunSeconds(0.3f);
    EXPECT_TRUE(animator.IsIn("wave")) << "after one pass the conditions choose again";

    EXPECT_THROW(animator.NormalizedTime(2), Fault);
    EXPECT_THROW(animator.Play("fly", -1), Fault);
}

TEST_F(FlyingTest, ALayerIsLaidOverThoseBelowByItsWeight) {
    const auto armTurn = [&] {
        animator.WritePose();
        // A turned axis is compared rather than the rotation itself, since two opposite
        // quaternions describe the same turn.
        return arm.localRotation() * Axis::Up;
    };
    RunFrames();
    EXPECT_TRUE(IsNear(armTurn(), Euler({90, 0, 0}) * Axis::Up));
    // A new weight shows in the next pose written, with no frame in between. Half the weight gives
    // half of the 90 degrees, and weights above 1 are cut to 1.
    animator.SetLayerWeight(1, 0.5f);
    EXPECT_TRUE(IsNear(armTurn(), Euler({45, 0, 0}) * Axis::Up));
    animator.SetLayerWeight(1, 0);
    EXPECT_TRUE(IsNear(armTurn(), Axis::Up));
    animator.SetLayerWeight(1, 3);
    EXPECT_EQ(animator.LayerWeight(1), 1);
    EXPECT_EQ(animator.LayerWeight(0), 1);
}

// The hook's flight: the hand is brought to the hook point first, and then the whole body.
TEST_F(FlyingTest, AFlightBringsTheHandAndThenTheRootToThePointAsEachWindowCloses) {
    const Vec3 point{3, 4, 10};
    const auto handAt = [&] {
        // The hand's position is current only after the pose has been written.
        animator.WritePose();
        return hand.position();
    };
    animator.Play("fly");
    animator.MatchTarget({.part = hand, .target = point, .from = 0, .to = 0.64f});
    RunUntil(0.32f);
    EXPECT_TRUE(animator.IsMatchingTarget());
    const float halfWay = Distance(handAt(), point);
    // The hand started about 10.7 from the point. Halfway through its window it has to be under
    // three quarters of that, about 8, but still more than 3 away, so it neither waits nor jumps.
    EXPECT_GT(halfWay, 3);
    EXPECT_LT(halfWay, Distance(Vec3{0.5f, 1, 0}, point) * 0.75f);

    RunUntil(0.64f);
    EXPECT_FALSE(animator.IsMatchingTarget());
    EXPECT_TRUE(IsNear(handAt(), point));
    EXPECT_FALSE(IsNear(model.position(), point));

    // The second window opens where the first one closed and now moves the body itself.
    animator.MatchTarget({.part = model, .target = point, .weight = {1, 1, 1}, .from = 0.64f, .to = 0.98f});
    RunUntil(0.8f);
    EXPECT_GT(Distance(model.position(), point), 0.1f);
    RunUntil(0.98f);
    EXPECT_TRUE(IsNear(model.position(), point));

    // Begun in the middle of its window, it spreads the way over what is left of it.
    model.SetPosition({});
    animator.Play("fly", 0, 0.5f);
    animator.MatchTarget({.part = model, .target = point, .from = 0, .to = 1});
    RunUntil(0.75f);
    // Half the clip was left at the start, so the share covered is (time - 0.5) * 2, about one
    // half at 0.75. The real time is used because RunUntil() may overshoot.
    EXPECT_TRUE(IsNear(model.position(), point * (animator.NormalizedTime() - 0.5f) * 2.0f, 0.01f));

    // Cut short, it either makes the rest of the way at once or stays where it is.
    model.SetPosition({});
    animator.Play("fly");
    // The weight of 0 leaves the height alone, so the body ends at {3, 0, 10} and not at the y of
    // 4.
    animator.MatchTarget({.part = model, .target = point, .weight = {1, 0, 1}});
    RunUntil(0.5f);
    animator.InterruptMatchTarget();
    EXPECT_TRUE(IsNear(model.position(), {3, 0, 10}));
    animator.Play("fly");
    animator.MatchTarget({.part = model, .target = {0, 0, 0}});
    RunUntil(0.5f);
    const Vec3 there = model.position();
    animator.InterruptMatchTarget(false);
    // Further frames show that the flight really has ended and no longer pulls at the body.
    RunSeconds(0.2f);
    EXPECT_TRUE(IsNear(model.position(), there));
}

TEST_F(FlyingTest, AFlightMovesTheRootThroughItsControllerSoWallsStopIt) {
    model.Add<CharacterController>();
    // The wall is 1 thick around z = 5, so its near face is at 4.5. The body comes to rest with
    // its centre half a unit before that.
    NewObject("Wall", {0, 0, 5}).Add<BoxCollider>(Vec3{10, 10, 1});
    animator.Play("fly");
    animator.MatchTarget({.part = model, .target = {0, 0, 10}});
    RunUntil(1);
    EXPECT_NEAR(model.position().z, 4, 0.01f) << "against the wall, not through it";
}

/// Turns the arm towards something, after the animator has posed it.
struct ArmTurner : Component {
    Ref<Transform> arm;
    void OnLateUpdate() override { arm->SetLocalRotation(Yaw(30)); }
};

TEST_F(FlyingTest, WhatLateUpdateDoesToAPartIsDrawnOverTheAnimatorsPose) {
    const auto draw = [] { Animator::WritePoses([](const Transform&) { return true; }); };
    model.Add<ArmTurner>().arm = arm;
    animator.SetBool("Fly", true);
    RunSeconds(0.5f);
    draw();
    // The lift layer also turns this arm, yet the late turn must win in every frame. Repeating it
    // shows that drawing neither puts the animator's turn back nor adds the late one up.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        draw();
        EXPECT_TRUE(IsNear(arm.localRotation() * Axis::Forward, Yaw(30) * Axis::Forward));
        const float t = animator.NormalizedTime();
        // Movement between two keys is eased, not linear, and the hand still follows its clip
        // although the arm was changed by hand.
        EXPECT_TRUE(IsNear(hand.localPosition(), {0.5f, 1 + glm::smoothstep(0.0f, 1.0f, t), 0}));
    }
}

TEST(StateGraphTest, RejectsWhatCouldNotPlay) {
    // In order: a layer without an unconditional state to fall back on, a clip that does not
    // exist, a comparison with something that is no number, and a state that should stay to the
    // end but has no clip to give it one.
    for (const auto* layer : {R"([{"name": "a", "when": "X"}])", R"([{"name": "a", "clip": "none"}])",
                              R"([{"name": "a", "when": "X > y"}, {"name": "b"}])",
                              R"([{"name": "a", "when": "X", "stay": "toEnd"}, {"name": "b"}])"}) {
        // Doubled braces are how fmt writes a literal brace, and the single pair takes the layer.
        EXPECT_THROW(GraphFrom(fmt::format(R"({{"parts": [], "clips": {{}}, "layers": [{}]}})", layer)), FatalFault);
    }
}

}  // namespace
}  // namespace Engine
