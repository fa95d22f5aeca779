#include "engine/anim/animator.h"

#include "engine/platform/data.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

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
    return std::make_shared<StateGraph>(StateGraph::Read(file, file.As<ClipSet>()));
}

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

    void TapSwing() {
        animator.SetBool("Swing", true);
        RunFrames();
        animator.SetBool("Swing", false);
    }
};

TEST_F(AnimatorTest, FadesAndBlendsFromTheRestPoseAndFreezesAtSpeedZero) {
    animator.SetBool("Move", true);
    RunFrames(15);
    EXPECT_TRUE(IsNear(PosedLeg(), {1, 1, 0}));

    animator.SetSpeed(0);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(PosedLeg(), {1, 1, 0}));

    animator.SetSpeed(1);
    animator.SetFloat("Pace", 1, 0.2f, 0.2f * std::log(2.0f));
    RunSeconds(2);
    EXPECT_TRUE(IsNear(PosedLeg(), {3, 1, 0}));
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
    EXPECT_TRUE(IsNear(arm.localPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(leg.localPosition(), {2, 1, 0})) << "the upper layer leaves the leg to the lower";
}

TEST_F(AnimatorTest, TriggersLastOneStepAndAreApartFromBoolsOfTheSameName) {
    animator.SetTrigger("Air");
    animator.SetBool("Air", true);
    animator.SetTrigger("Revive");
    animator.SetTrigger("Unknown");
    RunFrames();
    EXPECT_TRUE(animator.IsIn("leap"));
    RunFrames();
    EXPECT_TRUE(animator.IsIn("fall"));

    animator.SetTrigger("Die");
    animator.ResetTrigger("Die");
    RunFrames();
    EXPECT_TRUE(animator.IsIn("fall"));

    animator.SetTrigger("Die");
    RunSeconds(1);
    EXPECT_TRUE(animator.IsIn("dead"));

    animator.Rebind();
    RunFrames();
    EXPECT_TRUE(animator.IsIn("stand"));
    animator.SetInt("Kind", 2);
    RunFrames();
    EXPECT_TRUE(animator.IsIn("fall"));
}

TEST_F(AnimatorTest, ASwingClosesExactlyOnceHoweverItEnds) {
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
    listener.answer = [&](std::string_view event) { animator.SetBool("Swing", event != "Close" || ++closes < 2); };
    RunSeconds(3);
    EXPECT_EQ(listener.heard, "Open Close Open Close ");
}

TEST_F(AnimatorTest, AListenerMayDestroyTheModel) {
    const Ref<Object> alive = model;
    listener.answer = [&](std::string_view) { model.DestroyNow(); };
    animator.SetBool("Swing", true);
    animator.Advance(1);
    RunFrames(2);
    EXPECT_FALSE(alive);
}

TEST(StateGraphTest, RejectsWhatCouldNotPlay) {
    for (const auto* layer : {R"([{"name": "a", "when": "X"}])", R"([{"name": "a", "clip": "none"}])",
                              R"([{"name": "a", "when": "X > y"}, {"name": "b"}])",
                              R"([{"name": "a", "when": "X", "stay": "toEnd"}, {"name": "b"}])"}) {
        EXPECT_THROW(GraphFrom(fmt::format(R"({{"parts": [], "clips": {{}}, "layers": [{}]}})", layer)), FatalFault);
    }
}

}  // namespace
}  // namespace Engine
