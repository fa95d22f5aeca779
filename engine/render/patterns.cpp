/*
 * Computes each pattern's shade from the point alone, so nothing is stored and the same point
 * gives the same shade each time. PatternShade picks the function, and the functions are built
 * from a few helpers: Below for soft-edged shapes, SquareWave for alternation and CellValue for
 * variation from cell to cell.
 */
#include "engine/render/patterns.h"

#include "engine/math/random.h"

namespace Engine {
namespace {

/// 1 below the limit and 0 above it, with a narrow slope between.
float Below(float value, float limit, float slope) {
    // The slope is half the width of the transition: a value equal to the limit gives 0.5. It must
    // be above 0, since smoothstep divides by that width.
    return 1 - glm::smoothstep(limit - slope, limit + slope, value);
}

/// In -1..1, the same for every point of a cell of a grid that wraps after `cells`.
float CellValue(Vec2 point, int cells, int salt = 0) {
    // glm::mod takes the sign of the divisor, so cells left of or below the origin wrap too: -1 of
    // 4 cells becomes 3.
    const glm::ivec2 cell = glm::mod(glm::floor(point), static_cast<float>(cells));
    // A fresh stream is seeded from the cell and the salt, so the order of calls does not matter.
    // Another salt gives the same cell another value.
    return RandomStream(cell.x * 131 + cell.y * 7919 + salt * 104729).Range(-1.0f, 1.0f);
}

Vec2 FromCellCenter(Vec2 point) {
    return glm::fract(point) - 0.5f;
}

/// -1 and 1 in turns, twice in a unit.
float SquareWave(float x) {
    return std::clamp(std::sin(x * 2 * Pi) * 24, -1.0f, 1.0f);
}

float Checker(Vec2 point) {
    return SquareWave(point.x) * SquareWave(point.y) * 0.55f;
}

float Studs(Vec2 point) {
    const Vec2 offset = FromCellCenter(point * 4.0f);
    const float top = Below(Length(offset), 0.27f, 0.025f);
    // The shadow is a slightly larger disc moved along both axes; the Lerp below lets it show only
    // where the top does not cover it.
    const float shadow = Below(Length(offset - 0.06f), 0.29f, 0.04f);
    // This is 1 outside a disc moved the same way, which leaves a bright crescent on the side of
    // the stud away from its shadow.
    const float litEdge = 1 - Below(Length(offset - 0.05f), 0.27f, 0.03f);
    return Lerp(-shadow, 0.3f + 0.7f * litEdge, top);
}

/// Rows of blocks with dark joints, each row shifted by a share of a block.
float Blocks(Vec2 point, Vec2 count, float shift, float joint) {
    Vec2 grid = point * count;
    grid.x += std::floor(grid.y) * shift;
    // Dividing by the count turns grid units back into shares of the repeat, so that joints are
    // equally wide both ways even where blocks are long.
    const Vec2 toEdge = (0.5f - glm::abs(FromCellCenter(grid))) / count;
    // Repeat gives both halves of a block cut by the repeat's edge one tone: in the second row of
    // bricks x runs from 0.5 to 3.5, and 3 to 3.5 wraps to cell 0.
    const float face = 0.15f + 0.35f * CellValue({Repeat(grid.x, count.x), grid.y}, 16);
    return Lerp(face, -1.0f, Below(std::min(toEdge.x, toEdge.y), joint, 0.004f));
}

float Dots(Vec2 point) {
    // Turned by 45 degrees; a step of 1 along x or y still moves a whole number of cells, so the
    // dots meet at the edges.
    const Vec2 turned{point.x + point.y, point.x - point.y};
    return Below(Length(FromCellCenter(turned * 2.0f)), 0.26f, 0.025f) - 0.2f;
}

/// Somewhere near the middle of the point's cell.
Vec2 FromScatteredCenter(Vec2 grid, int cells, float scatter) {
    return FromCellCenter(grid) + scatter * Vec2(CellValue(grid, cells, 1), CellValue(grid, cells, 2));
}

float Grass(Vec2 point) {
    const Vec2 offset = FromScatteredCenter(point * 4.0f, 4, 0.25f);
    float tuft = 0;
    for (const float lean : {-0.6f, 0.0f, 0.6f}) {
        // The three blades cross where y is 0.2 and spread apart away from there.
        const Vec2 blade{offset.x - lean * (0.2f - offset.y), offset.y};
        tuft = std::max(tuft, Below(Length(blade * Vec2(3.5f, 1)), 0.14f, 0.04f));
    }
    return 0.6f * Checker(point) + tuft * (CellValue(point * 4.0f, 4) > 0 ? 0.7f : -0.7f);
}

float Waves(Vec2 point) {
    // Each sine makes whole turns over a repeat, which keeps the waves joined at its edges.
    const float row = point.y * 2 + 0.13f * std::sin(point.x * 4 * Pi) + 0.08f * std::sin((point.x + point.y) * 2 * Pi);
    const float width = 0.06f + 0.05f * std::sin((point.x - point.y) * 2 * Pi);
    return Below(std::abs(glm::fract(row) - 0.5f), width, 0.02f) + 0.25f * std::sin(row * 2 * Pi) - 0.1f;
}

float Speckle(Vec2 point) {
    const float tone = CellValue(point * 6.0f, 6);
    // The radius with its slope is at most 0.24, and the scatter leaves 0.25 to the cell's edge,
    // so no speckle is cut off.
    return Below(Length(FromScatteredCenter(point * 6.0f, 6, 0.25f)), 0.08f + 0.12f * std::abs(tone), 0.04f) *
           std::copysign(0.8f, tone);
}

}  // namespace

float PatternShade(Pattern pattern, Vec2 point) {
    switch (pattern) {
        case Pattern::None: return 0;
        case Pattern::Checker: return Checker(point);
        case Pattern::Studs: return Studs(point);
        case Pattern::Stripes: return SquareWave(point.x + point.y) * 0.7f;
        case Pattern::Planks: return Blocks(point, {1, 6}, 0.37f, 0.007f);
        case Pattern::Bricks: return Blocks(point, {3, 6}, 0.5f, 0.01f);
        case Pattern::Tiles: return Blocks(point, {2, 2}, 0, 0.012f);
        case Pattern::Dots: return Dots(point);
        case Pattern::Grass: return Grass(point);
        case Pattern::Waves: return Waves(point);
        case Pattern::Speckle: return Speckle(point);
    }
    return 0;
}

}  // namespace Engine
