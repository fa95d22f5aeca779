/*
 * Turns the text layers of a recipe into a square picture by way of signed distances, negative
 * inside a shape. PaintIcon passes one cell through PaintLayer for each layer in turn. There
 * ReadBlob makes a Blob of each shape, Combine merges it into a field of distances that starts
 * afresh with the layer, and Cover turns the field into colour and outline. Shapes are measured in
 * units, 100 to a side; only Combine and Cover convert to pixels.
 */
#include "art/ui/icon_painter.h"

#include "art/ui/hues.h"
#include "engine/base/text.h"

namespace Art {
namespace {

constexpr float PixelsPerUnit = CellSize / 100.0f;
constexpr float OutlineWidth = 4.5f;  // units
constexpr float Far = 100;

/// A signed distance, and a box outside which it is too large to matter.
struct Blob {
    std::function<float(Vec2)> distance;
    Vec2 min, max;
};

Vec2 OnDial(float degrees) {
    return {std::sin(Radians(degrees)), -std::cos(Radians(degrees))};
}

Blob Around(Vec2 middle, float reach, std::function<float(Vec2)> distance) {
    return {[=](Vec2 p) { return distance(p - middle); }, middle - reach, middle + reach};
}

/// A line through the points, or the polygon that they enclose, thickened by `radius`.
Blob Path(std::vector<Vec2> points, float radius, bool filled) {
    // Repeating the first point makes the loop below walk the closing edge too.
    if (filled) points.push_back(points.front());
    Vec2 min = points[0], max = points[0];
    for (const Vec2& point : points) min = glm::min(min, point), max = glm::max(max, point);
    const auto distance = [=](Vec2 p) {
        float nearest = Infinity;
        bool inside = false;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 edge = points[i] - points[i - 1], offset = p - points[i - 1];
            const float along = Clamp01(glm::dot(offset, edge) / LengthSquared(edge));
            nearest = std::min(nearest, LengthSquared(offset - edge * along));
            // Even-odd rule: each edge crossed by a level ray from `p` flips the answer. A level
            // edge fails the first test, so its zero height never divides.
            inside ^= (offset.y < 0) != (offset.y < edge.y) && offset.x < edge.x * offset.y / edge.y;
        }
        return (filled && inside ? -std::sqrt(nearest) : std::sqrt(nearest)) - radius;
    };
    return {distance, min - radius, max + radius};
}

// Measures the point along the box's own turned axes. Half the diagonal bounds the box at any
// turn: 60 by 80 reaches 50.
Blob Box(Vec2 middle, Vec2 size, float radius, float turn) {
    const Vec2 up = OnDial(turn), right = OnDial(turn + 90);
    return Around(middle, Length(size) / 2,
                  [=](Vec2 p) { return RoundedBox({glm::dot(p, right), glm::dot(p, up)}, size / 2.0f, radius); });
}

// A point is within the sweep when its angle to the axis is at most half the spread, compared by
// cosine; elsewhere the nearer end counts, which rounds the ends. `from` should be the smaller:
// 350 to 370 is a short arc over twelve o'clock, but 350 to 10 puts the axis at 180 and sweeps the
// other 340 degrees.
Blob Arc(Vec2 middle, float radius, float thickness, float from, float to) {
    const Vec2 axis = OnDial((from + to) / 2), first = OnDial(from) * radius, last = OnDial(to) * radius;
    const float spread = std::cos(Radians(to - from) / 2);
    return Around(middle, radius + thickness / 2, [=](Vec2 p) {
        const bool within = glm::dot(p, axis) >= spread * Length(p);
        return (within ? std::abs(Length(p) - radius) : std::min(Length(p - first), Length(p - last))) - thickness / 2;
    });
}

Blob Star(Vec2 middle, float outer, float inner, int points, float radius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(middle + OnDial(180.0f * i / points) * (i % 2 ? inner : outer));
    return Path(corners, radius, true);
}

Blob ReadBlob(std::string_view text, const Data& layer) {
    const auto words = Split(text, ' ');
    std::vector<float> n;
    for (const std::string_view word : std::span(words).subspan(1)) {
        const auto number = ParseNumber<float>(word);
        if (!number) layer.Fail(fmt::format("'{}' is not a number", word));
        n.push_back(*number);
    }
    const std::string_view kind = words[0];
    if (kind == "circle" && n.size() == 3)
        return Around({n[0], n[1]}, n[2], [r = n[2]](Vec2 p) { return Length(p) - r; });
    if (kind == "box" && n.size() == 6) return Box({n[0], n[1]}, {n[2], n[3]}, n[4], n[5]);
    if (kind == "arc" && n.size() == 6) return Arc({n[0], n[1]}, n[2], n[3], n[4], n[5]);
    if (kind == "star" && n.size() == 6 && n[4] >= 2)
        return Star({n[0], n[1]}, n[2], n[3], static_cast<int>(n[4]), n[5]);
    // A radius and whole points make an odd count, at least 5 for two points. A known shape with
    // the wrong count of numbers ends here as well.
    if ((kind != "line" && kind != "polygon") || n.size() < 5 || n.size() % 2 == 0) {
        layer.Fail(fmt::format("'{}' is not a shape", text));
    }
    std::vector<Vec2> points;
    for (std::size_t i = 1; i < n.size(); i += 2) points.emplace_back(n[i], n[i + 1]);
    return Path(points, n[0], kind == "polygon");
}

/// Adds the shape to a field of distances, or cuts it out.
void Combine(std::vector<float>& field, const Blob& shape, bool cut) {
    const auto pixel = [](Vec2 units) { return glm::clamp(glm::ivec2(units * PixelsPerUnit), 0, CellSize); };
    // The outline fades out 4.9 units from the shape, so a margin of 5.5 holds it. The far side
    // gets one unit more because `last` is rounded down and excluded.
    const glm::ivec2 first = pixel(shape.min - (OutlineWidth + 1)), last = pixel(shape.max + (OutlineWidth + 2));
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            const float distance = shape.distance((Vec2(x, y) + 0.5f) / PixelsPerUnit);
            float& known = field[y * CellSize + x];
            // Order matters: a cut takes only from shapes before it. For a circle of 40 and then a
            // cut of 10, the centre goes from -40 to max(-40, 10) = 10, which is outside.
            known = cut ? std::max(known, -distance) : std::min(known, distance);
        }
    }
}

