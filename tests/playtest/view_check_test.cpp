#include <gtest/gtest.h>

#include "art/level/hiding_place.h"
#include "art/model/model_builder.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"
#include "tests/sandbox/sandbox.h"
#include "tools/playtest/command.h"
#include "tools/playtest/lookup.h"

namespace Playtest {
namespace {

/// The sandbox's walker at the start, seen from its camera, with whatever a case puts into the view.
class ViewCheck : public testing::Test {
protected:
    void SetUp() override {
        Run("launch");
        Run("wait 0.5");
        const Answer clear = Run("view");
        ASSERT_EQ(clear["ok"], true) << clear;
        ASSERT_GT(clear["figure"].get<float>(), 0.95f) << clear;
        ASSERT_EQ(clear["near"], 0) << clear;
    }

    Answer Run(std::string_view line) { return *Execute(session, line); }

    Camera& camera() { return *Camera::Main(); }
    Object& player() { return *Scenes::FindWithTag("Player"); }

    /// A point that the camera shows at that share of the screen's width and height (from the bottom left), that many
    /// metres ahead.
    Vec3 Seen(Vec2 share, float metres) {
        const ViewRay ray = camera().ScreenPointToRay(share * Vec2(Screen::Size()));
        return ray.origin + ray.direction * metres;
    }

    /// A block facing the camera, so that its sides are as given across the view.
    Object& AddBlock(std::string name, Vec3 center, Vec3 size, float alpha = 1) {
        Object& block = Scenes::Current().Add(std::move(name), center, camera().transform().rotation());
        const auto mesh = Art::ModelBuilder().Add(Art::Shapes::Box(size), {.color = Colors::White}).BuildMesh();
        block.Add<MeshRenderer>(mesh).SetAlpha(alpha);
        return block;
    }

    WorldText& AddText(std::string text, Vec3 at) { return Scenes::Current().Add("Text", at).Add<WorldText>(text); }

    float DistanceToPlayer() { return Distance(camera().transform().position(), player().position()); }

