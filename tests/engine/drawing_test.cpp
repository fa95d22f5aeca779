/*
 * Draws small scenes into an offscreen window and checks the colours of single points, or the
 * numbers of draw calls and triangles. The fixture sets up a camera, a plain sky and unlit
 * squares, so that a point on the screen has a colour known beforehand. Tests change objects,
 * materials or the environment between draws, and each new draw must show the change even where
 * meshes were merged or sent earlier. Counts are compared with a draw made before the change, so
 * that what the empty scene costs drops out. At the end come the overlay's textures and the
 * portraits, which are painted over several frames.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paint_ahead.h"
#include "engine/render/particle_system.h"
#include "engine/render/portrait.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_sprite.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

// The view is 10 units wide at z = 0, so a unit there covers 10 pixels.
constexpr int Pixels = 100;
constexpr Color Sky = Colors::Blue;

/// A square of side 2 that faces -Z.
void AddSquare(MeshData& data, std::uint8_t part = 0) {
    // Indices count from the start of the whole mesh, so a square added later must be offset by
    // the vertices already there: the second one starts at 4.
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        data.vertices.push_back({.position = {corner, 0}, .normal = Axis::Back, .part = part});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
}

SharedMesh Squares(int parts = 1) {
    MeshData data;
    // The squares coincide and differ only in their part number, which lets a model place each of
    // them by a different object. Each adds two triangles.
    for (int part = 0; part < parts; ++part) AddSquare(data, part);
    return MakeMesh(std::move(data));
}

// The window is a base class, listed first, so that it exists before the fixture's other base and
// before the renderer, and goes after them. As a member beside the renderer it would be built
// later than EngineTest.
struct HasWindow {
    Window window{{.size = {Pixels, Pixels}, .offscreen = true}};
};

/// The camera sees the plane z = 0 from -5 to 5 each way, against a plain sky.
class DrawingTest : HasWindow, public EngineTest {
protected:
    DrawingTest() {
        Screen::SetSize(Pixels, Pixels);
        // With a field of view of 90 degrees the half height of the view equals the distance: 5 at
        // z = 0, but only 2 at z = -3. Things nearer the camera therefore look larger than their
        // size at z = 0.
        NewObject("Camera", {0, 0, -5}).Add<Camera>().fieldOfView = 90;
        environment = NewObject().Add<Environment>(
            Atmosphere{.skyTop = Sky, .horizon = Sky, .skyBottom = Sky, .clouds = 0, .shadowDistance = 0});
    }

    // Takes whatever mesh the member square holds at the moment. Tests assign Squares() to it
    // first when they want a mesh of its own for the next object, and leave it alone when they
    // want copies of one mesh.
    MeshRenderer& NewSquare(Vec3 position, Color color) {
        return NewObject("Square", position).Add<MeshRenderer>(square, Material{.color = color, .unlit = true});
    }

    Vec3 ColorAt(Vec2 point) {
        // Rows of the picture run downwards, so y is turned over. Point (3, 3) becomes (0.8, 0.2)
        // and then pixel (80, 20), whose bytes start at (20 * 100 + 80) * 4 = 8320. The point has
        // to lie inside the view, since x = 5 would already give pixel 100.
        const glm::ivec2 pixel = (Vec2(point.x, -point.y) / 10.0f + 0.5f) * float{Pixels};
        // Every look at a colour draws a new frame, so a change made just before it is already in
        // the picture, and two looks in a row are two frames.
        const Picture picture = renderer.Screenshot();
        const auto* rgb = &picture.pixels[(pixel.y * Pixels + pixel.x) * 4];
        return Vec3(rgb[0], rgb[1], rgb[2]) / 255.0f;
    }

    ::testing::AssertionResult Shows(Vec2 point, Color color) {
        // The tolerance is about 7 steps of 255, enough for rounding but far less than the gap
        // between the colours compared.
        return IsNear(ColorAt(point), {color.r, color.g, color.b}, 0.03f);
    }

    Renderer renderer;
    SharedMesh square = Squares();
    Ref<Environment> environment;
};

TEST_F(DrawingTest, EqualMeshesShareACallAndKeepTheirOwnColoursAndParts) {
    const int emptyCalls = renderer.DrawOffscreen().drawCalls;
    square = Squares(2);
    std::vector<Ref<Object>> heads;
    for (const auto& [x, color] : {std::pair(-3.0f, Colors::Red), {3.0f, Colors::Green}, {300.0f, Colors::White}}) {
        auto& model = NewSquare({x, 0, 0}, color);
        heads.emplace_back(model.object().AddChild("Head", {0, 3, 0}));
        // Vertices of part 0 follow the model itself and those of part 1 its head, 3 units higher.
        // Moving or hiding a head must therefore leave the body where it is.
        model.parts = {model.object(), heads.back()};
    }
    // Three models with two parts each add a single call. The colours and the places of the parts
    // have to travel with each copy rather than with the call.
    EXPECT_EQ(renderer.DrawOffscreen().drawCalls, emptyCalls + 1);
    EXPECT_TRUE(Shows({-3, 3}, Colors::Red));
    EXPECT_TRUE(Shows({3, 3}, Colors::Green));

    heads[0]->SetLocalPosition({0, -3, 0});
    heads[1]->SetActive(false);
    EXPECT_TRUE(Shows({-3, -3}, Colors::Red));
    EXPECT_TRUE(Shows({3, 3}, Sky));
    // Hiding the head leaves the body's part standing, since the two are placed by different
    // objects.
    EXPECT_TRUE(Shows({3, 0}, Colors::Green));
}

TEST_F(DrawingTest, ManyCopiesTakeOneCallAndSoDoManySmallMeshes) {
    const int emptyCalls = renderer.DrawOffscreen().drawCalls;
    // The last copy alone stands aside in its own colour. Finding it there shows that the data of
    // the 300th copy arrived, and not just that of the first.
    for (int i = 0; i < 300; ++i) NewSquare({i == 299 ? -3 : 0, 3, 0}, i == 299 ? Colors::Red : Colors::White);
    for (int i = 0; i < 300; ++i) {
        // A fresh mesh for each object, alike in shape but not shared, so these cannot be drawn as
        // copies of one mesh. They still have to fit into one call, the second of the two
        // expected.
        square = Squares();
        NewSquare({i == 299 ? 3 : 0, -3, 0}, i == 299 ? Colors::Green : Colors::White);
    }
    EXPECT_EQ(renderer.DrawOffscreen().drawCalls, emptyCalls + 2);
    EXPECT_TRUE(Shows({-3, 3}, Colors::Red));
    EXPECT_TRUE(Shows({3, -3}, Colors::Green));
}

TEST_F(DrawingTest, ACrowdKeepsItsColoursWhileWhatIsDrawnBeforeItComesAndGoes) {
    // Too many copies to share the crowd's call, and sent first, so sorted before it.
    std::vector<Ref<Object>> copies;
    for (int i = 0; i < 101; ++i) copies.emplace_back(NewSquare({0, 3, 0}, Colors::White).object());
    renderer.DrawOffscreen();
    const std::pair<float, Color> crowd[] = {{-3, Colors::Red}, {0, Colors::Green}, {3, Colors::Blue}};
    for (const auto& [x, color] : crowd) {
        square = Squares();
        NewSquare({x, -3, 0}, color);
    }
    // The copies are there, gone and there again, while nothing about the crowd itself changes.
    // Its colours must hold even though what is sorted before it grows and shrinks.
    for (const bool shown : {true, false, true}) {
        for (const Ref<Object>& copy : copies) copy->SetActive(shown);
        EXPECT_TRUE(Shows({0, 3}, shown ? Colors::White : Sky));
        for (const auto& [x, color] : crowd) EXPECT_TRUE(Shows({x, -3}, color)) << x << " " << shown;
    }
}

TEST_F(DrawingTest, ACrowdShowsEachChangeOfItsMembersAndKeepsTheRest) {
    // Each of its own mesh, so that all five share the crowd's call.
    std::vector<MeshRenderer*> crowd;
    for (const float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
        square = Squares();
        crowd.push_back(&NewSquare({x, 0, 0}, Colors::White));
        // Half size makes each square 1 wide with a gap of 1 to the next, so no member covers
        // another's centre.
        crowd.back()->object().SetLocalScale(0.5f);
    }
    const int calls = renderer.DrawOffscreen().drawCalls;
    // Apart, side by side, at the ends, and back: each frame changes some members and leaves the others as sent.
    const std::vector<std::vector<Color>> frames = {
        {Colors::White, Colors::Red, Colors::White, Colors::Green, Colors::White},
        {Colors::White, Colors::Green, Colors::Red, Colors::Green, Colors::White},
        {Colors::Red, Colors::Green, Colors::Red, Colors::Green, Colors::Red},
        {Colors::White, Colors::White, Colors::White, Colors::White, Colors::White},
    };
    for (const auto& colors : frames) {
        for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i]->SetColor(colors[i]);
        // The count stays the same because a change of colour must not split a member off from the
        // shared call.
        EXPECT_EQ(renderer.DrawOffscreen().drawCalls, calls);
        for (std::size_t i = 0; i < crowd.size(); ++i) EXPECT_TRUE(Shows({-4.0f + 2 * i, 0}, colors[i])) << i;
    }
}

TEST_F(DrawingTest, DistanceChoosesTheFormAndThenCulls) {
    const int empty = renderer.DrawOffscreen().triangles;
    auto& model = NewObject().Add<MeshRenderer>(Squares(5));
    model.farMesh = square;
    model.farDistance = 20;
    model.cullDistance = 40;
    // The camera stands at z = -5, so these are 5 m, 30 m and 50 m ahead: the near form with five
    // squares, the far form with one, and nothing beyond 40 m. At -20 the model is only 15 m away
    // but behind the camera.
    for (const auto& [z, triangles] : {std::pair(0, 10), {25, 2}, {45, 0}, {-20, 0}}) {
        model.transform().SetPosition({0, 0, z});
        EXPECT_EQ(renderer.DrawOffscreen().triangles - empty, triangles) << z;
    }
}

TEST_F(DrawingTest, ACameraCullsEachLayerAtItsOwnDistance) {
    constexpr int Far = 7;
    NewSquare({-3, 0, 0}, Colors::Red).object().SetLayer(Far);
    NewSquare({3, 0, 0}, Colors::Red).isStatic = true;
    auto& camera = *Camera::Main();
    // The square's centre is 5 m deep and 5.83 m from the eye, and its corners reach 1.41 m from
    // the centre. Allowing for that reach, it begins at 3.59 m along the view but at 4.42 m from
    // the eye, which is why the limit of 4 m culls it only in the spherical case.
    camera.layerCullDistances[Far] = 4;
    EXPECT_TRUE(Shows({-3, 0}, Colors::Red)) << "not beyond its distance along the view";
    camera.layerCullSpherical = true;
    EXPECT_TRUE(Shows({-3, 0}, Sky)) << "beyond it from the eye";
    EXPECT_TRUE(Shows({3, 0}, Colors::Red)) << "other layers keep the far clip";
    // The other square was never given a layer, so it is on layer 0. It is static, and must obey
    // the limit of its layer although it is drawn as part of the scenery.
    camera.layerCullDistances[0] = 4;
    EXPECT_TRUE(Shows({3, 0}, Sky)) << "merged scenery too";
}

TEST_F(DrawingTest, AmbientLightHasAnEquatorAndAnIntensity) {
    // Held by reference, so each assignment below reaches the environment itself and the next draw
    // uses it.
    auto& air = environment->atmosphere;
    // A black sun leaves the ambient light as the only light on the square.
    air.sunColor = Colors::Black;
    air.skyLight = Colors::Red;
    air.groundLight = Colors::Green;
    NewSquare({0, 0, 0}, Colors::White).EditMaterial().unlit = false;  // it faces sideways
    const Vec3 halfway = ColorAt({0, 0});
    air.equatorLight = Lerp(Colors::Green, Colors::Red, 0.5f);
    EXPECT_TRUE(IsNear(ColorAt({0, 0}), halfway, 0.01f)) << "by default the equator lies halfway";

    air.equatorLight = Colors::Blue;
    const Vec3 blue = ColorAt({0, 0});
    EXPECT_GT(blue.b, blue.r + 0.4f);
    EXPECT_GT(blue.b, halfway.b + 0.4f);
    air.ambientIntensity = 0.5f;
    EXPECT_LT(ColorAt({0, 0}).b, blue.b - 0.1f);

    // Straight up and straight down the equator has no share, so these are the plain sky and
    // ground colours times the intensity of 0.5.
    EXPECT_EQ(air.AmbientOn(Axis::Up), Colors::Red * 0.5f);
    EXPECT_EQ(air.AmbientOn(Axis::Down), Colors::Green * 0.5f);
}

TEST_F(DrawingTest, MergedSceneryStillFollowsItsObjects) {
    const int emptyCalls = renderer.DrawOffscreen().drawCalls;
    std::vector<Ref<MeshRenderer>> walls;
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        // Each wall has a mesh of its own; being static is what brings them into one call.
        square = Squares();
        walls.emplace_back(NewSquare({x, 0, 0}, Colors::Red))->isStatic = true;
    }
    EXPECT_EQ(renderer.DrawOffscreen().drawCalls, emptyCalls + 1);

    // Three kinds of change to merged objects, one for each wall: hidden and shown again,
    // recoloured, and moved. The old place of the moved wall must become empty as well as the new
    // one filled.
    walls[0]->object().SetActive(false);
    EXPECT_TRUE(Shows({-3, 0}, Sky));
    walls[0]->object().SetActive(true);
    walls[1]->SetColor(Colors::Green);
    walls[2]->transform().Translate({0, 3, 0});
    EXPECT_TRUE(Shows({0, 0}, Colors::Green));
    EXPECT_TRUE(Shows({3, 0}, Sky));
    EXPECT_TRUE(Shows({3, 3}, Colors::Red));

    // Most of what was merged is now dead, so the next arrival rebuilds it.
    MeshRenderer& yellow = NewSquare({0, -3, 0}, Colors::Yellow);
    yellow.isStatic = true;
    EXPECT_TRUE(Shows({0, -3}, Colors::Yellow));
    // This wall was hidden and shown before the rebuild, so it must be carried over as a living
    // one.
    EXPECT_TRUE(Shows({-3, 0}, Colors::Red));
    walls[0]->object().DestroyNow();
    EXPECT_TRUE(Shows({-3, 0}, Sky));

    // An outline takes a merged square out of the scenery, to be drawn a second time.
    const int triangles = renderer.DrawOffscreen().triangles;
    yellow.object().Add<Outline>();
    EXPECT_EQ(renderer.DrawOffscreen().triangles, triangles + 2);
    EXPECT_TRUE(Shows({0, -3}, Colors::Yellow));
}

TEST_F(DrawingTest, OpenWaterShowsAroundTheSceneryAndTheModelsOverItButNotThroughThem) {
    // Seen from above, with everything lying flat.
    const Quat flat = LookRotation(Axis::Down, Axis::Forward);
    // Looking down with +Z towards the top of the screen, a world position (x, z) at height 0
    // appears at the point (x, z).
    Camera::Main()->transform().SetPose({0, 5, 0}, flat);
    const auto lay = [&](Vec3 at, float scale, Color color) -> MeshRenderer& {
        // This name hides the fixture's mesh of the same name inside the lambda; NewSquare still
        // reads the mesh.
        MeshRenderer& square = NewSquare(at, color);
        square.transform().SetPose(at, flat);
        square.transform().SetLocalScale(scale);
        return square;
    };
    // Open water is built lying flat, and is wider than the view; not static, so not merged into the scenery.
    MeshData flatData;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        flatData.vertices.push_back({.position = {corner.x, 0, corner.y}, .normal = Axis::Up});
    flatData.indices = {0, 1, 2, 0, 2, 3};
    NewObject("Water")
        .Add<MeshRenderer>(MakeMesh(std::move(flatData)), Material{.color = Colors::Yellow, .unlit = true})
        .transform()
        .SetLocalScale(6);
    lay({-2.5f, 1, 0}, 1, Colors::Red).isStatic = true;
    lay({1.5f, 2, 0}, 0.5f, Colors::Green);
    // At 4 m and 3 m from the eye, against 5 m for the water.
    EXPECT_TRUE(Shows({-2.5f * 1.25f, 0}, Colors::Red));
    // At a height of 2 the square is 3 m from the eye, so its place is stretched by 5 / 3: its
    // centre at 1.5 appears at 2.5.
    EXPECT_TRUE(Shows({1.5f * 5 / 3, 0}, Colors::Green));
    EXPECT_TRUE(Shows({0, 3.5f}, Colors::Yellow));
    EXPECT_TRUE(Shows({-3, -3.5f}, Colors::Yellow));
}

TEST_F(DrawingTest, FloorsOfOneLookShareACallUnlessAnotherLookLiesBetweenThem) {
    Camera::Main()->transform().SetPose({0, 5, 0}, LookRotation(Axis::Down, Axis::Forward));
    const int emptyCalls = renderer.DrawOffscreen().drawCalls;
    const auto lay = [&](Vec2 at, float height, bool patterned) -> Object& {
        Object& floor = NewObject("Floor");
        floor.SetPose({at.x, height, at.y}, LookRotation(Axis::Down, Axis::Forward));
        floor.SetLocalScale(1.5f);  // 3 m wide: a floor
        const Material look{
            .color = Colors::Red, .unlit = true, .pattern = patterned ? Pattern::Checker : Pattern::None};
        floor.Add<MeshRenderer>(square, look).isStatic = true;
        return floor;
    };
    // Plain and patterned by turns from the top down, none over another: one call for each look.
    std::vector<Ref<Object>> apart;
    // Each floor spans 1 to 4 on its own side of both axes, so none overlaps another. Taken
    // strictly by height the looks would alternate and need four calls; because nothing lies
    // between them, they may be regrouped into two.
    for (const auto& [at, height, patterned] : {std::tuple(Vec2(-2.5f, -2.5f), 0.3f, false),
                                                {Vec2(2.5f, -2.5f), 0.2f, true},
                                                {Vec2(-2.5f, 2.5f), 0.1f, false},
                                                {Vec2(2.5f, 2.5f), 0.0f, true}})
        apart.emplace_back(lay(at, height, patterned));
    EXPECT_EQ(renderer.DrawOffscreen().drawCalls, emptyCalls + 2);

    // Laid one over another, each is drawn before what lies under it, so as not to shade what it hides; the low one
    // beside them joins the patterned one.
    for (const Ref<Object>& floor : apart) floor->SetActive(false);
    lay({0, 0}, 0.3f, false);
    lay({0, 0}, 0.2f, true);
    lay({0, 0}, 0.1f, false);
    // It spans 1.7 to 4.7 and the pile only -1.5 to 1.5, so although it is lowest it can be drawn
    // together with the patterned floor. The two plain floors of the pile cannot join, because the
    // patterned one must be drawn between them: three calls.
    lay({3.2f, 3.2f}, -0.1f, true);
    EXPECT_EQ(renderer.DrawOffscreen().drawCalls, emptyCalls + 3);
}

TEST_F(DrawingTest, BlendingAndFog) {
    NewSquare({-3, 0, 0}, Colors::Red.WithAlpha(0.5f));
    NewSquare({3, 0, 0}, Colors::Red).EditMaterial().blend = Blend::Additive;
    NewSquare({0, 0, 0}, Colors::Green);
    // Half red over the blue sky gives half of each, while the additive square adds its whole red
    // to the whole blue.
    EXPECT_TRUE(Shows({-3, 0}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({3, 0}, Colors::Magenta));

    environment->atmosphere.fogStart = 0;
    environment->atmosphere.fogEnd = 10;
    // The square is 5 m ahead, halfway between fog start 0 and end 10, so it is half its own green
    // and half the blue of the sky.
    EXPECT_TRUE(Shows({0, 0}, {0, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, ASecondCameraDrawsItsLayersOverTheFirstOnesPicture) {
    constexpr int Held = 9;
    Camera::Main()->layers = ~LayerMask::Of(Held);
    NewSquare({-3, 0, 0}, Colors::Red).isStatic = true;
    // This one is nearer to the eye than the green square behind it. Green must still win at the
    // centre, because the second camera's layers go over the finished picture and are not hidden
    // by the first camera's depth.
    NewSquare({0, 0, -1}, Colors::Red);
    NewSquare({0, 0, 0}, Colors::Green).object().SetLayer(Held);
    auto& second = NewObject("Second", {0, 0, -5}).Add<Camera>();
    second.fieldOfView = 90;
    second.depth = 1;
    second.layers = LayerMask::Of(Held);
    // Without a sky of its own the second camera leaves the first picture standing wherever it
    // draws nothing. Turned on further down, the sky covers that picture, and the red square at
    // the left disappears.
    second.drawsSky = false;
    EXPECT_TRUE(Shows({0, 0}, Colors::Green));
    EXPECT_TRUE(Shows({-3, 0}, Colors::Red));
    EXPECT_TRUE(Shows({3, 0}, Sky));

    second.drawsSky = true;
    EXPECT_TRUE(Shows({-3, 0}, Sky));
    second.SetEnabled(false);
    EXPECT_TRUE(Shows({0, 0}, Colors::Red));
}

TEST_F(DrawingTest, ATrailCoversTheWayOfItsObjectAndThenFades) {
    auto& trail = NewObject("Comet", {-4, 0, 0}).Add<TrailRenderer>();
    trail.startWidth = trail.endWidth = 1;
    trail.colors = {Colors::Red};
    for (const Vec3& corner : {Vec3(-4, 0, 0), Vec3(0, 0, 0), Vec3(0, 4, 0)}) {
        trail.transform().SetPosition(corner);
        RunSeconds(0.1f);
        renderer.DrawOffscreen();
    }
    EXPECT_TRUE(Shows({-2, 0}, Colors::Red));
    EXPECT_TRUE(Shows({0, 2}, Colors::Red));
    // This point lies on the straight line from the first corner to the last, so a trail that cut
    // the bend would cover it.
    EXPECT_TRUE(Shows({-2, 2}, Sky));

    // Once the object has stood still for the whole of the trail's time, even the newest stretch
    // has aged out.
    RunSeconds(trail.time);
    EXPECT_TRUE(Shows({-2, 0}, Sky));
    EXPECT_TRUE(Shows({0, 2}, Sky));
}

TEST_F(DrawingTest, ALineOfManyPointsTakesItsColoursFromAGradientAndMayHaveRoundEnds) {
    auto& line = NewObject("Rope").Add<LineRenderer>();
    line.SetWidth(1);
    line.gradient.keys = {{0, Colors::Red}, {0.5f, Colors::Green}, {1, Colors::Blue}};
    // A quarter of the points bunched at the start, as a rope's are just after it is thrown.
    for (int i = 0; i < 200; ++i) line.points.push_back({std::max(-4 + 8 * (i - 50) / 149.0f, -4.0f), 0, 0});
    EXPECT_GT(ColorAt({-3.7f, 0}).r, 0.85f);
    // The middle of the length is green. Counted by points instead, x = 0 would lie at about 0.63
    // because of the bunch at the start, and would already be a quarter of the way to blue.
    EXPECT_TRUE(Shows({0, 0}, Colors::Green));
    EXPECT_GT(ColorAt({3.7f, 0}).b, 0.85f);
    EXPECT_TRUE(Shows({0, 2}, Sky));
    EXPECT_TRUE(Shows({4.3f, 0}, Sky));
    line.capVertices = 1;
    // The line ends at x = 4 and is 1 wide, so a cap reaches to 4.5 and covers 4.3, which was sky
    // before.
    EXPECT_GT(ColorAt({4.3f, 0}).b, 0.85f) << "a capped end reaches half its width further";
    EXPECT_GT(ColorAt({-4.3f, 0}).r, 0.85f);

    // Outside 0 to 1 the gradient keeps its end colours; between two keys it mixes evenly, so 0.75
    // is halfway from green to blue.
    EXPECT_EQ(line.gradient.At(-1), Colors::Red);
    EXPECT_EQ(line.gradient.At(0.75f), Lerp(Colors::Green, Colors::Blue, 0.5f));
    EXPECT_EQ(line.gradient.At(2), Colors::Blue);
}

TEST_F(DrawingTest, AParticleCoversWhatItSurroundsButNotWhatStandsBeforeIt) {
    NewSquare({0, 0, -0.5f}, Colors::Red);
    NewObject().Add<ParticleSystem>(ParticleSettings{
        .burst = 1, .lifetime = 10, .speed = 0, .shape = ParticleShape::Disc, .size = 4, .colors = {Colors::Green}});
    RunSeconds(0.2f);
    // The red square stands 0.5 nearer to the eye than the particle's centre, but within the
    // particle's radius of 2, so it counts as surrounded and is covered. The yellow one added
    // later stands 3 nearer, outside that radius, and hides the particle.
    EXPECT_TRUE(Shows({0, 0}, Colors::Green));
    EXPECT_TRUE(Shows({2.4f, 0}, Sky));

    NewSquare({0, 0, -3}, Colors::Yellow);
    EXPECT_TRUE(Shows({0, 0}, Colors::Yellow));
}

TEST_F(DrawingTest, TheSunCastsShadows) {
    environment->atmosphere.sunDirection = {1, 0, 1};
    environment->atmosphere.shadowDistance = 20;
    auto& wall = NewObject("Wall");
    wall.SetLocalScale(5);
    wall.Add<MeshRenderer>(square, Material{.color = Colors::Gray}).isStatic = true;
    auto& caster = NewSquare({0, 0, -3}, Colors::Red);
    // The light moves as far along x as along z, so the caster at z = -3 throws its shadow 3 to
    // the right, over 2 to 4. The caster itself is 2 m from the eye and covers -2.5 to 2.5 on the
    // screen. At 3.3 the look therefore misses the caster and hits the shadow, and -3.3 is the lit
    // place opposite.
    EXPECT_LT(ColorAt({3.3f, 0}).r, ColorAt({-3.3f, 0}).r * 0.85f);
    caster.castsShadow = false;
    // With the caster's shadow turned off both sides must be lit alike, which shows that the
    // shadow alone made the difference.
    EXPECT_TRUE(IsNear(ColorAt({3.3f, 0}), ColorAt({-3.3f, 0}), 0.01f));
}

TEST_F(DrawingTest, WhatIsOutOfSightCastsOnlyTheShadowsThatFallInSight) {
    environment->atmosphere.sunDirection = {0, -1, 1};
    environment->atmosphere.shadowDistance = 40;
    auto& wall = NewObject("Wall");
    wall.SetLocalScale(5);
    wall.Add<MeshRenderer>(square, Material{.color = Colors::Gray}).isStatic = true;
    // Run once with merged scenery and once with a separate model, as both have to be chosen for
    // the shadows by the same rule.
    for (const bool isStatic : {true, false}) {
        SCOPED_TRACE(isStatic ? "scenery" : "a model");
        std::vector<Ref<Object>> casters;
        const auto addCaster = [&](Vec3 position) {
            Object& caster = NewObject("Caster", position);
            caster.Add<MeshRenderer>(square, Material{.color = Colors::Red}).isStatic = isStatic;
            casters.emplace_back(caster);
        };
        const Vec3 lit = ColorAt({0, 4});
        // Above the camera's view, but its shadow falls on the top of the wall.
        addCaster({0, 6, -2});
        // The light falls 1 for each 1 it travels along z, so from y = 6 at z = -2 it reaches the
        // wall at y = 4. At its depth of 3 the view ends at y = 3, while the caster begins at 5.
        EXPECT_LT(ColorAt({0, 4}).r, lit.r * 0.85f);
        const int triangles = renderer.DrawOffscreen().triangles;
        // Its shadow falls far to the side of what the camera sees, so it is not drawn into the map at all.
        addCaster({20, 6, -2});
        EXPECT_EQ(renderer.DrawOffscreen().triangles, triangles);
        addCaster({4, 6, -2});
        // This shadow falls at x from 3 to 5, at the edge of the view, so the caster's two
        // triangles are drawn into the map.
        EXPECT_EQ(renderer.DrawOffscreen().triangles, triangles + 2);
        // The next round measures its lit wall afresh, so no caster of this round may remain.
        for (const Ref<Object>& caster : casters) caster->DestroyNow();
    }
}

TEST_F(DrawingTest, SceneryKeepsItsPiecesWhenOnlyTheShadowsChange) {
    environment->atmosphere.sunDirection = {0, -1, 1};
    environment->atmosphere.shadowDistance = 40;
    auto& wall = NewObject("Wall");
    wall.SetLocalScale(5);
    wall.Add<MeshRenderer>(square, Material{.color = Colors::Gray}).isStatic = true;
    MeshRenderer& front = NewSquare({3, 0, -0.5f}, Colors::Green);
    front.isStatic = true;
    front.castsShadow = false;
    // Above the camera's view: it is in the shadows' list of scenery and not in the view's.
    Object& caster = NewObject("Caster", {0, 6, -2});
    caster.Add<MeshRenderer>(square, Material{.color = Colors::Red}).isStatic = true;
    const Vec3 green = ColorAt({3, 0});
    // Twice as much green as red tells the square apart from the gray wall behind it.
    EXPECT_GT(green.g, green.r * 2);
    caster.SetActive(false);
    // Hiding the caster changes the shadows' list alone. The pieces drawn for the view must stay
    // as they were, and the caster's shadow fell at (0, 4), well away from this point.
    EXPECT_TRUE(IsNear(ColorAt({3, 0}), green, 0.01f));
}

TEST(ShadowReachTest, ShadeFallsWithinTheMapsCircleAndUnderTheDropShadow) {
    // The sun looks along +Z, so the map's circle is that of radius 10 about the Z axis.
    const View sun({0, 0, 0}, Quat(1, 0, 0, 0), glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, -50.0f, 50.0f));
    const Mat4 toMap = ToShadowMap(sun);
    const auto cube = [](Vec3 center) { return Bounds{center - 0.5f, center + 0.5f}; };
    const Vec4 noDrop{0};
    const struct {
        Bounds box;
        float margin;
        Vec4 drop;
        bool shaded;
    } cases[] = {
        {cube({0, 0, 5}), 0, noDrop, true},
        {cube({9, 9, 0}), 0, noDrop, false},  // in a corner of the map, where the shade has faded out
        {cube({12, 0, 0}), 0, noDrop, false},
        {cube({12, 0, 0}), 2, noDrop, true},
        {cube({9, 9, 0}), 0, {9, 10, 0.5f, 1}, true},  // under the drop shadow
        {cube({9, 9, 0}), 0, {9, 8, 0.5f, 1}, false},  // above it
        {cube({9, 9, 0}), 0, {12, 10, 0, 1}, false},   // beside it
    };
    // The cube at (9, 9) is inside the square map, but its nearest corner is 12 from the axis and
    // the circle ends at 10. The cube at x = 12 begins at 11.5, and a margin of 2 brings that down
    // to 9.5, inside the circle.
    for (const auto& each : cases) {
        EXPECT_EQ(MayBeShaded(each.box, toMap, each.margin, each.drop), each.shaded)
            << each.box.center().x << ", " << each.box.center().y << " margin " << each.margin;
    }
}

/// Uses this much of the thread's processor time.
void Spin(std::chrono::milliseconds span) {
    // The thread has to stay busy, because sleeping would use up no processor time and the span
    // would not pass.
    const auto end = ProcessorTime::OfThread() + span;
    while (ProcessorTime::OfThread() < end) {
    }
}

TEST(MeterTest, ARunOfDriverCallsIsTimedOnceAndAnUntimedMeterAddsNoTime) {
    using namespace std::chrono_literals;
    Gl::Meter meter{.timesDriver = true};
    meter.InDriver([&] {
        Spin(20ms);
        // A call made inside another is already covered by the outer one's time. The expected
        // total is 20 + 20 + 10 = 50.
        meter.InDriver([&] { Spin(20ms); });
    });
    meter.InDriver([&] { Spin(10ms); });
    EXPECT_GE(meter.driverTime, 50ms);
    EXPECT_LT(meter.driverTime, 60ms);  // the inner call counted again would give 70

    Gl::Meter untimed;
    untimed.InDriver([&] { Spin(5ms); });
    // The work is still carried out on a meter that does not time it; only the sum stays at zero.
    EXPECT_EQ(untimed.driverTime, 0ms);
}

TEST_F(DrawingTest, ARingFillsClockwiseFromTheTop) {
    auto& sprite = NewObject().Add<WorldSprite>(Sprite{MakeTexture(1, 1, {}, {255, 0, 0, 255})}, Vec2(8));
    MeshData data;
    AddSquare(data);
    // The disc is built lying flat, 8 wide like the sprite, and the rotation below stands it up to
    // face the camera. Both shapes must then fill from the same place in the same direction.
    for (Vertex& vertex : data.vertices) vertex.position = Vec3(vertex.position.x, 0, vertex.position.y) * 4.0f;
    auto& disc = NewObject().Add<MeshRenderer>(MakeMesh(data), Material{.color = Colors::Red, .unlit = true});
    disc.transform().SetRotation(Euler(-90, 0, 0));

    const Vec2 quarters[] = {{2, 2}, {2, -2}, {-2, -2}, {-2, 2}};
    for (Drawable* ring : std::initializer_list<Drawable*>{&sprite, &disc}) {
        // Only one of the two is enabled at a time, as they cover the same part of the screen and
        // would hide each other's gaps.
        sprite.SetEnabled(ring == &sprite);
        disc.SetEnabled(ring == &disc);
        for (int filled = 0; filled <= 4; ++filled) {
            // The value is the angle left empty: 360 shows nothing, 270 the first quarter at the
            // upper right, and 0 the whole ring. The quarters are listed clockwise to match.
            ring->EditMaterial().SetFloat("_Arc2", 360 - 90 * filled);
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shows(quarters[i], i < filled ? Colors::Red : Sky)) << filled;
        }
    }
}

TEST_F(DrawingTest, ABadgeTurnedToTheEyeFadesAsItComesNearButOneFixedInPlaceDoesNot) {
    auto& badge = NewObject().Add<WorldSprite>(Sprite{MakeTexture(1, 1, {}, {255, 0, 0, 255})}, Vec2(20));
    const struct {
        float ahead;  // metres from the eye
        Facing facing;
        Color shown;
    } cases[] = {{6, Facing::Camera, Colors::Red},
                 {3, Facing::Camera, Sky},
                 {3, Facing::Upright, Sky},
                 {3, Facing::Fixed, Colors::Red}};
    for (const auto& each : cases) {
        badge.facing = each.facing;
        // The camera is at z = -5, so subtracting 5 turns a distance from the eye into a position.
        badge.transform().SetPosition({0, 0, each.ahead - 5});
        EXPECT_TRUE(Shows({0, 0}, each.shown)) << each.ahead << " m, facing " << static_cast<int>(each.facing);
    }
    badge.facing = Facing::Camera;
    badge.transform().SetPosition({0, 0, -0.5f});  // halfway through its fade
    const Vec3 half = ColorAt({0, 0});
    // At 4.5 m both the badge and the sky behind it must show through, so red and blue are each
    // well above zero.
    EXPECT_GT(half.r, 0.2f);
    EXPECT_GT(half.b, 0.2f);
    badge.fadesNearEye = false;
    EXPECT_TRUE(Shows({0, 0}, Colors::Red)) << "told not to fade";
}

TEST_F(DrawingTest, TheOverlayMixesTexturesClipsAndSeesLaterWrites) {
    std::vector<Sprite> stripes;
    for (std::uint8_t i = 0; i < 10; ++i) stripes.push_back({MakeTexture(1, 1, {}, {std::uint8_t(i * 25), 0, 0, 255})});
    DrawHooks::Overlay().Add(&owner, [&](DrawList& list) {
        // The overlay counts in pixels from the lower left, and a sprite is given by its centre
        // and two half sides. Each stripe is 10 pixels wide, so stripe i has its middle at i - 4.5
        // in the units of Shows. Neighbours differ by 25 of 255, over three times the tolerance,
        // so a mixed-up texture would be noticed.
        for (int i = 0; i < 10; ++i) list.AddSprite(stripes[i], {i * 10 + 5, 5, 0}, {5, 0, 0}, {0, 5, 0}, {});
        // The clip is the upper left quarter. The green sprite covers the whole screen, yet may
        // show only there.
        list.SetClip(ScreenRect{{0, 50}, {50, 100}});
        list.AddSprite({}, {50, 50, 0}, {50, 0, 0}, {0, 50, 0}, Colors::Green);
    });
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Shows({i - 4.5f, -4.5f}, {i * 25 / 255.0f, 0, 0})) << i;
    EXPECT_TRUE(Shows({-2, 2}, Colors::Green));
    EXPECT_TRUE(Shows({2, 2}, Sky));

    // The texture has already been drawn several times, so this checks that a later write reaches
    // the picture too.
    stripes[0].texture->Write(0, 0, 1, 1, std::vector<std::uint8_t>(4, 255));
    EXPECT_TRUE(Shows({-4.5f, -4.5f}, Colors::White));
}

TEST_F(DrawingTest, AClearTextureKeepsOnlyTheRowsWrittenAndShowsTheRestClear) {
    const Sprite strip{MakeTexture(1, 4)};  // four rows from the top, each a quarter of the square
    const auto write = [&](int row, std::uint8_t red, std::uint8_t green) {
        strip.texture->Write(0, row, 1, 1, std::vector<std::uint8_t>{red, green, 0, 255});
    };
    DrawHooks::Overlay().Add(&owner,
                             [&](DrawList& list) { list.AddSprite(strip, {50, 50, 0}, {40, 0, 0}, {0, 40, 0}, {}); });

    write(0, 255, 0);
    // One row of one pixel takes 4 bytes: the rows below it are not stored yet.
    EXPECT_EQ(strip.texture->pixels().size(), 4u);
    EXPECT_TRUE(Shows({0, 3}, Colors::Red));
    EXPECT_TRUE(Shows({0, -3}, Sky));

    write(3, 0, 255);
    // Writing the last row makes the store grow to all four rows, 16 bytes, and the rows skipped
    // on the way must be clear and not filled with leftovers.
    EXPECT_EQ(strip.texture->pixels().size(), 16u);
    EXPECT_TRUE(Shows({0, 3}, Colors::Red));
    EXPECT_TRUE(Shows({0, 1}, Sky));
    EXPECT_TRUE(Shows({0, -3}, Colors::Green));
}

TEST_F(DrawingTest, PortraitsArePaintedOnlyWhenShownAndAFewAtATime) {
    int built = 0;
    const auto recipe = [&](Object& root) {
        ++built;
        root.AddChild("Top", {0, 1, 0}).Add<MeshRenderer>(square, Material{.color = Colors::Red, .unlit = true});
        root.AddChild("Bottom", {0, -1, 0}).Add<MeshRenderer>(square, Material{.color = Colors::Green, .unlit = true});
    };
    std::vector<Sprite> icons;
    for (int i = 0; i < 40; ++i) icons.push_back(Portrait(recipe, {.yaw = 180, .pitch = 0}));
    DrawHooks::Overlay().Add(&owner, [&](DrawList& list) {
        // Half of the icons are handed to the overlay, all at the same place. The other 20 are
        // never shown and so must never be built.
        for (int i = 0; i < 20; ++i) list.AddSprite(icons[i], {50, 50, 0}, {50, 0, 0}, {0, 50, 0}, {});
    });
    // Counted before the first painting, to show at the end that the models built for portraits
    // leave no roots in the scene.
    const int roots = Scenes::Current().rootCount();
    renderer.DrawOffscreen();
    EXPECT_GT(built, 0);
    // One draw has to paint some of the 20 shown, but not all of them at once.
    EXPECT_LT(built, 10);

    EXPECT_TRUE(Shows({0, 4}, Colors::Red));
    EXPECT_TRUE(Shows({0, -4}, Colors::Green));
    // The model is 2 wide and 4 high, so the sides of its square picture stay clear and let the
    // sky through.
    EXPECT_TRUE(Shows({4, 0}, Sky));
    EXPECT_EQ(built, 20);
    EXPECT_EQ(Scenes::Current().rootCount(), roots);
}

// A panel made ahead of its opening has its pictures painted ahead, within the same share of a frame, after what
// is shown, and those of a panel that went first never; a picture whose model changes is painted again in the room
// that it has.
TEST_F(DrawingTest, PortraitsAskedForAheadArePaintedAFewAFrameAndAgainWhenTheirModelChanges) {
    std::vector<std::string> built;
    const auto recipe = [&](std::string name) {
        return [this, &built, name](Object& root) {
            // The recipe runs at painting and not when the portrait is made, so the name is copied
            // into it, while the list of what was built is shared and records the order.
            built.push_back(name);
            root.AddChild("Top").Add<MeshRenderer>(square, Material{.color = Colors::Red, .unlit = true});
        };
    };
    std::vector<Sprite> icons;
    for (int i = 0; i < 12; ++i) icons.push_back(Portrait(recipe("ahead")));
    const Sprite shown = Portrait(recipe("shown"));
    DrawHooks::Overlay().Add(&owner,
                             [&](DrawList& list) { list.AddSprite(shown, {50, 50, 0}, {50, 0, 0}, {0, 50, 0}, {}); });
    for (const Sprite& icon : icons) PaintAhead(icon);
    PaintAhead(icons[0]);  // twice is once
    PaintAhead(Sprite{});  // no portrait: nothing
    std::weak_ptr<PortraitOrder> dropped;
    {
        const Sprite gone = Portrait(recipe("gone"));  // its panel goes before it is drawn
        PaintAhead(gone);
        dropped = gone.portrait;
    }
    EXPECT_TRUE(dropped.expired()) << "what is asked for ahead is not kept alive by the asking";

    renderer.DrawOffscreen();
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.front(), "shown") << "what shows comes first";
    // The first draw paints the shown portrait and at most some of those asked for ahead; the rest
    // wait for later frames.
    EXPECT_LT(built.size(), icons.size());
    // Stops once the 12 icons and the shown one are done, and gives up after 12 more frames so
    // that a stuck queue fails the check instead of looping on.
    for (int frame = 0; frame < 12 && built.size() < 13; ++frame) renderer.DrawOffscreen();
    EXPECT_EQ(built.size(), 13u);
    for (const Sprite& icon : icons) EXPECT_TRUE(icon.portrait->painted);
    renderer.DrawOffscreen();
    // A further draw builds nothing, since neither a painted portrait nor the dropped one is taken
    // up again.
    EXPECT_EQ(built.size(), 13u);

    Repaint(icons[3], recipe("again"));
    EXPECT_FALSE(icons[3].portrait->painted);
    // The repainted icon is not on the screen, so it has to be asked for ahead once more. It is
    // then the only one waiting, and one draw is enough.
    PaintAhead(icons[3]);
    renderer.DrawOffscreen();
    EXPECT_EQ(built.size(), 14u);
    EXPECT_EQ(built.back(), "again");
}

}  // namespace
}  // namespace Engine
