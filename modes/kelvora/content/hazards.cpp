/*
 * Builds the dangerous steps of the course out of meshes, colliders and trap components. Each
 * public function takes a `Site`, lays its floor, and reports the hurdles between `Enter` and
 * `Leave`. Some repeat a hazard at each lane of the step; the tripwire and the puncher instead
 * share `AddBoobyTrap`, which sets a red button in front of a trap that waits for its push event.
 * The helpers above them make the parts, in coordinates local to the site's root.
 */
#include "art/layers.h"
#include "art/level/piece_meshes.h"
#include "art/ui/hues.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "modes/kelvora/content/pieces.h"
#include "modes/kelvora/player/die_panel.h"
#include "modes/kelvora/traps/laser.h"
#include "modes/kelvora/traps/pull_button.h"
#include "modes/kelvora/traps/push_block.h"

// What stands in the way: lasers, sliding blocks and lava.
namespace Kelvora {

using namespace Art;

namespace {

constexpr Color Steel = Color::Hex(0x3d3a66), Beam = Color::Hex(0xff2b4a);
constexpr float BeamSpacing = 0.8f;  // metres
// Five beams 0.8 m apart make a gate 4 m tall, against 0.8 m for the single beam of `AddLasers`.
constexpr int GateBeams = 5;         // too high to jump

/// Beams across the step, one above another, between two posts.
Laser& AddLaser(const Site& site, float z, int beams) {
    constexpr float Thickness = 0.24f;
    const float width = site.step.width, top = static_cast<float>(beams) * BeamSpacing;
    // Posts and lamps hang from the site's root, not from the laser, so they stay in view while
    // the laser object is inactive.
    for (const float x : {-width / 2, width / 2}) {
        Kit::Block(site.root, "Post", {x, top + 0.4f, z}, {0.6f, top + 0.9f, 0.6f}, {Steel});
        Kit::Block(site.root, "Lamp", {x, top + 0.7f, z}, Vec3(0.4f), {.color = Beam, .unlit = true}, Kit::Decoration);
    }
    const auto build = [&](ModelBuilder& builder) {
        // Counted from 1, so the lowest beam is one spacing above the floor and the highest is
        // level with `top`. The cylinders are turned by 90 degrees to lie across the step.
        for (int i = 1; i <= beams; ++i) {
            builder.Add(Shapes::Cylinder({Thickness, width, Thickness}, 6),
                        {.at = Axis::Up * (i * BeamSpacing), .turn = {0, 0, 90}, .glow = true});
        }
    };
    Object& laser = site.root.AddChild("Laser", {0, 0, z}).SetLayer(Layers::Hazard);
    // The mesh is cached under this name, which therefore holds both values that its shape depends
    // on. Anything else made variable in `build` must go into the name too, or steps would share
    // the wrong mesh.
    Kit::Show(laser, Kit::CachedMesh(fmt::format("laser {} {}", width, beams), build), {.color = Beam, .unlit = true},
              {.isStatic = false});
    // One trigger box covers the whole height from the floor up, so the gaps between beams count
    // as well. For a gate it is 4 m tall and centred at 2 m.
    laser.Add<BoxCollider>(Vec3{width, top, Thickness}, Axis::Up * (top / 2)).SetTrigger();
    return laser.Add<Laser>();
}

/// Marks on the floor where something will cross it.
void AddWarningStrip(const Site& site, float z, float depth) {
    const Material stripes{
        .color = Hue::Yellow, .pattern = Pattern::Stripes, .patternSize = 1.4f, .patternStrength = 0.6f};
    Kit::Block(site.root, "Warning", {0, 0.03f, z}, {site.step.width - 0.3f, 0.06f, depth}, stripes, Kit::Decoration);
}

/// A scowling block that waits beside the step, on the side of the keep, and slides right across it.
template <std::derived_from<SlidingBlock> Slider>
Slider& AddSlider(const Site& site, std::string name, float z) {
    constexpr Vec3 Size{3, 2.2f, 2.6f};
    // Half the step plus half the block, and 0.1 m of clearance. On a step 6 m wide the block
    // rests at x = 4.6 and its near side is at 3.1, just off the edge at 3.
    const float rest = (site.step.width + Size.x) / 2 + 0.1f;
    AddWarningStrip(site, z, Size.z);
    Kit::Block(site.root, "Dock", {rest, 0, z}, {Size.x + 0.2f, 0.9f, Size.z + 0.4f}, {Steel});

    const auto build = [&](ModelBuilder& builder) {
        builder.Add(Shapes::Box({Size.x, Size.y, Size.z}, 0.25f), {.color = Hue::Red});
        // The scowl is painted on two sides of the block. Eyes and brows are written for one half
        // and mirrored; the mouth is centred, so it stays outside the mirroring.
        for (const float yaw : {180.0f, 270.0f}) {
            builder.Within(Pose({}, {0, yaw, 0}), [&] {
                builder.Mirrored([&] {
                    builder.Paint(Figures::Oval({0.7f, 0.7f}), {.at = {0.5f, 0.2f, 0}});
                    builder.Paint(Figures::Oval({0.32f, 0.36f}), {.at = {0.44f, 0.14f, 0}, .color = Hue::Ink});
                    builder.Paint(Figures::Rectangle({0.85f, 0.2f}),
                                  {.at = {0.5f, 0.55f, 0}, .turn = {0, 0, 20}, .color = Hue::Ink});
                });
                builder.Paint(Figures::Rectangle({1, 0.18f}), {.at = {0, -0.5f, 0}, .color = Hue::Ink});
            });
        }
    };
    // On the ground layer and with a collider that is not made a trigger, unlike the beams: the
    // block is an obstacle with a body, not a hazard zone.
    Object& block = site.root.AddChild(std::move(name), {rest, Size.y / 2, z}).SetLayer(Layers::Ground);
    // `Size` is fixed, so one cached mesh does for both kinds of slider. A size that varied would
    // need to be part of the name.
    Kit::Show(block, Kit::CachedMesh("slider", build), {}, Kit::Movable);
    block.Add<BoxCollider>(Size);
    auto& slider = block.Add<Slider>();
    // Moving by the step's width takes the leading side to 0.1 m short of the far edge. On a 6 m
    // step the centre goes from 4.6 to -1.4, and that side to -2.9.
    slider.targetLocalPosition = block.localPosition() + Axis::Left * site.step.width;
    return slider;
}

/// Sparks that rise all along a strip of lava, so that it is not taken for paint.
void AddEmbers(const Site& site, float z) {
    const ParticleSettings embers{.rate = 7,
                                  .loops = true,
                                  .lifetime = {0.6f, 1.1f},
                                  .radius = 0.8f,
                                  .cone = 12,
                                  .flat = false,
                                  .speed = {1.2f, 2.4f},
                                  .shape = ParticleShape::Puff,
                                  .size = {0.25f, 0.55f},
                                  .colors = {Hue::Yellow, Hue::Orange, Hue::Red}};
    // Three emitters, at the middle and a third of the width to each side: x = -2, 0 and 2 on a 6
    // m step.
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        site.root.AddChild("Embers", {side * site.step.width / 3, 0.1f, z}).Add<ParticleSystem>(embers).cullDistance =
            50;
    }
}

/// A step with a red button, and further on the place of what it sets off.
std::pair<pullButton&, float> AddBoobyTrap(const Site& site) {
    constexpr float ButtonAt = -2.5f, TrapAt = 2.5f;
    site.Floor();
    site.Enter();
    site.Hurdle(ButtonAt, 2.2f);
    site.Leave();
    // Only the button is reported as a hurdle here. The trap's place is returned so that the
    // caller can build there, 5 m beyond the button.
    return {AddPullButton(site, ButtonAt, Hue::Red), TrapAt};
}

}  // namespace

