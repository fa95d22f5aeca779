/*
 * Builds the ground, walls, slopes, ladders, water and unseen volumes of a map. What is seen and
 * what is felt are made apart: meshes come from the cache under keys made of their dimensions,
 * while colliders are simple boxes or facets added to the object. Stairs therefore shows steps
 * over a smooth wedge, and Ground lays many tiles over one box. Slope does the shared work of Ramp
 * and Stairs, and Tile that of splitting a large sheet.
 */
#include "art/level/terrain.h"

#include "art/layers.h"
#include "art/level/piece_meshes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Art::Level {
namespace {

/// Metres. Long pieces are drawn in lengths of about this, so that what is out of view can be culled.
constexpr float Span = 48;

int PiecesOf(float length, float span) {
    // Rounds to the nearest count but never below one: with a span of 48, a length of 100 makes 2
    // pieces of 50, and 20 stays whole.
    return std::max(1, RoundToInt(length / span));
}
float BevelFor(float smallestSide) {
    // A fifth of the smallest side, until 0.16 is reached at 0.8 m.
    return std::min(0.16f, smallestSide * 0.2f);
}

/// A box that hangs from the origin.
SharedMesh BoxMesh(Vec3 size, float bevel) {
    return CachedMesh(fmt::format("box {} {} {} {}", size.x, size.y, size.z, bevel), [&](ModelBuilder& builder) {
        builder.Add(Shapes::Box(size, bevel), {.at = Axis::Down * (size.y / 2)});
    });
}

void CollideAs(Object& object, const Shape& shape, Vec3 at) {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (const Facet& facet : shape.near) {
        for (const Corner& corner : facet.corners) {
            // Corners are not shared between facets, so the indices simply count up.
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(corner.position + at);
        }
    }
    object.SetLayer(Layers::Ground).Add<MeshCollider>(vertices, indices);
}

/// An object at `foot` that faces `head`, and the size of the slope between them.
std::pair<Object&, Vec3> Slope(Object& parent, std::string name, Vec3 foot, Vec3 head, float width) {
    // The object's +Z runs from foot to head, so callers can lay things out along local z from 0
    // to size.z. `head` must lie higher than `foot`, as the difference becomes the height of the
    // wedge.
    Object& slope = parent.AddChild(std::move(name), foot, Yaw(YawOf(head - foot)));
    const Vec3 size{width, head.y - foot.y, FlatDistance(foot, head)};
    // The wedge is centred on its own origin; half its height and length bring its lower edge to
    // the foot. Ramp uses the same offset for its mesh, which keeps the seen slope on the felt
    // one.
    CollideAs(slope, Shapes::Wedge(size), {0, size.y / 2, size.z / 2});
    return {slope, size};
}

void Tile(Object& sheet, Vec3 size, const Material& material) {
    const int columns = PiecesOf(size.x, Span), rows = PiecesOf(size.z, Span);
    const Vec3 tile = size / Vec3(columns, 1, rows);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Centres the grid on the sheet: two columns of 50 lie at x = -25 and 25. The tiles
            // have no bevel, which would show as grooves where they meet.
            const Vec3 place = Flat(tile * (Vec3(column, 0, row) + 0.5f) - size / 2.0f);
            Show(sheet.AddChild("Tile", place), BoxMesh(tile, 0), material, {.castsShadow = false});
        }
    }
}

}  // namespace

Object& Block(Object& parent, std::string name, Vec3 top, Vec3 size, const Material& material, Options options) {
    Object& block = parent.AddChild(std::move(name), top);
    Show(block, BoxMesh(size, BevelFor(std::min({size.x, size.y, size.z}))), material, options);
    if (options.solid) block.SetLayer(Layers::Ground).Add<BoxCollider>(size, Axis::Down * (size.y / 2));
    return block;
}

