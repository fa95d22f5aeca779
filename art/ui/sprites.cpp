/*
 * Paints icons and surfaces when first asked for and keeps the resulting sprites in an Atlas
 * shared through PerRun. Icon gets its cell from PaintIcon, while SurfaceSprite computes one pixel
 * by pixel with Paint; both pass it to Atlas::Add, which writes it into the next square of the
 * current page. The lookups come before the painting, since every Add uses up a square for good.
 */
#include "art/ui/sprites.h"

#include <map>

#include "art/ui/icon_painter.h"

namespace Art {
namespace {

constexpr int CellsAcross = 8;
constexpr int PageSize = CellsAcross * CellSize;
constexpr float Middle = CellSize / 2.0f;

struct Atlas {
    Data icons = Data::Load("art/icons.json");
    std::map<std::string, Sprite, std::less<>> iconSprites;
    std::map<Surface, Sprite> surfaceSprites;
    SharedTexture page;
    int cellsUsed = 0;

    Sprite Add(const Cell& cell) {
        // The count runs on over all pages. Cell 64 gives index 0 again and so starts a new page;
        // earlier sprites hold the page they were written to.
        const int index = cellsUsed++ % (CellsAcross * CellsAcross);
        if (index == 0) page = MakeTexture(PageSize, PageSize);
        // Index 10 is column 2, row 1, so its corner is at (256, 128).
        const glm::ivec2 corner = glm::ivec2{index % CellsAcross, index / CellsAcross} * CellSize;
        std::vector<std::uint8_t> bytes;
        bytes.reserve(cell.size() * 4);
        for (const Color& pixel : cell) {
            for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
                bytes.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255));
            }
        }
        page->Write(corner.x, corner.y, CellSize, CellSize, bytes);
        return {page, Vec2(corner) / Vec2(PageSize), Vec2(corner + CellSize) / Vec2(PageSize)};
    }
};

// Distances are in pixels here, so nothing is scaled.
float Cover(float distance) {
    return Clamp01(0.5f - distance);
}
Color Gray(float level, float alpha) {
    return {level, level, level, alpha};
}

/// The distance to a rounded square that all but fills the cell. `p` is measured from the middle, Y down.
float Edge(Vec2 p, float radius) {
    // The two pixels left free on each side keep the soft edge inside the cell, away from its
    // neighbours on the page.
    return RoundedBox(p, Vec2(Middle - 2), radius);
}

Color Outlined(Vec2 p, float radius, float level) {
    constexpr float OutlineWidth = 6, OutlineLevel = 0.24f;
    // The level switches 6 pixels inside the edge, the alpha at the edge itself; between them lies
    // the dark outline.
    return Gray(Lerp(OutlineLevel, level, Cover(Edge(p, radius) + OutlineWidth)), Cover(Edge(p, radius)));
}

// Shifted copies of the outline make the relief. The face, moved up 10 and shrunk by 5, ends at y
// = 47 while the outline begins at 56, which leaves a darker lip of 9 pixels. The copy moved down
// 6 starts at -51, which leaves 5 bright pixels along the top.
Color Raised(Vec2 p, float radius) {
    const float face = Cover(Edge(p + Vec2{0, 10}, radius) + 5);
    const float belowShine = Cover(Edge(p - Vec2{0, 6}, radius) + 5);
    const float faceLevel = Lerp(1.0f, Lerp(0.96f, 0.86f, p.y / CellSize + 0.5f), belowShine);
    return Outlined(p, radius, Lerp(0.64f, faceLevel, face));
}

Color Paint(Surface surface, Vec2 p) {
    const float round = Middle - 2, falloff = Clamp01(1 - Length(p) / round);
    switch (surface) {
        case Surface::Plate: return Raised(p, 28);
        case Surface::Frame: return Outlined(p, 36, 1);
        case Surface::Rounded: return Gray(1, Cover(Edge(p, 22)));
        case Surface::Pill: return Gray(1, Cover(Edge(p, round - 2)));
        case Surface::Knob: return Raised(p, round);
        case Surface::Disc: return Gray(1, Cover(Edge(p, round)));
        // Covers distances from -4 to 0, a band 4 pixels wide just inside the edge.
        case Surface::Ring: return Gray(1, Cover(std::abs(Edge(p, round) + 2) - 2));
        case Surface::Glow: return Gray(1, falloff * falloff * (3 - 2 * falloff));
        // Ten rays, where the cosine is negative. Multiplying by the length keeps their edges
        // equally soft at any distance from the middle.
        case Surface::Rays: return Gray(1, Cover(std::cos(10 * std::atan2(p.y, p.x)) * Length(p) / 14) * falloff);
    }
    return {};
}

// A border must take in the 2 free pixels and the corner radius, or stretching would distort the
// curve: 36 + 2 fits in 40, 22 + 2 in 26, and the pill's 60 + 2 is exactly its border.
float SliceBorder(Surface surface) {
    switch (surface) {
        case Surface::Plate:
        case Surface::Frame: return 40;
        case Surface::Rounded: return 26;
        case Surface::Pill: return Middle - 2;
        default: return 0;
    }
}

}  // namespace

Sprite Icon(std::string_view name) {
    auto& atlas = PerRun<Atlas>();
    if (const auto known = atlas.iconSprites.find(name); known != atlas.iconSprites.end()) return known->second;
    const Sprite sprite = atlas.Add(PaintIcon(atlas.icons[name]));
    return atlas.iconSprites[std::string(name)] = sprite;
}

std::vector<std::string> IconNames() {
    return PerRun<Atlas>().icons.FieldNames();
}

Sprite SurfaceSprite(Surface surface) {
    auto& atlas = PerRun<Atlas>();
    // A first request inserts an empty sprite, which the test below tells from a painted one.
    // Being a reference, it also stores the border set after Add.
    Sprite& sprite = atlas.surfaceSprites[surface];
    if (sprite) return sprite;
    Cell cell;
    for (int y = 0; y < CellSize; ++y) {
        for (int x = 0; x < CellSize; ++x) cell.push_back(Paint(surface, Vec2(x, y) + 0.5f - Middle));
    }
    sprite = atlas.Add(cell);
    sprite.border = Vec4(SliceBorder(surface));
    return sprite;
}

}  // namespace Art
