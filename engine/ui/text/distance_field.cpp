/*
 * Builds a glyph's distance field in two passes. Each edge first lowers the squared distances of
 * nearby pixels and marks where it changes the winding number; then a sweep along each row sums
 * those marks, gives each distance its sign and scales it to a byte.
 */
#include "engine/ui/text/distance_field.h"

namespace Engine {
namespace {

void LowerDistances(const OutlineEdge& edge, glm::ivec2 size, float reach, std::vector<float>& squared) {
    const Vec2 along = edge.to - edge.from;
    // The floor keeps an edge of no length from dividing by zero; it then counts as a point.
    const float inverseLength = 1 / std::max(LengthSquared(along), 1e-12f);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - reach), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + reach) + 1, size);
    const float startX = edge.from.x - 0.5f;
    for (int y = first.y; y < end.y; ++y) {
        float* row = &squared[y * size.x];
        const float dy = y + 0.5f - edge.from.y;
        for (int x = first.x; x < end.x; ++x) {
            const float dx = x - startX;
            const float t = std::min(std::max((dx * along.x + dy * along.y) * inverseLength, 0.0f), 1.0f);
            const float offX = dx - along.x * t, offY = dy - along.y * t;
            row[x] = std::min(offX * offX + offY * offY, row[x]);
        }
    }
}

/// Notes, in each row that the edge crosses, how the winding number changes from the next pixel on.
void MarkCrossings(const OutlineEdge& edge, glm::ivec2 size, std::vector<int>& windingSteps) {
    // Pixel centres lie at halves: 2.3 gives 2, whose centre is 2.5. The end row is excluded, so a
    // corner shared by two edges counts once and a level edge not at all.
    const auto firstCentreFrom = [](float at) { return std::max(static_cast<int>(std::ceil(at - 0.5f)), 0); };
    const int end = std::min(firstCentreFrom(std::max(edge.from.y, edge.to.y)), size.y);
    for (int y = firstCentreFrom(std::min(edge.from.y, edge.to.y)); y < end; ++y) {
        const int x = firstCentreFrom(Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, y + 0.5f)));
        if (x < size.x) windingSteps[y * size.x + x] += edge.to.y > edge.from.y ? 1 : -1;
    }
}

}  // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> edges, glm::ivec2 size, float spread,
                                            float bolder) {
    const float reach = spread + bolder;
    // Pixels that no edge comes near keep this distance: outside, minus reach plus bolder is minus
    // spread, which becomes 0.
    std::vector<float> squared(size.x * size.y, reach * reach);
    std::vector<int> windingSteps(squared.size());
    for (const OutlineEdge& edge : edges) {
        LowerDistances(edge, size, reach, squared);
        MarkCrossings(edge, size, windingSteps);
    }

    std::vector<std::uint8_t> field(squared.size());
    for (int y = 0; y < size.y; ++y) {
        int winding = 0;
        for (int i = y * size.x; i < (y + 1) * size.x; ++i) {
            winding += windingSteps[i];
            // With spread 10 and bolder 0, 5 pixels inside gives 0.75, or 191, and 5 outside gives
            // 0.25, or 64.
            const float inwards = std::sqrt(squared[i]) * (winding != 0 ? 1 : -1) + bolder;
            field[i] = static_cast<std::uint8_t>(std::lround(Clamp01(0.5f + 0.5f * inwards / spread) * 255));
        }
    }
    return field;
}

}  // namespace Engine