Object& Drum(Object& parent, std::string name, Vec3 top, float diameter, float height, const Material& material,
             Options options) {
    const Vec3 size{diameter, height, diameter}, middle = Axis::Down * (height / 2);
    const bool isPaint = height < 0.2f;  // on the ground, where its outline is all there is to it
    // A diameter of 4 gives 16 sides, or 32 as paint; small drums are held at 10 and large ones at
    // 28 before the doubling.
    const int sides = std::clamp(RoundToInt(8 + 2 * diameter), 10, 28) * (isPaint ? 2 : 1);
    Object& drum = parent.AddChild(std::move(name), top);
    const auto build = [&](ModelBuilder& builder) {
        builder.Add(Shapes::Cylinder(size, sides, 1, BevelFor(std::min(diameter, height))), {.at = middle});
    };
    // The number of sides and the bevel both follow from diameter and height, so these two suffice
    // as the key.
    Show(drum, CachedMesh(fmt::format("drum {} {}", diameter, height), build), material, options);
    if (options.solid) CollideAs(drum, Shapes::Cylinder(size, sides), middle);
    return drum;
}

Object& Ground(Object& parent, Vec2 from, Vec2 to, const Material& material, float height, float depth) {
    // The corners may come in either order. The y of these Vec2 is the map's Z.
    const Vec2 middle = (from + to) / 2.0f, extent = glm::abs(to - from);
    const Vec3 size{extent.x, depth, extent.y};
    Object& ground = parent.AddChild("Ground", {middle.x, height, middle.y}).SetLayer(Layers::Ground);
    // One box under all the tiles, so that feet meet no seams between them.
    ground.Add<BoxCollider>(size, Axis::Down * (depth / 2));
    Tile(ground, size, material);
    return ground;
}

Object& Wall(Object& parent, Vec3 from, Vec3 to, float height, const Material& material, Color trim) {
    constexpr float Thickness = 1.6f, PostSpacing = 20, BarrierHeight = 60;
    const float length = Distance(from, to);
    // The wall starts at `from` with its +Z towards `to`; everything below is placed along z from
    // 0 to `length`.
    Object& wall = parent.AddChild("Wall", from, Yaw(YawOf(to - from))).SetLayer(Layers::Ground);
    wall.Add<BoxCollider>(Vec3{Thickness, height, length}, Vec3{0, height / 2, length / 2});
    Barrier(wall, {0, height + BarrierHeight / 2, length / 2}, {Thickness, BarrierHeight, length});

    const int bays = PiecesOf(length, PostSpacing);
    const float bay = length / static_cast<float>(bays);
    // One more post than bays: a length of 65 makes 3 bays and 4 posts. The loop ends after the
    // last post, before a bay would be added beyond the wall.
    for (int i = 0; i <= bays; ++i) {
        const float z = bay * static_cast<float>(i);
        // Only for show, since the wall's own box already stops characters.
        Block(wall, "Post", {0, height + 1.1f, z}, {Thickness + 0.6f, height + 1.1f, Thickness + 0.6f}, {trim},
              Decoration);
        if (i == bays) break;
        Show(wall.AddChild("Bay", {0, height, z + bay / 2}), BoxMesh({Thickness, height, bay}, 0), material);
        Show(wall.AddChild("Cap", {0, height + 0.4f, z + bay / 2}), BoxMesh({Thickness + 0.4f, 0.5f, bay}, 0), {trim});
    }
    return wall;
}

Object& Ramp(Object& parent, Vec3 foot, Vec3 head, float width, const Material& material) {
    const auto [ramp, size] = Slope(parent, "Ramp", foot, head, width);
    const auto build = [&](ModelBuilder& builder) {
        builder.Add(Shapes::Wedge(size), {.at = {0, size.y / 2, size.z / 2}});
    };
    Show(ramp, CachedMesh(fmt::format("ramp {} {} {}", size.x, size.y, size.z), build), material);
    return ramp;
}

