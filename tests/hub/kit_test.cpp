/*
 * Checks the hub's shared building blocks: number formats, progress rings, warnings, table lookup,
 * scrolling textures and the layout of labels in the world. Most tests build objects, run engine
 * time and then read the state, with waits picked to fall on either side of the moment something
 * should happen. In the Labels tests the outcome is `giveWay`, where 1 is a label shown in full
 * and 0 one that has gone. A change there takes a moment, hence the half second before most of
 * their expectations.
 */
#include "hub/content/kit.h"

#include "art/layers.h"
#include "art/model/model_builder.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "hub/kit/camera/occluder_fade.h"
#include "hub/kit/decorations.h"
#include "hub/kit/labels.h"
#include "hub/kit/number_format.h"
#include "hub/tables/tables.h"
#include "tests/support/engine_test.h"

namespace Common {
namespace {

using Kit = EngineTest;

TEST(Numbers, ReadableStrings) {
    // The suffix is chosen before rounding, so 999950 reads "1000.0K" and does not move up to M.
    // Below a thousand one decimal is dropped (12.5 gives "13"), but two are kept. A negative
    // count of decimals acts as none, and asking for 7 yields three. After T come letter pairs,
    // each a thousand times the last: "aa" is 1e15 and "az" 1e90, and 1e95 lies past them and
    // falls back to an exponent.
    const std::tuple<double, int, const char*> cases[] = {
        {12.3, 1, "12"},        {12.5, 1, "13"},    {1000, 1, "1.0K"},    {-1234, 1, "-1.2K"},   {1250, 1, "1.3K"},
        {999950, 1, "1000.0K"}, {12.3, 2, "12.30"}, {1234, -1, "1K"},     {1234, 7, "1.234K"},   {1e12, 1, "1.0T"},
        {2e15, 1, "2.0aa"},     {2e90, 1, "2.0az"}, {1e95, 1, "1.0E+95"}, {-1e95, 1, "-1.0E+95"}};
    for (const auto& [number, decimals, text] : cases) EXPECT_EQ(ToReadableString(number, decimals), text);
}

TEST(Numbers, CompactAmounts) {
    // Unlike the strings above, these drop trailing zeros and keep at most two decimals. 999999 is
    // 999.999K, which rounds to "1000K" without changing suffix. Qi is the last suffix, so 1e21
    // counts a thousand of them, and a negative amount is not shortened at all.
    const std::pair<double, const char*> cases[] = {{0, "0"},          {100, "100"},       {1000, "1K"},
                                                    {1500, "1.5K"},    {1234567, "1.23M"}, {999999, "1000K"},
                                                    {2.5e18, "2.5Qi"}, {1e21, "1000Qi"},   {-5000, "-5000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Pavrel::FormatNumber::FormatNumberIntToDouble(number), text);
}

TEST_F(Kit, ARestartedRingFillsFromEmptyAndFiresOnce) {
    auto& sprite = NewObject().Add<WorldSprite>();
    auto& ring = AddProgressRing<Lunvik::ProgressReward>(sprite);
    int fired = 0;
    ring.action.Add(&owner, [&] { ++fired; });
    ring.StartFill();
    RunSeconds(0.5f);
    // Starting again must drop the first fill. At the next check 1.2 seconds have passed since the
    // first start but only 0.7 since this one, so a fill that had gone on from the first would be
    // that much further along.
    ring.StartFill();
    RunSeconds(0.7f);
    EXPECT_EQ(fired, 0);
    RunSeconds(1);
    EXPECT_EQ(fired, 1);

    ring.StartFill();
    RunSeconds(0.5f);
    ring.StopFillAsync();
    RunSeconds(1);
    EXPECT_EQ(fired, 1);
    // Stopping puts the whole circle back; the arc does not stay where the broken-off fill had got
    // to.
    EXPECT_EQ(sprite.material().arc, 360);
}

TEST_F(Kit, ATickedRingStaysFullUntilItIsReset) {
    auto& ring = AddProgressRing<Vannoch::ProgressReward>(NewObject().Add<WorldSprite>());
    int fired = 0;
    ring.action.Add(&owner, [&] { ++fired; });
    ring.isFill = true;
    RunSeconds(0.9f);
    EXPECT_EQ(fired, 0);
    RunSeconds(1);
    // The ring kept its full state after firing, so one more tick fires it at once. Had firing
    // emptied it, the count would still be 1 here, because a fill takes longer than the 0.9
    // seconds checked above.
    ring.isFill = true;
    RunFrames();
    EXPECT_EQ(fired, 2);
}

TEST_F(Kit, ATimedWarningIgnoresAnotherButYieldsToAnOpenEndedOne) {
    auto& panel = WarningPanelTemplate().Instantiate();
    panel.ShowWarning("first");
    RunSeconds(1);
    // The second call is dropped entirely: it changes neither the text nor the end. The panel is
    // gone 2.3 seconds after the first call, which is only 1.3 after this one.
    panel.ShowWarning("second");
    EXPECT_EQ(panel.warningText->text(), "first");
    RunSeconds(1.3f);
    EXPECT_FALSE(panel.IsVisible());

    panel.ShowWarning("third");
    // The open-ended warning takes the panel from the timed one, whose end must then no longer
    // hide it. The 5.1 seconds are well past the length of a timed warning.
    panel.ShowWarningUntilHide("chase");
    RunSeconds(5.1f);
    EXPECT_TRUE(panel.IsVisible());
    panel.HideWarningUntilHide();
    EXPECT_FALSE(panel.IsVisible());
    // Hiding leaves the alpha at full, so no value from the middle of a fade stays behind on the
    // panel.
    EXPECT_EQ(panel.canvasGroup->alpha(), 1);
}

TEST_F(Kit, ATimedWarningCanTakeOverOneThatBlinks) {
    auto& panel = WarningPanelTemplate().Instantiate();
    panel.newerReplaces = true;
    panel.ShowWarning("first");
    RunSeconds(0.5f);
    panel.ShowWarning("second");
    EXPECT_EQ(panel.warningText->text(), "second");
    EXPECT_GT(panel.canvasGroup->alpha(), 0.9f);  // from full again, a frame's fade in
    // The second warning has its own full length: it still stands 1.8 seconds after its call and
    // is gone by 2.2.
    RunSeconds(1.8f);                             // the first would have ended by now
    EXPECT_TRUE(panel.IsVisible());
    RunSeconds(0.4f);
    EXPECT_FALSE(panel.IsVisible());
}

namespace Steps {
struct RawStep {
    int Level = 0;
    int Price = 0;
};
// The base gets the table's own type, the type of its rows and the member that is their key;
// `Rows` tells it which vector holds them.
struct RawStepData : RawTable<RawStepData, RawStep, &RawStep::Level> {
    std::vector<RawStep> rawSteps;
    static constexpr auto Rows = &RawStepData::rawSteps;
};
// Has to stay in the namespace of RawStepData: the call is found through its argument, since the
// namespace of a template argument is searched as well. Level 2 is there twice on purpose.
RawStepData LoadTable(TableOf<RawStepData>) {
    return {.rawSteps = {{1, 10}, {2, 20}, {2, 99}}};
}
}  // namespace Steps

TEST(RawTables, FindTheFirstRowOfAKeyAndLoadThroughTheirOwnLoader) {
    const auto table = Steps::RawStepData::Load();
    ASSERT_EQ(table.rawSteps.size(), 3u);
    EXPECT_EQ(table.Find(2)->Price, 20);
    EXPECT_EQ(table.Find(3), nullptr);
    // A table without rows answers null, just as a missing key does.
    EXPECT_EQ(Steps::RawStepData{}.Find(1), nullptr);
}

TEST_F(Kit, ScrollersMoveTheirTexturesAtTheirSpeeds) {
    auto& belt = NewObject().Add<RunMachine>();
    belt._renderer = NewObject().Add<MeshRenderer>();
    auto& line = NewObject().Add<OfferMaterial>();
    line.lineRenderer = NewObject().Add<LineRenderer>();
    line.offset = {2, 0, 0};
    auto& letters = NewObject().Add<ScrolTextMesh>();
    letters.txPro = NewObject().Add<WorldText>();
    RunSeconds(2);
    // Two seconds at the default speeds: the belt moves 1.5 a second and reaches 3, the line's
    // offset of 2 a second reaches 4, and the letters go 0.1 a second backwards. The tolerances
    // leave room for a frame more or less.
    EXPECT_NEAR(belt._renderer->material().textureOffset.y, 3, 0.1f);
    EXPECT_NEAR(line.lineRenderer->material().textureOffset.x, 4, 0.1f);
    EXPECT_NEAR(letters.txPro->face.offset, -0.2f, 0.01f);
}

TEST_F(Kit, AColourCycleWrapsAndMayBeEmpty) {
    // This one has neither colours nor anything to paint, and only has to survive the frames that
    // follow.
    NewObject().Add<EffectCanh>();
    auto& cycle = NewObject().Add<EffectCanh>();
    cycle.mat = NewObject().Add<WorldSprite>();
    cycle.colors = {Colors::Red, Colors::Blue};
    RunSeconds(0.9f);
    // The cycle has to go from its last colour back to its first; one that stopped at the end of
    // the list would be blue.
    EXPECT_GT(cycle.mat->color().r, 0.95f);
    EXPECT_LT(cycle.mat->color().b, 0.05f);
}

// The camera stands at z -10 and looks along +z, so a label with a smaller z is nearer, and one at
// z 0 is 10 units deep. The layout is a component in the scene; without it nothing would move
// `giveWay`.
class Labels : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NewObject("Camera", {0, 0, -10}).Add<Camera>();
        NewObject("Layout").Add<LabelLayout>();
    }

    // `position` is in world space even under a parent. The child gets the plain difference, which
    // holds as long as the parent is neither turned nor scaled.
    static WorldText& Label(std::string_view text, Vec3 position, Object* under = nullptr) {
        Object& holder = under ? under->AddChild("Label", position - under->position()) : NewObject("Label", position);
        return holder.Add<WorldText>(text);
    }
};

// A sign that finds its own player looks a frame after its start, and again while it has none; its text shows only
// near that player, and it keeps turning with the camera meanwhile.
TEST_F(Labels, ASignFindsItsPlayerAndHidesItsTextFromAfar) {
    Ref<Transform> body;
    auto& sign = NewObject("Sign", {0, 0, 0}).Add<CameraFoward>();
    WorldText& text = Label("HOME", {0, 1, 0}, &sign.object());
    sign.txtInfo = text;
    sign.hidesFar = true;
    int asked = 0;
    // `body` is captured by reference, so the player assigned further down is found by the next
    // search without setting the callback again.
    sign.findPlayer = [&] {
        ++asked;
        return body;
    };
    RunFrames();
    EXPECT_EQ(asked, 0);
    RunFrames(2);
    EXPECT_GT(asked, 0);
    // While no player is known the text stays on, though the sign is set to hide from afar.
    EXPECT_TRUE(text.enabled());
    Camera::Main()->transform().SetRotation(Yaw(30));
    body = NewObject("Player", {0, 0, 80});
    RunFrames();
    EXPECT_EQ(sign.player.Get(), body.Get());
    // Hidden at 80 units and shown again at 60, so the limit lies between the two.
    EXPECT_FALSE(text.enabled());
    EXPECT_TRUE(IsNear(sign.transform().forward(), Camera::Main()->transform().forward(), 0.01f));
    body->SetPosition({0, 0, 60});
    RunFrames();
    EXPECT_TRUE(text.enabled());
}

TEST_F(Labels, AFartherLabelGivesWayToANearerOneAndComesBackWhenTheWayIsClear) {
    // `near` and `far` lie on the camera's axis and so cover the same spot on the screen; `aside`
    // is as deep as `far` but has room of its own.
    WorldText& near = Label("Tim Cheese", {0, 0, 0});
    WorldText& far = Label("Svinina", {0, 0, 10});
    WorldText& aside = Label("Lirili", {6, 0, 10});
    RunSeconds(0.5f);
    EXPECT_EQ(near.giveWay, 1);
    EXPECT_EQ(far.giveWay, 0);
    EXPECT_EQ(aside.giveWay, 1);

    near.transform().SetPosition({-6, 0, 0});
    RunSeconds(0.1f);
    EXPECT_GT(far.giveWay, 0) << "it comes back over a moment";
    EXPECT_LT(far.giveWay, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(far.giveWay, 1);

    near.transform().SetPosition({0, 0, 0});
    near.SetAlpha(0);  // faded out of the camera's way
    RunSeconds(0.5f);
    EXPECT_EQ(far.giveWay, 1) << "what is not drawn takes no room";
}

TEST_F(Labels, AFavouredLabelGoesFirstAndTheLinesOfOneSignKeepTogether) {
    WorldText& near = Label("JellyJo", {0, 0, 0});
    WorldText& taken = Label("Svinina", {0, 0, 5});
    // Without the favour the label at z 5 would lose to the one at z 0, as it does once the favour
    // is withdrawn below.
    LabelLayout::Favour(taken, true);
    Object& sign = NewObject("Sign", {5, 0, 0});
    // Title and line are only 0.3 apart, close enough to crowd each other, but they hang under one
    // object and so do not compete.
    WorldText& title = Label("RIDE THE BOX", {5, 0.3f, 0}, &sign);
    WorldText& line = Label("Get caught, win a zibbit!", {5, 0, 0}, &sign);
    RunSeconds(0.5f);
    EXPECT_EQ(taken.giveWay, 1);
    EXPECT_EQ(near.giveWay, 0);
    EXPECT_EQ(title.giveWay, 1);
    EXPECT_EQ(line.giveWay, 1);

    LabelLayout::Favour(taken, false);
    RunSeconds(0.5f);
    EXPECT_EQ(near.giveWay, 1);
    EXPECT_EQ(taken.giveWay, 0);
}

TEST_F(Labels, LabelsGiveWayToTheHudAndFadeWithDistance) {
    Object& hud = NewObject("Hud").Add<Canvas>().object();
    AddWidget<Image>(hud, "Jump", Place::Center({0, 0}, {200, 200})).object().Add<Button>();
    AddWidget<Joystick>(hud, "Stick", Place::Center({-600, 0}, {300, 300}));
    WorldText& under = Label("PandaPaz", {0, 0, 0});
    WorldText& underTheStick = Label("DoodleKid", {-6.4f, 0, 0});
    WorldText& farOff = Label("TacoTheo", {-20, 0, 40});
    // The label is about 53.9 units from the camera (20 to the side, 50 deep), so with a limit of
    // 60 it is partly faded and not yet gone.
    farOff.cullDistance = 60;
    // A name that a turner keeps square to the view goes as a billboard does; a sign that stands still stays.
    WorldText& turned = Label("MossyMo", {-6.4f, -0.5f, 0});
    turned.billboard = false;
    turned.object().Add<CameraFoward>();
    WorldText& standing = Label("FINISH", {-6.4f, 0.5f, 0});
    standing.billboard = false;
    // Unless it is made to give way, as a banner seen from below is.
    WorldText& banner = Label("THE TOP!", {0, 0.3f, 0.5f});
    banner.billboard = false;
    LabelLayout::GivesWay(banner);
    RunSeconds(0.5f);
    EXPECT_EQ(under.giveWay, 0);
    EXPECT_EQ(underTheStick.giveWay, 0);
    EXPECT_EQ(turned.giveWay, 0);
    EXPECT_EQ(standing.giveWay, 1);
    EXPECT_EQ(banner.giveWay, 0);
    EXPECT_GT(farOff.giveWay, 0.3f);
    EXPECT_LT(farOff.giveWay, 0.9f);
}

TEST_F(Labels, LabelsGiveWayToTheHudsTextsAndToTheScreensEdge) {
    Object& hud = NewObject("Hud").Add<Canvas>().object();
    Text& gold = AddWidget<Text>(hud, "Gold", Place::Center({0, 0}, {300, 60}));
    gold.SetText("1.2K");
    Text& empty = AddWidget<Text>(hud, "Nothing yet", Place::Center({-400, 0}, {300, 60}));
    // A button's text lies within the button, which hides a label anywhere over it.
    Image& button = AddWidget<Image>(hud, "Go", Place::Center({400, 0}, {240, 240}));
    button.object().Add<Button>();
    AddWidget<Text>(button.object(), "Go", Place::Center({0, 0}, {80, 40})).SetText("GO");
    // The widgets need a frame to be laid out before their screen areas are read.
    RunFrames();
    const Camera& camera = *Camera::Main();
    const auto at = [&](Vec2 pixel) { return camera.ScreenToWorldPoint(Vec3(pixel, 10)); };
    const auto under = [&](const Text& text) { return at(Rect::Of(text.object()).ScreenArea().center()); };
    const Area buttonArea = Rect::Of(button.object()).ScreenArea();
    // A point halfway across the button and a tenth of the way up, well clear of the caption,
    // which is 40 high in the middle of 240. So it is the button's own area that hides this label.
    WorldText& underTheButtonsFoot = Label("Pa", at(buttonArea.Part({{0.5f, 0.1f}, {0.5f, 0.1f}}).min));
    WorldText& underTheGold = Label("MangoRush", under(gold));
    WorldText& underAnEmptyText = Label("Pa", under(empty));
    // Centred on the right edge of the view, so that half of it is cut off.
    WorldText& atTheEdge = Label("OPEN FLOOR 2", camera.ViewportToWorldPoint({1, 0.2f, 10}));
    WorldText& inside = Label("OPEN FLOOR 2", camera.ViewportToWorldPoint({0.7f, 0.2f, 10}));
    RunSeconds(0.5f);
    EXPECT_EQ(underTheGold.giveWay, 0);
    EXPECT_EQ(underAnEmptyText.giveWay, 1) << "a text with nothing to show hides nothing";
    EXPECT_EQ(underTheButtonsFoot.giveWay, 0);
    EXPECT_EQ(atTheEdge.giveWay, 0) << "cut by the edge, it goes whole";
    EXPECT_EQ(inside.giveWay, 1);
}

// The lettering of an arch, made to give way, seen square on from the start of a walk: it goes where a real part of it
// lies under a button, and stands where it is read, though a button's caption ends a few pixels from its last letter,
// a name passes in front of it or the screen's edge cuts it as the player walks up.
TEST_F(Labels, AStillSignGivesWayOnlyToAButtonThatLiesOverItsLetters) {
    Object& hud = NewObject("Hud").Add<Canvas>().object();
    Image& button = AddWidget<Image>(hud, "Skins", Place::Center({0, 0}, {200, 200}));
    button.object().Add<Button>();
    RunFrames();
    const Camera& camera = *Camera::Main();
    const Area buttonArea = Rect::Of(button.object()).ScreenArea();
    WorldText& arch = Label("SLEEPY MEADOW", {});
    arch.billboard = false;
    LabelLayout::GivesWay(arch);
    // Its letters' area on the screen, as the player sees it.
    const auto seen = [&] {
        const auto [low, high] = arch.Bounds();
        const Transform& where = arch.transform();
        // Starts inside out, so the first corner sets both ends.
        Area area{Vec2(Infinity), Vec2(-Infinity)};
        for (const Vec2& corner : {low, high}) {
            const Vec3 pixel =
                camera.WorldToScreenPoint(where.position() + where.right() * corner.x + where.up() * corner.y);
            area.min = glm::min(area.min, Vec2(pixel));
            area.max = glm::max(area.max, Vec2(pixel));
        }
        return area;
    };
    // Puts its right end that many pixels right of the button's left edge, level with the button.
    const auto endAt = [&](float pixels) {
        const Vec2 middle = buttonArea.center();
        arch.transform().SetPosition(camera.ScreenToWorldPoint(Vec3(middle, 10)));
        // The sign faces the camera at a fixed depth, so a shift in pixels moves its end by just
        // as much. With the button's left edge at 500 and the sign's end measured at 800, `pixels`
        // of -3 gives -303 and puts the end at 497.
        const Vec2 by{buttonArea.min.x + pixels - seen().max.x, 0};
        arch.transform().SetPosition(camera.ScreenToWorldPoint(Vec3(middle + by, 10)));
        RunSeconds(0.5f);
    };
    const float width = seen().size().x;

    endAt(-3);
    EXPECT_EQ(arch.giveWay, 1) << "only the room kept round it meets the button";
    // These steps build on one another and cannot be reordered. Once a fifth under the button has
    // hidden the arch, 4% is still enough to keep it hidden, and only at 2% does it return.
    endAt(width / 5);
    EXPECT_EQ(arch.giveWay, 0) << "a fifth of it lies under the button";
    endAt(width / 25);
    EXPECT_EQ(arch.giveWay, 0) << "a camera that sways back a little does not bring it back";
    endAt(width / 50);
    EXPECT_EQ(arch.giveWay, 1) << "the tip of its last letter is no reason to hide the rest";

    arch.transform().SetPosition(camera.ViewportToWorldPoint({0.5f, 0.8f, 10}));
    WorldText& name = Label("WaffleWes", camera.ViewportToWorldPoint({0.5f, 0.8f, 6}));
    RunSeconds(0.5f);
    EXPECT_EQ(arch.giveWay, 1) << "a name that passes in front of it moves on";
    EXPECT_EQ(name.giveWay, 1);
    // Takes the name away, so that the screen's edge is the only thing left that could hide the
    // arch.
    name.object().SetActive(false);
    arch.transform().SetPosition(camera.ViewportToWorldPoint({0.02f, 0.8f, 10}));
    RunSeconds(0.5f);
    EXPECT_EQ(arch.giveWay, 1) << "cut by the screen's edge, it is still the arch the player walks under";
}

TEST_F(Labels, ALabelBehindTheLevelIsHiddenButNotOneBehindSomethingThatMoves) {
    WorldText& behindAWall = Label("LOCK", {0, 0, 0});
    WorldText& behindACrate = Label("Svinina", {6, 0, 0});
    WorldText& inItsStand = Label("DROP", {-6, 0, 0});
    // The collider is a whole box, but the mesh is a single triangle on its near face: the block
    // only needs something drawn, with an alpha that can be set.
    const auto solid = [](const std::string& name, Vec3 at, Vec3 size, float alpha = 1) -> Object& {
        Object& block = NewObject(name, at);
        block.Add<BoxCollider>(size);
        const Vec3 h = size / 2.0f;
        block.Add<MeshRenderer>(MakeMesh({{{{-h.x, -h.y, -h.z}}, {{h.x, h.y, -h.z}}, {{-h.x, h.y, -h.z}}}, {0, 1, 2}}))
            .SetAlpha(alpha);
        return block;
    };
    solid("Wall", {0, 0, -5}, {3, 3, 0.2f});
    // The body is what marks the crate as something that moves; gravity is off so that it stays at
    // its place.
    solid("Crate", {6, 0, -5}, {3, 3, 0.2f}).Add<Body>().useGravity = false;
    solid("Barrier", {3.5f, 0, -1}, {1.5f, 3, 0.2f}, 0.45f);                   // a field of light, seen through
    NewObject("Fence", {-3.5f, 0, -1}).Add<BoxCollider>(Vec3{1.5f, 3, 0.2f});  // undrawn
    solid("Stand", {-6, 0, 0}, {2, 2, 2});
    solid("Doorway", {0, 0, -10}, {2, 2, 2});  // the camera has backed into it
    WorldText& behindTheBarrier = Label("Locked: 5", {3.5f, 0, 0});
    WorldText& behindTheFence = Label("Timer", {-3.5f, 0, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(behindAWall.giveWay, 0);
    EXPECT_EQ(behindACrate.giveWay, 1);
    EXPECT_EQ(inItsStand.giveWay, 1);
    EXPECT_EQ(behindTheBarrier.giveWay, 1);
    EXPECT_EQ(behindTheFence.giveWay, 1);

    // The wall is at z -5, so z -7 lies between it and the camera.
    behindAWall.transform().SetPosition({0, 0, -7});
    RunSeconds(0.5f);
    EXPECT_EQ(behindAWall.giveWay, 1) << "back in sight once in front of the wall";
}

}  // namespace
}  // namespace Common
