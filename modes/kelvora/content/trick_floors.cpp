/*
 * Lays the steps of the course whose floor acts on whoever stands on it. Each public function
 * takes a Site and places solids, triggers and looks under its root, around the middle of the
 * step. It also extends the site's trail, so that rivals know how to cross. Looks and collision
 * are mostly separate objects: the moving parts are not solid, and the behaviour sits on a trigger
 * or on the tile itself. Belts share LayBelt, and vanishing tiles share AddTile.
 */
#include "art/layers.h"
#include "art/level/piece_meshes.h"
#include "art/ui/hues.h"
#include "engine/async/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "modes/kelvora/content/pieces.h"
#include "modes/kelvora/traps/floors.h"
#include "modes/kelvora/traps/pull_button.h"
#include "modes/kelvora/traps/trap_fade.h"

// Floors that move, slip, blow or vanish.
namespace Kelvora {

using namespace Art;

namespace {

// Not static, since these pieces move or fade during play, and not solid, since colliders are
// added apart from the look.
constexpr Kit::Options Moving{.isStatic = false, .solid = false, .castsShadow = false};
constexpr float TileThickness = 0.6f;  // metres

/// A trigger that lies on the whole step.
Object& AddSurfaceZone(const Site& site, std::string name, float height = 0.5f) {
    return Kit::Zone(site.root, std::move(name), {}, {site.step.width, height, site.step.length});
}

/// Arrows that march along +Z of `frame` over a belt of that size.
void AddChevrons(Object& frame, Vec2 size, float speed, Color color) {
    constexpr float Spacing = 2, Span = 3;  // metres
    // A belt of 6 by 10 gets 4 rows and 2 columns. The columns stand at -1.5 and 1.5, the rows at
    // -4, -2, 0 and 2. The rows start off centre on purpose: marching one spacing forward brings
    // the last to 4, so the pattern stays within the belt.
    const int rows = static_cast<int>((size.y - 1) / Spacing), columns = std::max(1, static_cast<int>(size.x / Span));
    const auto build = [&](ModelBuilder& builder) {
        const Shape chevron = Chevron();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Vec3 at{(column - (columns - 1) / 2.0f) * Span, 0, (row - rows / 2.0f) * Spacing};
                builder.Add(chevron, {.at = at, .turn = {90, 0, 0}, .glow = true});
            }
        }
    };
    Object& arrows = frame.AddChild("Chevrons", Axis::Up * 0.07f);
    // The key must name whatever changes the mesh, which here is rows and columns alone. The
    // colour is passed apart from it, so green and orange belts can share a mesh.
    Kit::Show(arrows, Kit::CachedMesh(fmt::format("chevrons {} {}", rows, columns), build), {color}, Moving);
    // One loop moves the arrows by exactly one row, where the pattern falls on itself, so the jump
    // back shows only at the two ends. At speed 3 a loop takes two thirds of a second, which keeps
    // the arrows in pace with the belt.
    LocalMoveTo(arrows, arrows.localPosition() + Axis::Forward * Spacing, Spacing / speed)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
}

ConveyorBelt& LayBelt(const Site& site) {
    const Step& step = site.step;
    site.Floor();
    Kit::Block(site.root, "Rubber", {0, 0.04f, 0}, {step.width - 0.5f, 0.1f, step.length - 0.5f},
               {Hue::Ink.Lighter(0.15f)}, Kit::Decoration);
    auto& belt = AddSurfaceZone(site, "ConveyorBelt").Add<ConveyorBelt>();
    belt.localDirection = Yaw(step.turn) * Axis::Forward;
    belt.baseSpeed = step.turn == 180 ? 7 : 3;  // a belt pushes half as hard against a walker

    // The chevrons' frame turns with the belt, so for a sideways one width and length change
    // places. A step 6 wide and 10 long, turned by 90, needs chevrons over 10 by 6.
    const bool isSideways = std::abs(belt.localDirection.x) > 0.5f;
    AddChevrons(site.root.AddChild("Run", {}, Yaw(step.turn)),
                isSideways ? Vec2{step.length, step.width} : Vec2{step.width, step.length}, belt.baseSpeed,
                step.turn == 0 ? Hue::Green : Hue::Orange);
    site.Enter();
    site.Leave();
    return belt;
}

