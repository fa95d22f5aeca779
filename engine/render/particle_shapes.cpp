/*
 * Paints the built-in particle shapes into one white atlas and hands out the part of it that holds
 * a given shape. Most shapes are described by how far a point lies outside them, negative within,
 * which `Cover` turns into a soft edge. `AtlasAt` and `ShapeSprite` must number the cells alike,
 * row by row.
 */
#include "engine/render/painted_texture.h"
#include "engine/render/particle_system.h"

namespace Engine {
namespace {

constexpr int CellPixels = 128;
constexpr int Columns = 4, Rows = 2;

/// The cover of a pixel that far outside a shape.
float Cover(float outside) {
    // A cell is 2 units across 128 pixels, so alpha falls from 1 to 0 over 3/128 of a unit, or 1.5
    // pixels, and is a half on the outline itself.
    return Clamp01(0.5f - outside * CellPixels / 3);
}

float OutsideStar(Vec2 point) {
    constexpr float Sector = 2 * Pi / 5;
    // Folds the circle into half of one of five sectors, so a single straight edge from the tip at
    // 0.95 serves all ten sides.
    const float angle = std::abs(Repeat(std::atan2(point.x, point.y) + Sector / 2, Sector) - Sector / 2);
    const Vec2 folded = Length(point) * Vec2(std::sin(angle), std::cos(angle));
    return glm::dot(folded - Vec2(0, 0.95f), Normalized(Vec2(0.87f, 0.48f)));
}

float OutsidePuff(Vec2 point) {
    float outside = Length(point) - 0.6f;
    for (int lobe = 0; lobe < 6; ++lobe) {
        const Vec2 center = 0.5f * Vec2(std::sin(lobe * Pi / 3), std::cos(lobe * Pi / 3));
        outside = std::min(outside, Length(point - center) - (lobe % 2 ? 0.34f : 0.42f));
    }
    return outside;
}

float OutsideHeart(Vec2 point) {
    const Vec2 half{std::abs(point.x), point.y};
    const float lobe = Length(half - Vec2(0.38f, 0.3f)) - 0.5f;
    // Two slanting edges, which meet the mirror line at y = -0.787 to make the point. The cut at y
    // = 0.3 below leaves the top to the round lobe.
    const float tip = std::max((half.x - half.y - 0.787f) * 0.707f, (half.x + half.y - 0.68f) * 0.707f);
    return std::min(lobe, std::max(tip, half.y - 0.3f));
}

/// `point` is in -1..1 each way, with Y up.
float AlphaAt(ParticleShape shape, Vec2 point) {
    const float radius = Length(point);
    const Vec2 size = glm::abs(point);
    switch (shape) {
        case ParticleShape::Glow: return glm::smoothstep(0.0f, 1.0f, 1 - radius / 0.95f);
        case ParticleShape::Disc: return Cover(radius - 0.92f);
        case ParticleShape::Ring: return Cover(std::abs(radius - 0.8f) - 0.12f);
        case ParticleShape::Star: return Cover(OutsideStar(point));
        case ParticleShape::Sparkle: return Cover((std::pow(size.x, 0.55f) + std::pow(size.y, 0.55f) - 0.95f) / 2);
        case ParticleShape::Square: return Cover(Length(glm::max(size - 0.7f, 0.0f)) - 0.2f);
        case ParticleShape::Puff: return Cover(OutsidePuff(point));
        case ParticleShape::Heart: return Cover(OutsideHeart(point));
    }
    return 0;
}

Color AtlasAt(Vec2 uv) {
    const Vec2 grid = uv * Vec2(Columns, Rows);
    const auto shape = static_cast<ParticleShape>(static_cast<int>(grid.y) * Columns + static_cast<int>(grid.x));
    // Doubling maps the cell to -1..1, and the minus turns Y up. At uv (0.6, 0.7) the grid is
    // (2.4, 1.4): shape 6 at point (-0.2, 0.2).
    return Colors::White.WithAlpha(AlphaAt(shape, (glm::fract(grid) - 0.5f) * Vec2(2, -2)));
}

}  // namespace

Sprite ShapeSprite(ParticleShape shape) {
    static const SharedTexture atlas =
        PaintTexture(Columns * CellPixels, Rows * CellPixels, {.mipmaps = true}, AtlasAt);
    const Vec2 cell(static_cast<int>(shape) % Columns, static_cast<int>(shape) / Columns);
    return {atlas, cell / Vec2(Columns, Rows), (cell + 1.0f) / Vec2(Columns, Rows)};
}

}  // namespace Engine