void AddLasers(const Site& site) {
    site.Floor();
    site.Enter();
    for (int i = 0; i < site.step.count; ++i) {
        AddLaser(site, site.Lane(i), 1);
        site.Hurdle(site.Lane(i), 2.4f);
    }
    site.Leave();
}

void AddLaserGates(const Site& site) {
    constexpr float Stagger = 0.75f;  // seconds; a runner who follows the first gate meets the others open
    site.Floor();
    site.Enter();
    for (int i = 0; i < site.step.count; ++i) {
        // Gates are marked on the floor but not reported as hurdles, since they are passed by
        // timing and not by a jump.
        AddWarningStrip(site, site.Lane(i), 0.8f);
        auto& timer = site.root.Add<LaserTimer>();
        timer.laser = AddLaser(site, site.Lane(i), GateBeams);
        // The first three gates start at 0, 0.75 and 1.5 seconds.
        timer.firstDelay = static_cast<float>(i) * Stagger;
    }
    site.Leave();
}

void AddTripwire(const Site& site) {
    // The `const` is on the pair alone: `button` is a reference to the real component, so a
    // listener can still be added through it.
    const auto [button, z] = AddBoobyTrap(site);
    AddWarningStrip(site, z, 0.8f);
    Laser& laser = AddLaser(site, z, GateBeams);
    // Hidden from the start; the push event is what brings it up.
    laser.object().SetActive(false);
    // The capture refers to the laser itself, not to the local name, so the handler still reaches
    // it after this function returns. The laser is also passed as the listener that the handler
    // belongs to.
    button.OnPushEvent.Add(&laser, [&laser] { laser.OnShowTemporarily(2); });
}

