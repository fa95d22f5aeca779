#include "art/effects/effects.h"
#include "engine/render/line_renderer.h"
#include "modes/shared/guide/arrow_to_target.h"
#include "modes/shared/guide/guide_arrow.h"
#include "tests/support/engine_test.h"

namespace Common {
namespace {

using Guide = EngineTest;

TEST_F(Guide, AnArrowShowsOnceItHasBothEnds) {
    auto& line = NewObject().Add<LineRenderer>();
    auto& arrow = line.object().Add<ArrowToTarget>();
    arrow.arrowHeadPrefab = {"Head", [](Object&) {}};
    arrow.player = NewObject();
    RunFrames(2);
    EXPECT_FALSE(line.IsActiveAndEnabled());
    arrow.target = NewObject("Target", {10, 0, 0});
    RunFrames();
    EXPECT_TRUE(line.IsActiveAndEnabled());
    EXPECT_TRUE(IsNear(line.object().FindChild("Head")->position(), {9, 2, 0}));
}

// However far the target, the arrows along the line keep their size; with the ends together the head stays put.
TEST_F(Guide, AnArrowsPatternKeepsItsSizeAtAnyLength) {
    auto& line = NewObject().Add<LineRenderer>();
    auto& arrow = line.object().Add<ArrowToTarget>();
    arrow.arrowHeadPrefab = {"Head", [](Object&) {}};
    arrow.player = NewObject();
    Object& target = NewObject("Target", {0, 0, 4});
    arrow.target = target;
    for (const float away : {4.0f, 20.0f}) {
        target.SetPosition({0, 0, away});
        RunFrames();
        EXPECT_FLOAT_EQ(line.material().textureScale.x, away * Art::GuideArrowsPerMetre);
    }
    const Vec3 headAt = line.object().FindChild("Head")->position();
    target.SetPosition({});
    RunFrames();
    EXPECT_TRUE(line.IsActiveAndEnabled());
    EXPECT_TRUE(IsNear(line.object().FindChild("Head")->position(), headAt));
}

// The way home of a player who escapes is there only while there is a home to go to; other arrows only lose their line.
TEST_F(Guide, AScrollingArrowMayBeActiveExactlyWhileItHasATarget) {
    auto& arrow = Shared::AddGuide(NewObject());
    arrow.activeWithTarget = true;
    RunFrames();
    EXPECT_FALSE(arrow.object().activeSelf()) << "it starts without one";
    arrow.SetTarget(NewObject("Home", {0, 0, 10}));
    EXPECT_TRUE(arrow.object().activeSelf());
    RunFrames();
    EXPECT_FLOAT_EQ(arrow.line->material().textureScale.x, 10 * Art::GuideArrowsPerMetre);
    arrow.SetTarget({});
    EXPECT_FALSE(arrow.object().activeSelf());

    auto& plain = Shared::AddGuide(NewObject());
    RunFrames();
    plain.SetTarget({});
    EXPECT_TRUE(plain.object().activeSelf());
    EXPECT_TRUE(plain.line->points.empty());
}

}  // namespace
}  // namespace Common