/// A pale tile with a solid child.
template <std::derived_from<FadingPlatform> Trap>
Trap& AddTile(Object& parent, std::string name, Vec3 top, Vec2 size, Color color) {
    // The tile's origin is the middle of its top face, so the collider is lowered by half the
    // thickness and fills heights -0.6 to 0. It sits on a child, which leaves the tile's own
    // object free for a touch box.
    const Vec3 box{size.x, TileThickness, size.y};
    Object& tile = parent.AddChild(std::move(name), top);
    tile.AddChild("Solid").SetLayer(Layers::Ground).Add<BoxCollider>(box, Axis::Down * (TileThickness / 2));
    const Material paint{.color = color, .pattern = Pattern::Dots, .patternSize = 2, .patternStrength = 0.2f};
    auto& trap = tile.Add<Trap>();
    trap.look = Kit::Block(tile, "Look", {}, box, paint, Moving).template Find<MeshRenderer>();
    return trap;
}

// The touch box spans heights 0.1 to 0.5 above the tile and stops 0.1 short of each edge, so a
// tile 6 wide gets a box 5.8 wide.
TrapFade& AddTouchTile(const Site& site, float z, float length) {
    const Vec2 size{site.step.width, length};
    auto& trap = AddTile<TrapFade>(site.root, "TrapFade", {0, 0, z}, size, site.paint.color.Lighter(0.55f));
    trap.delayBeforeFade = 1.1f;
    trap.reappearDelay = 2;
    // Clear of its own floor and its neighbours', which would set it off.
    trap.object().Add<BoxCollider>(Vec3{size.x - 0.2f, 0.4f, size.y - 0.2f}, Axis::Up * 0.3f);
    return trap;
}

void AddFan(const Site& site) {
    // The well, the blades and the draught all take their size from this one width, so they change
    // together.
    const float width = site.step.length - 1;
    Kit::Drum(site.root, "Well", {0, 0.04f, 0}, width, 0.1f, {Hue::Ink.Lighter(0.15f)}, Kit::Decoration);
    const auto build = [&](ModelBuilder& builder) {
        const Shape blade = Shapes::Prism({{0, 0}, {0.2f, 0.42f}, {0, 0.47f}, {-0.14f, 0.4f}}, 0);
        // Five blades, at 0, 72, 144, 216 and 288 degrees. The outline reaches 0.47 of the width
        // from the hub, so the blades stay inside the well.
        for (float yaw = 0; yaw < 360; yaw += 72) {
            builder.Add(blade, {.turn = {90, yaw, 0}, .scale = Vec3(width), .color = Hue::Paper, .glow = true});
        }
        builder.Add(Shapes::Dome({1, 0.15f, 1}), {.color = Hue::Yellow});
    };
    Object& fan = site.root.AddChild("Fan", Axis::Up * 0.08f);
    Kit::Show(fan, Kit::CachedMesh(fmt::format("fan {}", width), build), {}, Moving);
    Kit::Hover(fan, 400, 0);

    const ParticleSettings draught{.rate = 16,
                                   .loops = true,
                                   .lifetime = {0.8f, 1.1f},
                                   .radius = width / 2,
                                   .cone = 3,
                                   .flat = false,
                                   .speed = {6, 9},
                                   .shape = ParticleShape::Puff,
                                   .size = {0.3f, 0.6f},
                                   .colors = {Colors::White.WithAlpha(0.8f)}};
    site.root.AddChild("Draught").Add<ParticleSystem>(draught).cullDistance = 70;
}

}  // namespace

void AddBelt(const Site& site) {
    LayBelt(site);
}

void AddBoostBelt(const Site& site) {
    ConveyorBelt& belt = LayBelt(site);
    AddPullButton(site, -1, Hue::Green).OnPushEvent.Add(&belt, [&belt] { belt.OnBoostSpeedTemporarily(2); });
}