void AddPushers(const Site& site) {
    site.Floor();
    site.Enter();
    for (int i = 0; i < site.step.count; ++i) {
        auto& block = AddSlider<PushBlock>(site, "PushBlock", site.Lane(i));
        block.moveDuration = 0.8f;
        // Waits of 1.5, 1.85 and 2.2 seconds for the first three blocks. Their cycles differ in
        // length, so the pattern keeps shifting.
        block.waitTime = 1.5f + 0.35f * static_cast<float>(i);  // so that neighbours fall out of step
        site.Hurdle(site.Lane(i), 3.4f);
    }
    site.Leave();
}

void AddPuncher(const Site& site) {
    const auto [button, z] = AddBoobyTrap(site);
    auto& block = AddSlider<PushBlockActive>(site, "PushBlockActive", z);
    block.moveDuration = 0.7f;
    // No wait time is set here, as the move is started by the button.
    button.OnPushEvent.Add(&block, &PushBlockActive::PlayMove);
}

void AddLava(const Site& site) {
    constexpr float Depth = 2;  // metres
    const Material lava{.color = Color::Hex(0xff7a14),
                        .unlit = true,
                        .pattern = Pattern::Waves,
                        .patternSize = 3,
                        .patternStrength = 0.22f,
                        .scroll = {0.15f, 0.1f}};
    site.Floor();
    site.Enter();
    for (int i = 0; i < site.step.count; ++i) {
        const float z = site.Lane(i);
        // Not solid, so the surface does not hold the player up above the zone that kills. It is
        // 0.3 m wider than the step and shows 0.15 m past each side.
        Kit::Block(site.root, "Flow", {0, 0.1f, z}, {site.step.width + 0.3f, 1.6f, Depth}, lava,
                   {.isStatic = false, .solid = false, .castsShadow = false});
        AddEmbers(site, z);
        // Narrower than it looks, so that a toe on the edge is forgiven.
        Kit::Zone(site.root, "Lava", {0, 0, z}, {site.step.width, 0.1f, Depth - 0.8f})
            .SetLayer(Layers::Hazard)
            .Add<KvPlaneDie>();
        site.Hurdle(z, 2.6f);
    }
    site.Leave();
}

}  // namespace Kelvora