Object& Stairs(Object& parent, Vec3 foot, Vec3 head, float width, const Material& material) {
    constexpr float StepHeight = 0.35f;
    const auto [stairs, size] = Slope(parent, "Stairs", foot, head, width);
    const int count = PiecesOf(size.y, StepHeight);
    const Vec3 step = size / Vec3(1, count, count);
    const auto build = [&](ModelBuilder& builder) {
        for (int i = 0; i < count; ++i) {
            // The felt slope crosses the middle of step i at i + 0.5 step heights, and the drawn
            // top lies at i + 0.7. Feet so sink a little at the front of a step and hover a little
            // at its back, instead of doing only one of the two.
            const float height = step.y * (static_cast<float>(i) + 0.7f);
            builder.Add(Shapes::Box({width, height, step.z}),
                        {.at = {0, height / 2, step.z * (static_cast<float>(i) + 0.5f)},
                         .color = Colors::White.Darker(i % 2 ? 0.1f : 0)});
        }
    };
    Show(stairs, CachedMesh(fmt::format("stairs {} {} {}", size.x, size.y, size.z), build), material);
    return stairs;
}

Object& Ladder(Object& parent, Vec3 foot, float rise, float yaw, Color color) {
    constexpr float Width = 2.4f, Overhang = 0.6f, RungSpacing = 0.6f, Depth = 0.16f;
    const float height = rise + Overhang;
    Object& ladder = parent.AddChild("Ladder", foot, Yaw(yaw)).SetLayer(Layers::Ladder);
    // The trigger is centred at z = -0.12, the same as the rungs, and its back touches the front
    // of the board at -0.04.
    ladder.Add<BoxCollider>(Vec3{Width, height, Depth}, Vec3{0, height / 2, -Depth / 2 - 0.04f}).SetTrigger();
    // A centimetre short of the ledge, so that the two top faces do not share a plane and flicker.
    Block(ladder, "Board", {0, rise - 0.01f, 0.11f}, {Width, rise, 0.3f}, {color.Darker(0.25f)});
    const auto build = [&](ModelBuilder& builder) {
        builder.Mirrored(
            [&] { builder.Add(Shapes::Box({0.26f, height, 0.3f}), {.at = {Width / 2, height / 2, -0.12f}}); });
        // No rung lies above the ledge: a rise of 7.5 gets 12, the last at 7.2. The rails go on
        // through the overhang.
        for (int rung = 1; rung * RungSpacing <= rise; ++rung) {
            builder.Add(Shapes::Box({Width, 0.16f, Depth}), {.at = {0, rung * RungSpacing, -0.12f}});
        }
    };
    Show(ladder, CachedMesh(fmt::format("ladder {}", rise), build), {color});
    return ladder;
}

Object& Water(Object& parent, Vec2 from, Vec2 to, float height, Color color) {
    const Vec2 middle = (from + to) / 2.0f, extent = glm::abs(to - from);
    Object& water = parent.AddChild("Water", {middle.x, height, middle.y});
    // No collider is added, so whatever should catch a character in the water must be a piece of
    // its own.
    Show(water, BoxMesh({extent.x, 0.2f, extent.y}, 0),
         {.color = color, .pattern = Pattern::Waves, .patternSize = 14, .scroll = {0.03f, 0.05f}},
         {.isStatic = false, .castsShadow = false});
    return water;
}

Object& Barrier(Object& parent, Vec3 center, Vec3 size) {
    // `center` is the middle of the box, unlike Block, which takes the top, and Zone, which takes
    // the base.
    return parent.AddChild("Barrier", center).SetLayer(Layers::Barrier).Add<BoxCollider>(size).object();
}

Object& Zone(Object& parent, std::string name, Vec3 base, Vec3 size) {
    return parent.AddChild(std::move(name), base).Add<BoxCollider>(size, Axis::Up * (size.y / 2)).SetTrigger().object();
}

}  // namespace Art::Level