void AddIce(const Site& site) {
    const Step& step = site.step;
    const Material ice{.color = Color::Hex(0xd2f4ff), .gloss = 1, .pattern = Pattern::Stripes, .patternSize = 5};
    site.Floor();
    // The sheet is 0.15 larger than the step each way, which keeps its sides from lying in the
    // same plane as the floor's and flickering.
    Kit::Block(site.root, "Ice", {0, 0.04f, 0}, {step.width + 0.15f, 0.45f, step.length + 0.15f}, ice, Kit::Decoration);
    AddSurfaceZone(site, "IceFloor").Add<IceFloor>();
    site.Enter();
    site.Leave();
}

void AddBlower(const Site& site) {
    constexpr float DraughtHeight = 9;  // metres
    site.Floor();
    AddFan(site);
    // Far taller than the default half metre, so that a body stays inside the trigger after it has
    // left the floor.
    AddSurfaceZone(site, "BlowerBox", DraughtHeight).Add<BlowerBox>();
    site.trail.Jump(site.root, {});
}

void AddFading(const Site& site) {
    // No solid floor is laid under the tile, since it would catch whoever is meant to fall when
    // the tile goes.
    AddTouchTile(site, 0, site.step.length);
    site.trail.Jump(site.root, {});
}

void AddFadingRow(const Site& site) {
    constexpr float Porch = 4, Seam = 0.15f;  // metres
    const Step& step = site.step;
    AddSlab(site.root, {0, 0, site.start() + Porch / 2}, {step.width, Porch}, site.paint);
    // This thin trigger crosses the full width of the porch, from 3.3 to 3.7 metres in, so a
    // climber passes it just before the first tile at 4.
    auto& row =
        Kit::Zone(site.root, "TrapFadeController", {0, 0.1f, site.start() + Porch - 0.5f}, {step.width, 4, 0.4f})
            .Add<TrapFadeController>();
    // With a length of 16 and a count of 4, the pitch is 3. The tiles are centred 5.5, 8.5, 11.5
    // and 14.5 metres from the start, each 2.85 long, and are listed nearest first.
    const float pitch = (step.length - Porch) / static_cast<float>(step.count);
    for (int i = 0; i < step.count; ++i) {
        row.allTraps.emplace_back(AddTouchTile(site, site.start() + Porch + (i + 0.5f) * pitch, pitch - Seam));
    }
    site.Enter();
    site.Leave();
}

void AddTrapdoor(const Site& site) {
    constexpr float Door = 4.5f, Exit = 3;  // metres
    const Step& step = site.step;
    // The porch takes what door and exit leave over: a step of 12 has 4.5 of porch, the door from
    // 4.5 to 9, then the exit. The button stands 3.2 before the door, so a step needs at least
    // 10.7 to keep it on the porch.
    const float porch = step.length - Door - Exit, doorStart = site.start() + porch;
    AddSlab(site.root, {0, 0, site.start() + porch / 2}, {step.width, porch}, site.paint);
    AddSlab(site.root, {0, 0, site.end() - Exit / 2}, {step.width, Exit}, site.paint);
    // Unlike the touch tiles, this one gets no touch box. The pull button below starts its cycle.
    auto& door = AddTile<TrapFadeActivate>(site.root, "TrapFadeActivate", {0, 0, doorStart + Door / 2},
                                           {step.width, Door}, Hue::Red.Lighter(0.55f));
    door.delayBeforeFade = 0.2f;
    door.reappearDelay = 2;

    const float buttonAt = doorStart - 3.2f;
    AddPullButton(site, buttonAt, Hue::Red).OnPushEvent.Add(&door, [&door] { door.StartFadeCycle(); });
    site.Enter();
    // The hurdle comes between Enter and Leave because the trail is laid in the order in which it
    // is walked.
    site.Hurdle(buttonAt, 2.2f);
    site.Leave();
}

}  // namespace Kelvora
