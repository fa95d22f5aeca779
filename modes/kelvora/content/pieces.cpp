/*
 * Builds the steps of the course and, in the same pass, notes how a climber gets over them.
 * AddPiece picks the builder for a step; the builder hangs its geometry below the site's root and
 * adds waypoints to the shared trail. Enter comes first on each step, because Hurdle and Leave
 * look at the last waypoint to decide whether a walk is needed. Positions are in the site's space,
 * with the step's top at height 0 and its middle at z = 0, until Trail::Add converts them.
 */
#include "modes/kelvora/content/pieces.h"

#include "art/level/piece_meshes.h"
#include "art/ui/hues.h"
#include "modes/kelvora/traps/pull_button.h"

namespace Kelvora {

using namespace Art;

namespace {

// Metres.
constexpr float SlabThickness = 0.9f;
constexpr float RimDepth = 0.25f;  // a pale rim sets each floor off from the one behind it
constexpr float Footing = 1.6f;    // from an edge to where a climber lands or takes off
constexpr float LongestHop = 6;    // a step up to this long is crossed by one landing in its middle

// The step's length serves as the diameter; its width plays no part.
void AddDisc(const Site& site) {
    const float width = site.step.length;
    Kit::Drum(site.root, "Disc", {}, width, SlabThickness, site.paint);
    Kit::Drum(site.root, "Rim", Axis::Down * RimDepth, width + 0.3f, 0.35f, {Hue::Paper}, Kit::Decoration);
    const auto build = [&](ModelBuilder& builder) {
        builder.Add(Shapes::Cone({width * 0.85f, width * 0.5f, width * 0.85f}, 12),
                    {.at = Axis::Down * (SlabThickness + width * 0.24f),
                     .turn = {180, 0, 0},
                     .color = site.paint.color,
                     .second = Hue::Paper,
                     .mix = Mix::Stripes});
    };
    // The mesh has both the width and the colour built in, so both belong in the key. Anything
    // else that `build` comes to depend on must join them, or discs that differ would share one
    // mesh.
    Kit::Show(site.root, Kit::CachedMesh(fmt::format("disc keel {} {}", width, Kit::KeyOf(site.paint.color)), build));
    site.Enter();
}

// Flat ground is left at both ends. On a step 12 m long the stairs run from z = -3.5 to 3.5, and
// the landing fills 3.5 to 6. The route lands at -4.4, walks to the foot at -3.5 and ends on the
// landing at about 4.3. The step must be longer than two landings, 5 m, for the foot to lie before
// the head.
void AddStairs(const Site& site) {
    constexpr float Landing = 2.5f;
    const Step& step = site.step;
    const Vec3 foot{0, 0, site.start() + Landing}, head{0, step.climb, site.end() - Landing};
    site.Floor();
    Kit::Stairs(site.root, foot, head, step.width, {site.paint.color});
    Kit::Block(site.root, "Landing", head + Axis::Forward * (Landing / 2), {step.width, step.climb, Landing},
               site.paint);
    site.Enter();
    site.trail.Walk(site.root, foot);
    site.trail.Walk(site.root, head + Axis::Forward * (Landing / 3));
}

// The wall fills the far half of the step, with its face and the ladder at z = 0. The climb goes
// straight up, 0.7 m in front of the rungs, and only then on to the top. The step must be longer
// than LongestHop, or Enter would land at the wall's face.
void AddLadder(const Site& site) {
    constexpr float Reach = 0.7f;  // from the rungs to a climber's middle
    const Step& step = site.step;
    site.Floor();
    Kit::Block(site.root, "Wall", {0, step.climb, site.end() / 2}, {step.width, step.climb, site.end()}, site.paint);
    Kit::Ladder(site.root, {}, step.climb, 0, Hue::Yellow);
    site.Enter();
    site.trail.Walk(site.root, {0, 0, -Reach});
    site.trail.Climb(site.root, {0, step.climb, -Reach});
    site.trail.Walk(site.root, {0, step.climb, site.end() - Footing});
}

}  // namespace

// Points are stored in world space, so that those of differently turned sites can follow one
// another in one list. `markers` must be set before the first point is noted.
void Trail::Add(const Transform& frame, Vec3 to, Shared::NodeTraversalType reachedBy, std::string name) {
    const Vec3 position = frame.TransformPoint(to);
    waypoints.push_back({position, reachedBy});
    markers->AddChild(std::move(name)).SetPose(position, frame.rotation());
}

float Site::Lane(int index) const {
    const float spacing = (step.length - Footing) / static_cast<float>(step.count);
    return (static_cast<float>(index) - static_cast<float>(step.count - 1) / 2) * spacing;
}

void Site::Floor() const {
    AddSlab(root, {}, {step.width, step.length}, paint);
}

// A step 10 m long is landed on at z = -5 + 1.6 = -3.4, and one of 5 m in its middle, at 0.
void Site::Enter() const {
    trail.Jump(root, {0, 0, step.length > LongestHop ? start() + Footing : 0});
}

void Site::Hurdle(float z, float clearance) const {
    const Vec3 takeOff{0, 0, z - clearance};
    if (root.InverseTransformPoint(trail.waypoints.back().position).z < takeOff.z - 0.5f) trail.Walk(root, takeOff);
    trail.Leap(root, {0, 0, z + clearance});
}

// A short step needs no second point: its landing in the middle is also its take-off. On a long
// one the walk is left out if the last point is already at or past the take-off, so the route
// never turns back.
void Site::Leave() const {
    const Vec3 takeOff{0, 0, end() - Footing};
    const bool isShort = step.length <= LongestHop;
    if (!isShort && root.InverseTransformPoint(trail.waypoints.back().position).z < takeOff.z)
        trail.Walk(root, takeOff);
}

Object& AddSlab(Object& parent, Vec3 top, Vec2 size, const Material& paint) {
    constexpr float KeelDepth = 1.3f;
    Object& slab = Kit::Block(parent, "Slab", top, {size.x, SlabThickness, size.y}, paint);
    Kit::Block(slab, "Rim", Axis::Down * RimDepth, {size.x + 0.3f, 0.35f, size.y + 0.3f}, {Hue::Paper},
               Kit::Decoration);
    const auto build = [&](ModelBuilder& builder) {
        builder.Add(Shapes::Box({size.x - 0.5f, KeelDepth, size.y - 0.5f}, 0, 0.6f),
                    {.at = Axis::Down * (SlabThickness + KeelDepth / 2), .turn = {180, 0, 0}});
    };
    // The keel's colour comes from the material and not from the mesh, so slabs of one size share
    // a mesh whatever their stage, and the size alone makes the key.
    Kit::Show(slab.AddChild("Keel"), Kit::CachedMesh(fmt::format("keel {} {}", size.x, size.y), build),
              {paint.color.Darker(0.25f)}, {.castsShadow = false});
    return slab;
}

Shape Chevron() {
    return Shapes::Prism({{0, 0.6f}, {1.2f, -0.1f}, {1.2f, -0.6f}, {0, 0}, {-1.2f, -0.6f}, {-1.2f, -0.1f}}, 0);
}

void AddArrow(Object& parent, Vec3 floor) {
    // The chevron points along +Y; a quarter turn about X lays it flat, pointing along +Z.
    const auto build = [](ModelBuilder& builder) { builder.Add(Chevron(), {.turn = {90, 0, 0}}); };
    Kit::Show(parent.AddChild("Arrow", floor + Axis::Up * 0.06f), Kit::CachedMesh("floor arrow", build), {Hue::Paper},
              {.castsShadow = false});
}

// On a step 6 m wide the cap is 5.2 m and the plate 5.6 m, which leaves 0.2 m of floor at either
// side.
pullButton& AddPullButton(const Site& site, float z, Color color) {
    constexpr float Depth = 1.3f;
    const float width = site.step.width - 0.8f;
    Object& root = Kit::Zone(site.root, "PullButton", {0, 0, z}, {width, 0.4f, Depth});
    Kit::Block(root, "Plate", {0, 0.1f, 0}, {width + 0.4f, 0.1f, Depth + 0.4f}, {Hue::Paper}, Kit::Decoration);
    auto& button = root.Add<pullButton>();
    Object& cap = root.AddChild("Cap");
    // Not static, so that the cap can move, and not solid, so that it does not hold up whoever
    // steps into the zone.
    Kit::Block(cap, "Top", {0, 0.4f, 0}, {width, 0.4f, Depth}, {.color = color, .emission = color.Darker(0.8f)},
               {.isStatic = false, .solid = false});
    button.cap = cap;
    return button;
}

// There is no default case, so a compiler that checks switches over enums can point out a piece
// without a builder.
void AddPiece(const Site& site) {
    switch (site.step.piece) {
        case Piece::Block:
            site.Floor();
            site.Enter();
            return site.Leave();
        case Piece::Disc: return AddDisc(site);
        case Piece::Stairs: return AddStairs(site);
        case Piece::Ladder: return AddLadder(site);
        case Piece::Belt: return AddBelt(site);
        case Piece::BoostBelt: return AddBoostBelt(site);
        case Piece::Ice: return AddIce(site);
        case Piece::Lasers: return AddLasers(site);
        case Piece::LaserGates: return AddLaserGates(site);
        case Piece::Pushers: return AddPushers(site);
        case Piece::Fading: return AddFading(site);
        case Piece::FadingRow: return AddFadingRow(site);
        case Piece::Blower: return AddBlower(site);
        case Piece::Trapdoor: return AddTrapdoor(site);
        case Piece::Puncher: return AddPuncher(site);
        case Piece::Tripwire: return AddTripwire(site);
        case Piece::Lava: return AddLava(site);
    }
}

}  // namespace Kelvora
