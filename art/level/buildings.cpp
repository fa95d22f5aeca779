/*
 * Assembles houses, lodges and stands from blocks, drums, props and meshes cached by name, with +Z
 * as the front. House puts each Storey under a floor object and that level's slots in a separate
 * group at the same height, so the two can be handled apart. The roof belongs to the top floor,
 * but awning, door and nameplate belong to the house. Lodge is a single room that gains trimmings
 * with its grandeur.
 */
#include "art/level/buildings.h"

#include "art/level/fixtures.h"
#include "art/level/piece_meshes.h"
#include "art/level/scenery.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"

namespace Art::Level {
namespace {

constexpr Color Cream = Color::Hex(0xfff4dc);
constexpr Color Glass = Color::Hex(0x9fe6ff);
// Signs for left and right, or for back and front.
constexpr float Sides[] = {-1, 1};
constexpr float WallThickness = 0.8f;

/// Its ridge runs along Z, and its eaves are at `base`.
void Roof(Object& parent, Vec3 base, Vec3 size, Color color) {
    const auto build = [&](ModelBuilder& builder) {
        // A lodge 20 wide asks for a roof 20.8 by 6: half is 10.4, the slope is 12 long and the
        // tilt is 30 degrees.
        const float half = size.x / 2, slope = std::hypot(half, size.y);
        builder.Add(Shapes::Prism({{-half, 0}, {half, 0}, {0, size.y}}, size.z), {.color = Cream, .keepColor = true});
        builder.Mirrored([&] {
            // The panel is 1.6 longer than the slope and sits 0.5 further out, so more of the
            // surplus hangs past the eaves than crosses the ridge.
            builder.Add(Shapes::Box({slope + 1.6f, 0.7f, size.z + 2}, 0.2f),
                        {.at = {half / 2 + 0.5f, size.y / 2, 0}, .turn = {0, 0, -Degrees(std::atan2(size.y, half))}});
        });
        // Lying along Z and 0.3 longer than the gables are apart, it stands out 0.15 at each end
        // as a round window.
        builder.Add(Shapes::Cylinder({size.y * 0.45f, size.z + 0.3f, size.y * 0.45f}, 12),
                    {.at = {0, size.y * 0.38f, 0}, .turn = {90, 0, 0}, .color = Glass, .keepColor = true});
    };
    // The key names every size that shapes the mesh, while the colour stays in the material, so
    // roofs of one size share a mesh whatever their colour.
    Show(parent.AddChild("Roof", base), CachedMesh(fmt::format("roof {} {} {}", size.x, size.y, size.z), build),
         {color}, {.castsShadow = false});  // the room below stays in the sun
}

/// A window that shows on both sides of a wall that runs along X.
void Window(Object& parent, Vec3 middle, float yaw) {
    const auto build = [](ModelBuilder& builder) {
        // The frame is thicker than the wall by 0.2 and the panes by 0.3, so both stand out on
        // either side, the glass by 0.05 more.
        builder.Add(Shapes::Box({3, 3, WallThickness + 0.2f}));
        builder.Mirrored([&] {
            for (const float y : Sides) {
                // Panes reach from 0.11 to 1.21 off the middle, which leaves a cross bar 0.22 wide
                // and a rim of 0.29.
                builder.Add(Shapes::Box({1.1f, 1.1f, WallThickness + 0.3f}),
                            {.at = {0.66f, 0.66f * y, 0}, .color = Glass, .glow = true});
            }
        });
    };
    Show(parent.AddChild("Window", middle, Yaw(yaw)), CachedMesh("window", build), {}, {.castsShadow = false});
}

void Awning(Object& parent, Vec3 top, float width, Color color) {
    // An odd count gives both end stripes the awning's colour. With a width of 9 the stripes are 1
    // wide and centred from -4 to 4.
    constexpr int Stripes = 9;
    const float stripe = width / Stripes;
    const auto build = [&](ModelBuilder& builder) {
        for (int i = 0; i < Stripes; ++i) {
            const Style style{.at = {stripe * (static_cast<float>(i) - (Stripes - 1) / 2.0f), -0.45f, 0.8f},
                              .turn = {28, 0, 0},
                              .keepColor = i % 2 == 1};
            builder.Add(Shapes::Box({stripe, 0.3f, 2}), style);
        }
    };
    Show(parent.AddChild("Awning", top), CachedMesh(fmt::format("awning {}", width), build), {color});
}

Material Flooring(Color color) {
    return {.color = color.Lighter(0.72f), .pattern = Pattern::Checker, .patternSize = 4.4f, .patternStrength = 0.06f};
}

/// The walls are low at the sides, so that the camera and the neighbours can see in.
void Storey(Object& floor, int level, Color color) {
    using H = HouseParts;
    // The walls stop 0.6 below the next floor, exactly where the underside of its deck lies.
    constexpr float Parapet = 1.5f, Clear = H::FloorHeight - 0.6f;
    // The ground deck is only for show, 0.04 above the house's origin and not solid; the decks
    // above it carry characters. Level 1 alone reaches out to form the balcony.
    const float deck = level == 0 ? 0.04f : 0, porch = level == 1 ? H::BalconyDepth : 0;
    const Material wall{.color = color, .pattern = Pattern::Bricks, .patternSize = 3, .patternStrength = 0.07f};
    // Moving the centre by half the porch keeps the back edge in place, so the extra depth is all
    // at the front. A block's position is the middle of its top face, not of the block.
    Block(floor, "Deck", {0, deck, porch / 2}, {H::Width, 0.6f, H::Depth + porch}, Flooring(color),
          {.solid = level > 0, .castsShadow = false});
    Block(floor, "Runner", {0, deck + 0.02f, 0}, {4.5f, 0.1f, H::Depth - 2}, {color.Lighter(0.2f)},
          {.solid = false, .castsShadow = false});
    Block(floor, "Back", {0, Clear, -H::Depth / 2}, {H::Width, Clear, WallThickness}, wall);
    for (const float side : Sides) {
        const float x = side * H::Width / 2;
        Block(floor, "Side", {x, Parapet, 0}, {WallThickness, Parapet, H::Depth}, wall);
        // Its top ends 0.05 below the next deck's top, and the pillars end 0.02 above it, so
        // neither is level with that deck.
        Block(floor, "Beam", {x, Clear + 0.55f, 0}, {1, 1, H::Depth}, {color}, Decoration);
        for (const float end : Sides)
            Block(floor, "Pillar", {x, H::FloorHeight + 0.02f, end * H::Depth / 2}, {1.4f, H::FloorHeight, 1.4f},
                  {Cream});
        Window(floor, {side * 5, 4, -H::Depth / 2}, 0);
    }
    Block(floor, "Lintel", {0, Clear + 0.55f, H::Depth / 2}, {H::Width, 1.2f, 1}, {color}, Decoration);
    if (level == 0) return;

    const float side = level == 1 ? -1 : 1;
    // The ladder hangs from the floor it leads to and reaches down one storey, so it comes and
    // goes with that floor. Level 1's is on the left at the balcony's edge; level 2's is on the
    // right, 0.55 in front of the deck.
    Ladder(floor, {side * 8.3f, -H::FloorHeight, H::Depth / 2 + (level == 1 ? porch : 0.55f)}, H::FloorHeight, 180,
           Color::Hex(0xffd335));
    // It reaches 0.55 past the front of the deck, which closes the gap to the ladder.
    if (level == 2) Block(floor, "Sill", {side * 8.3f, 0, H::Depth / 2}, {2.4f, 0.3f, 1.1f}, {color});
}

void Turrets(Object& lodge, const LodgeLook& look) {
    // A lodge 8 high with grandeur 3 gets turrets 14 high.
    const float height = look.height + 2.0f * static_cast<float>(look.grandeur);
    for (const float side : Sides) {
        for (const float end : Sides) {
            // Grandeur 2 has the front pair only; from 3 on the back corners get theirs too.
            if (end < 0 && look.grandeur < 3) continue;
            const Vec3 top{side * (look.size.x / 2 + 1), height, end * look.size.y / 2};
            // A drum is placed by its top, so it stands on the ground and the spire starts from
            // the same point.
            Drum(lodge, "Turret", top, 4.4f, height, {.color = look.wall.Lighter(0.25f), .pattern = Pattern::Bricks});
            Prop(lodge, "spire", top, {.color = look.roof});
        }
    }
}

}  // namespace

SlotParts Slot(Object& parent, std::string name, Vec3 position, float yaw, Color color, Resident resident) {
    constexpr float StandHeight = 0.45f, PadDistance = 3.4f;
    const bool hasPlate = resident == Resident::Player;
    const auto build = [&](ModelBuilder& builder) {
        // The cylinder is centred on its position, so half its height lifts it onto the ground.
        builder.Add(Shapes::Cylinder({3.4f, StandHeight, 3.4f}, 10, 0.88f), {.at = {0, StandHeight / 2, 0}});
        if (!hasPlate) return;
        builder.Add(Shapes::Box({2.8f, 0.16f, 2}, 0, 0.92f),
                    {.at = {0, 0.08f, PadDistance}, .color = Color::Hex(0x55d83c), .keepColor = true, .glow = true});
    };
    Object& root = parent.AddChild(std::move(name), position, Yaw(yaw));
    // Plate or no plate is the sole difference in shape, so two keys are enough.
    Show(root, CachedMesh(hasPlate ? "slot" : "stand", build), {color}, {.castsShadow = false});
    // The pad's object is made for other residents as well, though only a player's slot shows a
    // plate there.
    return {root, root.AddChild("Stand", {0, StandHeight, 0}), root.AddChild("Pad", {0, 0, PadDistance})};
}

HouseParts House(Object& parent, std::string name, Vec3 position, float yaw, Color color, Resident resident,
                 int floorCount) {
    using H = HouseParts;
    constexpr float SlotSpacing = 4.7f;
    Object& root = parent.AddChild(std::move(name), position, Yaw(yaw));
    H house{root};
    // There must be at least one floor, since the roof is hung on the last, and no more than the
    // house has places for.
    for (int level = 0; level < floorCount; ++level) {
        const Vec3 deck = Axis::Up * (H::FloorHeight * static_cast<float>(level));
        house.floors[level] = root.AddChild(fmt::format("Floor{}", level + 1), deck);
        house.slotGroups[level] = root.AddChild(fmt::format("Slots{}", level + 1), deck);
        Storey(*house.floors[level], level, color);
        for (int i = 0; i < H::SlotsPerFloor; ++i) {
            const int row = i / 2;
            const float side = Sides[i % 2];
            // Slots go in pairs, left then right, from the front to the back: row 0 at z 9.4, row
            // 1 at 4.7, row 2 at 0.
            const Vec3 place{side * (H::Width / 2 - 2.6f), 0, SlotSpacing * static_cast<float>(2 - row)};
            // The yaw is 90 on the left and -90 on the right, so both sides turn their pads to the
            // aisle. Numbering runs on from floor to floor, as it counts all the slots so far.
            house.slots.push_back(Slot(*house.slotGroups[level], fmt::format("Slot{}", house.slots.size() + 1), place,
                                       -90 * side, color.Lighter(0.3f), resident));
        }
    }
    Roof(*house.floors[floorCount - 1], {0, H::FloorHeight, 0}, {H::Width, 5, H::Depth}, color.Darker(0.2f));

    // The sign hangs as far out as the balcony reaches, so that it shows with and without the upper floors.
    const float front = H::Depth / 2 + H::BalconyDepth;
    Awning(root, {0, H::FloorHeight - 1.1f, H::Depth / 2 + 0.4f}, 13, color);
    house.door = root.AddChild("Door", {0, 0, H::Depth / 2});
    // The text starts empty; whoever receives the house can fill it in through the returned parts.
    house.nameplate = Label(root, "Nameplate", {0, H::FloorHeight + 0.6f, front + 1}, "", 1.5f);
    house.nameplate->cullDistance = 160;
    return house;
}

Object& Lodge(Object& parent, std::string name, Vec3 position, float yaw, const LodgeLook& look) {
    // The second number of the size is the depth, along Z.
    const auto [width, depth, height] = std::array{look.size.x, look.size.y, look.height};
    const Material wall{
        .color = look.wall, .pattern = look.grandeur ? Pattern::Bricks : Pattern::Planks, .patternStrength = 0.08f};
    // Width of the wall on each side of the door. A lodge 20 wide with a door of 6 has cheeks of
    // 7, centred at 6.5, so each runs from 3 to 10.
    const float cheek = (width - look.doorWidth) / 2;
    Object& lodge = parent.AddChild(std::move(name), position, Yaw(yaw));
    Block(lodge, "Floor", {0, 0.04f, 0}, {width, 0.3f, depth}, Flooring(look.wall),
          {.solid = false, .castsShadow = false});
    Drum(lodge, "Rug", {0, 0.08f, 0}, width * 0.5f, 0.1f, {look.roof.Lighter(0.25f)},
         {.solid = false, .castsShadow = false});
    Block(lodge, "Back", {0, height, -depth / 2}, {width, height, WallThickness}, wall);
    Block(lodge, "Lintel", {0, height, depth / 2}, {look.doorWidth, 1.2f, WallThickness}, wall, Decoration);
    for (const float side : Sides) {
        // The extra wall thickness fills the corners, because the front and back walls are centred
        // on the ends of the depth.
        Block(lodge, "Side", {side * width / 2, height, 0}, {WallThickness, height, depth + WallThickness}, wall);
        Block(lodge, "Cheek", {side * (width - cheek) / 2, height, depth / 2}, {cheek, height, WallThickness}, wall);
        Window(lodge, {side * width / 2, height * 0.55f, 0}, 90);
        Window(lodge, {side * width / 4, height * 0.55f, -depth / 2}, 0);
        if (look.grandeur > 0)
            Prop(lodge, "banner", {side * (width - cheek) / 2, 0, depth / 2 + 1.2f},
                 {.color = look.roof, .solid = false});
    }
    Awning(lodge, {0, height - 0.6f, depth / 2 + 0.3f}, look.doorWidth + 1, look.roof);
    for (const float side : Sides) {
        // Centred on the wall's inner face, so half of its 0.3 shows inside the room.
        Block(lodge, "Skirting", {side * (width / 2 - 0.4f), 1.4f, 0}, {0.3f, 1.4f, depth - 1}, {look.roof},
              Decoration);
        Prop(lodge, "bunting", {0, height - 0.8f, side * depth / 5 - 3}, {.scale = width / 20})
            .Get<MeshRenderer>()
            .castsShadow = false;
    }
    Block(lodge, "Skirting", {0, 1.4f, 0.4f - depth / 2}, {width - 1, 1.4f, 0.3f}, {look.roof}, Decoration);
    const float ridge = width * 0.3f;
    Roof(lodge, {0, height, 0}, {width + WallThickness, ridge, depth + WallThickness}, look.roof);
    // Grandeur 1 alone has a chimney. It tops the ridge by 1, and its foot, 1 above the walls, is
    // hidden inside the roof.
    if (look.grandeur == 1)
        Block(lodge, "Chimney", {width / 4, height + ridge + 1, -depth / 4}, {2.2f, ridge, 2.2f}, wall, Decoration);
    if (look.grandeur > 1) Turrets(lodge, look);
    // The crown sits on the ridge, 2 behind the front wall.
    if (look.grandeur > 2) Prop(lodge, "crown", {0, height + ridge, depth / 2 - 2}, {.scale = 2});
    return lodge;
}

}  // namespace Art::Level
