/*
 * Builds the sandbox that the playtest tests run in: a course of blocks to climb, jump and walk
 * around, a coin, a moving block and a courier that crosses a gap. Launch() registers the scenes
 * and loads the first, whose recipe calls AddCourse and then adds the player and the panels. The
 * small helpers give each block its collider and its picture together. Progress can be read from
 * outside through the store's coin count and the courier's label.
 */
#include "art/model/model_builder.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/platform/store.h"
#include "engine/render/environment.h"
#include "engine/scene/scene_loading.h"
#include "engine/ui/world_text.h"
#include "tests/sandbox/sandbox.h"

namespace Sandbox {
namespace {

using namespace Art;

/// A pick-up that is counted in the store.
class Coin : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Player")) return;
        Store::SetInt("coins", Store::GetInt("coins") + 1);
        object().Destroy();
    }
};

/// Walks between two points for ever, and says when it has crossed a link.
class Courier : public Component {
public:
    Vec3 there;
    Ref<WorldText> label;

private:
    void OnStart() override { RunRoutine(Shuttle()); }

    Task Shuttle() {
        const Ref agent = object().Get<NavAgent>();
        for (int crossings = 1;; ++crossings) {
            // Heads for the stored point and keeps the present position as the next one, so the
            // two ends swap each round: from x = 6 it walks to 20, with 6 stored for the way back.
            agent->SetDestination(std::exchange(there, transform().position()));
            // Waiting for the link before waiting for the end of the path means that a walk is
            // counted only if it went over the link.
            co_await Until([agent] { return agent->IsOnLink(); });
            co_await Until([agent] { return !agent->hasPath(); });
            label->SetText(fmt::format("Crossings: {}", crossings));
            co_await Seconds(1);
        }
    }
};

// Adds only what is drawn; whoever needs the object to be solid or touchable adds a collider
// separately.
void Show(Object& object, const Shape& shape, Color color, Pattern pattern = Pattern::None) {
    object.Add<MeshRenderer>(ModelBuilder().Add(shape, {.color = color}).BuildMesh(), Material{.pattern = pattern});
}

Object& AddBlock(Scene& scene, std::string name, Vec3 center, Vec3 size, Color color, Quat rotation = {}) {
    Object& block = scene.Add(std::move(name), center, rotation);
    block.Add<BoxCollider>(size);
    Show(block, Shapes::Box(size), color, Pattern::Checker);
    return block;
}

void AddMovingBlock(Scene& scene) {
    Object& block = AddBlock(scene, "MovingBlock", {-10, 1, -6}, Vec3(2), Color::Hex(0xf0524a));
    block.Add<NavIgnore>();
    // Runs from x = -10 to -2 in 2 s, then back the same way, without end.
    MoveTo(block, {-2, 1, -6}, 2).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void AddCourier(Scene& scene) {
    // The ground ends at x = 12 and the island begins at 16, so the link spans the 4 m gap with
    // each end a metre in from the edge.
    scene.Add("Link").Add<NavLink>(Vec3{11, 0, -9}, Vec3{17, 0, -9});
    Object& courier = scene.Add("Courier", {6, 0, -9});
    courier.Add<NavAgent>().speed = 6;
    Show(courier.AddChild("Model", {0, 1, 0}), Shapes::Capsule({1, 2, 1}), Color::Hex(0xb06cf5));
    auto& rounds = courier.Add<Courier>();
    rounds.there = {20, 0, -9};
    rounds.label = courier.AddChild("Label", {0, 2.6f, 0}).Add<WorldText>("Crossings: 0");
}

void AddCoin(Scene& scene, Vec3 position) {
    Object& coin = scene.Add("Coin", position);
    coin.Add<SphereCollider>(0.5f).SetTrigger();
    coin.Add<Coin>();
    Show(coin, Shapes::Ball(Vec3(0.8f)), Color::Hex(0xffd230));
}

}  // namespace

void AddCourse(Scene& scene) {
    const Color grass = Color::Hex(0x6fd65a), stone = Color::Hex(0xf5c982);
    scene.Add("Sky").Add<Environment>();
    AddBlock(scene, "Ground", {0, -0.5f, 0}, {24, 1, 28}, grass);
    AddBlock(scene, "Island", {19, -0.5f, -9}, {6, 1, 6}, grass);

    // Steps up to a deck, a ramp down from it, and a ledge that only a jump reaches.
    for (int step = 1; step <= 6; ++step) {
        // Each step is a block standing on the ground: its centre is at half its height. The sixth
        // is 1.5 high and ends at z = 8.5, level with the deck that begins there.
        AddBlock(scene, "Step", {0, 0.125f * step, 2.0f + step}, {4, 0.25f * step, 1}, stone);
    }
    AddBlock(scene, "Deck", {0, 0.75f, 10.5f}, {4, 1.5f, 4}, stone);
    // Tilted by 14 degrees, the top of the ramp meets the deck's edge at about x = -2 and y = 1.5,
    // and comes down to the ground near x = -8. Length, centre and angle have to change together.
    AddBlock(scene, "Ramp", {-4.95f, 0.55f, 10.5f}, {6.2f, 0.4f, 4}, Color::Hex(0x58b7f5), Euler(0, 0, 14));
    // The top is as high as the deck's, but 2.5 m of open space lie between them, from z = 12.5 to
    // 15.
    AddBlock(scene, "Ledge", {0, 1, 17}, {4, 1, 4}, stone);
    AddCoin(scene, {0, 2.3f, 17});

    AddBlock(scene, "Wall", {6, 2, 0}, {1, 4, 8}, Color::Hex(0xf58fc0));
    AddMovingBlock(scene);
    AddCourier(scene);
    scene.Add("Navigation").Add<NavSurface>();
}

void Launch() {
    const auto recipe = [](Scene& scene) {
        AddCourse(scene);
        AddPlayer(scene);
        AddPanels(scene);
    };
    // The catalogue has to be in place before the load below, which picks its scene by index 0.
    Scenes::SetCatalogue({{.name = "Sandbox", .index = 0, .recipe = recipe}, {.name = "Meadow", .recipe = AddMeadow}});
    Scenes::Load(0, LoadMode::Single);
}

}  // namespace Sandbox