// The share of a pixel that is covered: 0.5 on the edge, reaching 1 or 0 half a pixel to either
// side.
float Cover(float distance) {
    return Clamp01(0.5f - distance * PixelsPerUnit);
}

void PaintLayer(Cell& cell, const Data& layer) {
    const auto text = layer.As<std::string>();
    const auto parts = Split(text, ';');
    const auto color = Color::Parse(Trim(parts[0]));
    if (!color) layer.Fail("a layer begins with its colour");

    std::vector<float> field(cell.size(), Far);
    for (const std::string_view part : std::span(parts).subspan(1)) {
        const bool cut = Trim(part).starts_with('-');
        Combine(field, ReadBlob(Trim(part).substr(cut), layer), cut);
    }
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // Still at the starting value, so no shape of this layer came near.
        if (field[i] == Far) continue;
        const float depth = static_cast<float>(i) / static_cast<float>(cell.size());
        const Color shaded = Lerp(color->Lighter(0.22f), color->Darker(0.12f), depth);
        // The outline changes alpha alone. Two units outside a shape its colour cover is 0 but its
        // grown cover is 1, so a clear pixel shows the ink it began with, while one painted by an
        // earlier layer keeps its colour. That gives one outline around the whole icon.
        const float alpha = std::max(cell[i].a, Cover(field[i] - OutlineWidth));
        cell[i] = Lerp(cell[i], shaded, Cover(field[i])).WithAlpha(alpha);
    }
}

}  // namespace

// Measures from a box shrunk by `radius`, then takes the radius off. With half size 10 by 10,
// radius 2 and point (13, 0), `past` is (5, -8) and the result 5 + 0 - 2 = 3. The second term
// counts only inside, where both parts are negative.
float RoundedBox(Vec2 point, Vec2 halfSize, float radius) {
    const Vec2 past = glm::abs(point) - halfSize + radius;
    return Length(glm::max(past, 0.0f)) + std::min(std::max(past.x, past.y), 0.0f) - radius;
}

Cell PaintIcon(const Data& recipe) {
    // Clear, yet already ink in colour: PaintLayer relies on this for the outline.
    Cell cell(CellSize * CellSize, Hue::Ink.WithAlpha(0));
    for (const Data& layer : recipe.Items()) PaintLayer(cell, layer);
    return cell;
}

}  // namespace Art
