/*
 * Checks cameras, bounds and particles by calling them directly and reading what they report.
 * Scenes, objects and components are made in the fixture's world, and RunSeconds moves its clock
 * for the particle tests. The expected values follow from poses, settings and elapsed time alone.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "tests/support/engine_test.h"

// The parts of drawing that game code relies on when there is no graphics context.
namespace Engine {
namespace {

using ViewTest = EngineTest;

TEST_F(ViewTest, TheNewestSceneHasTheCameraAndTheSky) {
    Object& hub = TheWorld().AddScene("Hub").Add("Camera");
    Object& mode = TheWorld().AddScene("Mode").Add("Camera");
    // The hub's components are added last, so a choice by newest component would pick the hub; the
    // newest scene has to win.
    for (Object* each : {&mode, &hub}) {
        each->Add<Camera>();
        each->Add<Environment>(Atmosphere{.fogEnd = each == &mode ? 100.0f : 200.0f});
    }
    auto& sights = mode.AddChild("Sights").Add<Camera>();
    sights.isMain = sights.drawsSky = false;
    sights.depth = 1;
    EXPECT_EQ(Camera::Main(), mode.Find<Camera>());
    EXPECT_EQ(Camera::Stack(), (std::vector<Ref<Camera>>{mode.Find<Camera>(), sights}));
    EXPECT_EQ(Environment::Current().fogEnd, 100);

    mode.DestroyNow();
    EXPECT_EQ(Camera::Main(), hub.Find<Camera>());
    EXPECT_EQ(Environment::Current().fogEnd, 200);
}

TEST_F(ViewTest, ScreenPointsAgreeWithWhatIsDrawn) {
    auto& camera = NewObject("Camera", {3, 4, 5}).Add<Camera>();
    camera.transform().SetRotation(Euler(20, 70, 0));
    const Vec3 point{14, 2, 7};
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    const Vec4 clip = camera.view().worldToClip * Vec4(point, 1);
    // Dividing by w gives -1 to 1, which is moved to 0 to 1 and scaled to pixels. The z of a
    // screen point is clip w, the depth that ScreenToWorldPoint needs to get back.
    EXPECT_TRUE(IsNear(onScreen, {(Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), clip.w}, 0.01f));
    EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint(onScreen), point));
    const ViewRay ray = camera.ScreenPointToRay(onScreen);
    EXPECT_TRUE(IsNear(ray.origin + ray.direction * Distance(ray.origin, point), point));

    // Several at once come out exactly as one at a time, the camera's own place and a point behind it included.
    const std::array<Vec3, 3> points{point, Vec3{3, 4, 5}, Vec3{-20, 1, -30}};
    auto several = points;
    camera.WorldToScreenPoints(several);
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(several[i], camera.WorldToScreenPoint(points[i])) << i;
}

TEST_F(ViewTest, AMeshsBoundsFollowItsObjectItsParentsAndANewMesh) {
    const auto cube = [](float half) {
        MeshData data;
        // One triangle is enough: its corners reach both ends of each axis, so the bounds are a
        // cube of side 2 * half about the origin, 6 for cube(3).
        for (const Vec3& corner : {Vec3(-half), Vec3(half), Vec3(half, -half, -half)}) {
            data.vertices.push_back({.position = corner});
        }
        data.indices = {0, 1, 2};
        return MakeMesh(std::move(data));
    };
    Object& parent = NewObject("Parent", {10, 0, 0});
    auto& drawn = parent.AddChild("Model", {0, 2, 0}).Add<MeshRenderer>(cube(1));
    EXPECT_TRUE(IsNear(drawn.bounds().center(), {10, 2, 0}));
    parent.Translate({0, 0, 5});
    EXPECT_TRUE(IsNear(drawn.bounds().center(), {10, 2, 5}));
    drawn.transform().SetLocalPosition({});
    EXPECT_TRUE(IsNear(drawn.bounds().center(), {10, 0, 5}));
    // The local position was zeroed above and is kept, so the centre lands on the new parent.
    drawn.object().SetParent(NewObject("Other", {-4, 0, 0}), Keep::LocalPose);
    EXPECT_TRUE(IsNear(drawn.bounds().center(), {-4, 0, 0}));
    drawn.SetMesh(cube(3));
    EXPECT_TRUE(IsNear(drawn.bounds().size(), Vec3(6)));
}

TEST_F(ViewTest, ParticlesLiveAndDieByTheClockWithoutBeingDrawn) {
    auto& flash = NewObject().Add<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = 0.5f});
    flash.object().AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.rate = 10, .duration = 1, .lifetime = 1});
    // Smoke emits for 1 second and its last particles live 1 more, so it ends near 2.0, between
    // the checks at 1.9 and 2.1.
    RunSeconds(1.9f);
    EXPECT_TRUE(flash.IsAlive());
    RunSeconds(0.2f);
    EXPECT_FALSE(flash.IsAlive() || flash.IsPlaying());

    flash.Play();
    RunSeconds(0.2f);
    flash.Stop();
    EXPECT_FALSE(flash.IsPlaying());
    // Stop ends only the emission: the burst is 0.2 seconds old and has 0.3 left to live, until
    // Clear removes it.
    EXPECT_TRUE(flash.IsAlive());
    flash.Clear();
    EXPECT_FALSE(flash.IsAlive());
    flash.Play();
    EXPECT_TRUE(flash.IsPlaying());
}

TEST_F(ViewTest, ALoopFirstSeenLateHasItsFullShareOfParticles) {
    const View view = NewObject("Camera", {0, 0, -20}).Add<Camera>().view();
    auto& fire = NewObject().Add<ParticleSystem>(ParticleSettings{.rate = 20, .loops = true, .lifetime = 1});
    for (const float seconds : {30.0f, 0.3f}) {
        RunSeconds(seconds);
        DrawList list;
        fire.AddQuads(list, view);
        // A rate of 20 and a life of 1 second keep 20 alive, at four vertices a quad; one birth or
        // death at the edge is allowed for.
        EXPECT_NEAR(list.vertices.size() / 4.0, 20, 1);
    }
}

}  // namespace
}  // namespace Engine
