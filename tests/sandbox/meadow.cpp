/*
 * Builds a square of ground 150 m a side with 200 props strewn over it and six figures that roam
 * between them. Ground, props and figures are added first, each from its own recipe, and a
 * navigation surface is then added with bounds that take them all in. The figures pick goals at
 * random and leave the way there to their navigation agent.
 */
#include "art/model/model_builder.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "tests/sandbox/sandbox.h"

namespace Sandbox {
namespace {

using namespace Art;

// With Side at 150 the ground runs from x = 35 to x = 185.
constexpr Vec3 Middle{110, 0, 0};  // east of the course
constexpr float Side = 150;        // metres
constexpr int Props = 200;
constexpr int Walkers = 6;

/// Walks from one free spot of the meadow to another, for ever.
class Wanderer : public Component {
    void OnStart() override { RunRoutine(Wander()); }

    // A goal that the agent refuses is dropped and another is drawn after the pause.
    Task Wander() {
        const Ref agent = object().Get<NavAgent>();
        RandomStream& random = Random();
        for (;;) {
            const Vec3 goal = Middle + Vec3{random.Range(-60.0f, 60.0f), 0, random.Range(-60.0f, 60.0f)};
            if (agent->SetDestination(goal)) co_await Until([agent] { return !agent->hasPath(); });
            // Also the only wait after a refused goal: without it a run of refusals would loop
            // inside one frame.
            co_await Seconds(1);
        }
    }
};

// The box is raised by half its height so that the object's origin is at its foot: 1.8 m tall puts
// the centre at 0.9.
void AddProp(Object& root, Vec3 size, Color color) {
    root.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    const auto mesh = ModelBuilder().Add(Shapes::Box(size), {.at = {0, size.y / 2, 0}, .color = color}).BuildMesh();
    root.Add<MeshRenderer>(mesh, Material{.pattern = Pattern::Checker});
}

}  // namespace

void AddMeadow(Scene& scene) {
    const Color grass = Color::Hex(0x8ad65a);
    const std::array<Color, 4> paints{Color::Hex(0xf5c982), Color::Hex(0x58b7f5), Color::Hex(0xf58fc0),
                                      Color::Hex(0xb06cf5)};
    scene.AddTree(
        "Meadow",
        [grass](Object& root) {
            // One metre thick and sunk by half of that, so the top lies at y = 0, where the props
            // stand.
            root.Add<BoxCollider>(Vec3{Side, 1, Side}, Vec3{0, -0.5f, 0});
            const auto mesh =
                ModelBuilder().Add(Shapes::Box({Side, 1, Side}), {.at = {0, -0.5f, 0}, .color = grass}).BuildMesh();
            root.Add<MeshRenderer>(mesh, Material{.pattern = Pattern::Checker});
        },
        Middle);

    // Crates, pillars, low walls and ramps, strewn by a fixed seed.
    RandomStream random(7);
    for (int i = 0; i < Props; ++i) {
        // At most 70 m from the middle on either axis, so a prop's origin stays 5 m or more inside
        // the edge.
        const Vec3 place = Middle + Vec3{random.Range(-70.0f, 70.0f), 0, random.Range(-70.0f, 70.0f)};
        const int kind = i % 4;
        // Braces draw their numbers from left to right, which keeps the layout the same for a
        // given seed. A crate takes three draws and the other kinds one, so a change to one kind
        // moves the props after it.
        const Vec3 size = kind == 0 ? Vec3{random.Range(1.0f, 3.0f), random.Range(1.0f, 2.0f), random.Range(1.0f, 3.0f)}
                          : kind == 1 ? Vec3{1, random.Range(3.0f, 6.0f), 1}
                          : kind == 2 ? Vec3{random.Range(4.0f, 9.0f), 1.2f, 0.6f}
                                      : Vec3{3, 0.4f, random.Range(4.0f, 7.0f)};
        // Ramps tilt by 12 degrees about the middle of their foot, so one end sinks into the
        // ground and can be walked onto.
        const Quat turn = kind == 3 ? Euler(-12, random.Range(0.0f, 360.0f), 0) : Yaw(random.Range(0.0f, 360.0f));
        scene.AddTree(fmt::format("Prop{}", i), [=](Object& root) { AddProp(root, size, paints[kind]); }, place, turn);
    }

    for (int i = 0; i < Walkers; ++i) {
        // Starts 24 m apart, from 60 m on one side of the middle to 60 m on the other.
        const Vec3 start = Middle + Vec3{-60.0f + 24.0f * static_cast<float>(i), 0, -65};
        scene.AddTree(
            "Wanderer",
            [](Object& root) {
                root.Add<NavAgent>().speed = 5;
                root.Add<Wanderer>();
                AddProp(root.AddChild("Model"), {0.8f, 1.8f, 0.8f}, Color::Hex(0xf0524a));
            },
            start);
    }

    auto& navigation = scene.Add("Navigation").Add<NavSurface>();
    // From 2 m below the ground to 10 m above it, which clears the tallest pillar at 6 m.
    navigation.settings.bounds = Bounds{Middle - Vec3{Side / 2, 2, Side / 2}, Middle + Vec3{Side / 2, 10, Side / 2}};
}

}  // namespace Sandbox