    Session session{{.seed = 1, .screenSize = {640, 360}, .launch = Sandbox::Launch}};
};

TEST_F(ViewCheck, AWallByTheCameraFillsTheView) {
    AddBlock("Wall", Seen({0.5f, 0.5f}, 1.5f), {2, 2, 0.2f});
    const Answer answer = Run("view");
    EXPECT_GT(answer["near"].get<float>(), 0.25f) << answer;
    EXPECT_EQ(Run("expect view-seen")["ok"], false);
}

TEST_F(ViewCheck, ABoxHidesHalfTheCharacterUnlessItIsFaded) {
    // Between the camera and the player, over the lower half of the figure and no higher.
    const Vec3 middle = player().position() + Axis::Up;
    const Vec3 eye = camera().transform().position();
    const Vec3 front = eye + (middle - eye) * 0.6f;
    Object& box = AddBlock("Box", front - Axis::Up * 1.5f, {3, 3, 0.5f});
    const Answer hidden = Run("view");
    EXPECT_LT(hidden["figure"].get<float>(), 2.0f / 3) << hidden;
    EXPECT_GT(hidden["figure"].get<float>(), 0.1f) << hidden;
    const std::string error = Run("expect view-seen").value("error", "");
    EXPECT_NE(error.find("of the player's figure shows"), std::string::npos) << error;

    box.Get<MeshRenderer>().SetAlpha(0.3f);
    EXPECT_GT(Run("view")["figure"].get<float>(), 0.95f);
}

TEST_F(ViewCheck, ASolidBoxWithAClearPictureHidesWhatABlendedOneLetsThrough) {
    // The frame draws a solid model's picture whole, clear parts and all, and blends only a model that blends.
    const Vec3 eye = camera().transform().position();
    const Vec3 middle = player().position() + Axis::Up;
    Object& box = AddBlock("Box", eye + (middle - eye) * 0.6f, {3, 3, 0.5f});
    box.Get<MeshRenderer>().EditMaterial().texture = MakeTexture(2, 2, {}, std::vector<std::uint8_t>(16, 0));
    const Answer solid = Run("view");
    EXPECT_LT(solid["figure"].get<float>(), 0.1f) << solid;
    box.Get<MeshRenderer>().EditMaterial().blend = Blend::Alpha;
    const Answer blended = Run("view");
    EXPECT_GT(blended["figure"].get<float>(), 0.95f) << blended;
}

TEST_F(ViewCheck, AFarSignBeforeFartherScenery) {
    // Looking up over the ground at a wall 40 m off, with a sign 30 m off before it, under the stick.
    camera().transform().SetRotation(camera().transform().rotation() * AngleAxis(-35, Axis::Right));
    AddBlock("Wall", Seen({0.5f, 0.5f}, 40), {200, 200, 1});
    WorldText& sign = AddText("0/1", Seen({0.13f, 0.23f}, 30));
    sign.billboard = false;
    sign.transform().SetRotation(camera().transform().rotation());
    const Answer answer = Run("view");
    EXPECT_EQ(answer["covered_by"], "the stick") << answer;
}

TEST_F(ViewCheck, AFigureHalfOutPastTheEdgeOfThePicture) {
    // Turned until the middle of the player stands on the left edge of the screen.
    const Vec3 middle = player().position() + Axis::Up;
    const Quat ahead = camera().transform().rotation();
    for (float angle = 0; angle < 90 && camera().WorldToScreenPoint(middle).x > 0; angle += 0.25f)
        camera().transform().SetRotation(ahead * AngleAxis(angle, Axis::Up));
    const Answer edge = Run("view");
    EXPECT_LT(edge["figure"].get<float>(), 0.6f) << edge;
    EXPECT_GT(edge["figure"].get<float>(), 0.3f) << edge;
}

TEST_F(ViewCheck, AFigureLeftOutOfTheCamerasLayersIsNoViewLostButOneTurnedAwayFromIs) {
    // Looking out of the player's eyes: the camera leaves the player's own layer out of its picture.
    const int own = player().FindInChildren<MeshRenderer>()->object().layer();
    camera().layers = ~LayerMask::Of(own);
    EXPECT_EQ(Run("view")["figure"].get<float>(), 1.0f);
    EXPECT_EQ(Run("expect view-seen")["ok"], true);

    camera().layers = LayerMask{};
    camera().transform().SetRotation(camera().transform().rotation() * AngleAxis(180, Axis::Up));
    EXPECT_EQ(Run("view")["figure"].get<float>(), 0.0f);
}

TEST_F(ViewCheck, AHidingPlaceHidesNothingOfThePlayerButWhatElseStandsInTheWayDoes) {
    // A pit's near wall between the camera and the player, over the lower half of the figure: merged with the rest
    // of the level and marked itself, or standing alone under a marked place.
    const Vec3 eye = camera().transform().position();
    const Vec3 middle = player().position() + Axis::Up;
    const Vec3 front = eye + (middle - eye) * 0.6f - Axis::Up * 1.5f;
    for (const bool merged : {true, false}) {
        Object& wall = AddBlock("Wall", front, {3, 3, 0.5f});
        wall.Get<MeshRenderer>().isStatic = merged;
        const Answer unmarked = Run("view");
        EXPECT_LT(unmarked["figure"].get<float>(), 2.0f / 3) << unmarked << merged;

        Object& place = merged ? wall : Scenes::Current().Add("Pit");
        if (!merged) wall.SetParent(Ref<Transform>(place));
        place.Add<Art::Level::HidingPlace>();
        const Answer marked = Run("view");
        EXPECT_GT(marked["figure"].get<float>(), 0.95f) << marked << merged;
        EXPECT_EQ(Run("expect view-seen")["ok"], true) << merged;

        // A rival at the pit's edge, nearer the camera, hides the player as it would anywhere.
        Object& rival = AddBlock("Rival", eye + (front - eye) * 0.8f, {2.4f, 2.4f, 0.4f});
        const Answer behindRival = Run("view");
        EXPECT_LT(behindRival["figure"].get<float>(), 2.0f / 3) << behindRival << merged;
        rival.SetActive(false);
        place.SetActive(false);
    }
}

TEST_F(ViewCheck, ALabelAcrossThePlayerButNotOneAboveIt) {
    const Vec3 chest = player().position() + Axis::Up * 1.0f;
    const Vec3 toEye = Normalized(camera().transform().position() - chest);
    WorldText& label = AddText("Pet", chest + toEye * 0.8f);
    EXPECT_EQ(Run("view")["label"], "Pet");
    label.transform().SetPosition(player().position() + Axis::Up * 3.2f);
    EXPECT_EQ(Run("view")["label"], nullptr);
    // One behind the player is hidden where the figure is.
    label.transform().SetPosition(chest - toEye * 2.0f);
    EXPECT_EQ(Run("view")["label"], nullptr);
}

TEST_F(ViewCheck, ASignUnderTheStickOrAButton) {
    const float away = DistanceToPlayer();
    // A sign that stands square to the view, as one over an arch does, and so does not fade as it comes near.
    WorldText& sign = AddText("0/1", Seen({0.5f, 0.8f}, away));
    sign.billboard = false;
    sign.transform().SetRotation(camera().transform().rotation());
    EXPECT_EQ(Run("view")["covered"], nullptr);
    // The stick rests in the bottom left corner and the jump button in the bottom right one, over the ground near
    // the player: nearer than the ground there, the sign is not hidden by it.
    sign.transform().SetPosition(Seen({0.13f, 0.23f}, away));
    const Answer underStick = Run("view");
    EXPECT_EQ(underStick["covered"], "0/1") << underStick;
    EXPECT_EQ(underStick["covered_by"], "the stick") << underStick;
    sign.transform().SetPosition(Seen({0.88f, 0.22f}, away / 2));
    const Answer underButton = Run("view");
    EXPECT_EQ(underButton["covered_by"], "Jump") << underButton;
    // Faded out of the way, it is not there to be read.
    sign.SetAlpha(0.2f);
    EXPECT_EQ(Run("view")["covered"], nullptr);
    // Faded part way at the far end of its range, it is still read, and covered.
    sign.SetAlpha(1);
    sign.giveWay = 0.85f;
    EXPECT_EQ(Run("view")["covered_by"], "Jump");
    // Not so one that the labels' layout has begun to take out of the controls' way, though it still shows most of
    // itself.
    sign.giveWay = 1;
    sign.billboard = true;
    Scenes::Current().Add("Layout").Add<Common::LabelLayout>();
    Run("wait 0.04");
    ASSERT_GT(sign.giveWay, 0.6f);
    EXPECT_EQ(Run("view")["covered"], nullptr);
    sign.billboard = false;
    Run("wait 0.5");
    EXPECT_EQ(sign.giveWay, 1) << "it stands still, as it did before";
    // Nor is a name that a character carries: it moves on.
    sign.transform().SetPosition(Seen({0.13f, 0.23f}, away));
    ASSERT_EQ(Run("view")["covered_by"], "the stick");
    sign.object().SetParent(Ref<Transform>(player()));
    EXPECT_EQ(Run("view")["covered"], nullptr);
}

TEST_F(ViewCheck, AViewLostForASecondFailsTheCommandThatRuns) {
    ASSERT_EQ(Run("view on")["ok"], true);
    Object& wall = AddBlock("Wall", Seen({0.5f, 0.5f}, 1.5f), {2, 2, 0.2f});
    // Lost for a moment only.
    EXPECT_EQ(Run("wait 0.6")["ok"], true);
    wall.SetActive(false);
    EXPECT_EQ(Run("wait 2")["ok"], true);
    wall.SetActive(true);
    const Answer failed = Run("wait 3");
    const std::string error = failed.value("error", "");
    EXPECT_NE(error.find("lost for 1.0 s"), std::string::npos) << failed;
    EXPECT_NE(error.find("within 2 m of the camera takes"), std::string::npos) << failed;
    EXPECT_EQ(Run("view off")["ok"], true);
    EXPECT_EQ(Run("wait 2")["ok"], true);
}

}  // namespace
}  // namespace Playtest
