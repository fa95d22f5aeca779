/*
 * Draws an image in one of three ways. A partly filled radial image becomes a fan cut by Wedge;
 * everything else is reduced by BarPart to a covered area, drawn as one quad or, when the sprite
 * has a border, as nine slices by PaintSliced.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace Engine {
namespace {

/// The fractions of the whole that a bar shows.
Area BarPart(FillMode mode, float fill) {
    switch (mode) {
        case FillMode::RightToLeft: return {{1 - fill, 0}, {1, 1}};
        case FillMode::BottomToTop: return {{0, 0}, {1, fill}};
        case FillMode::TopToBottom: return {{0, 1 - fill}, {1, 1}};
        // Also serves the radial modes, which get this far only when full and so receive the
        // whole.
        default: return {{0, 0}, {fill, 1}};
    }
}

/// The corners of a slice of the unit square, from twelve o'clock.
std::vector<Vec2> Wedge(float fill, bool clockwise) {
    std::vector<Vec2> corners{Vec2(0.5f)};
    const auto reachEdge = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * Pi) * (clockwise ? 1 : -1), std::cos(turns * 2 * Pi)};
        // Dividing by the larger component pushes the point out to the edge of the square: an
        // eighth of a turn clockwise lands on the corner (1, 1).
        corners.push_back(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (const float turns : {0.0f, 0.125f, 0.375f, 0.625f, 0.875f}) {
        // Only corners strictly before the end are added, since the end point follows. A clockwise
        // fill of 0.25 gives the centre, (0.5, 1), (1, 1) and (1, 0.5).
        if (turns < fill) reachEdge(turns);
    }
    reachEdge(fill);
    return corners;
}

/// Draws the nine slices over `covered`, a part of `whole`. A bar too short for both its ends shows what fits of them.
void PaintSliced(Painter& painter, const Sprite& sprite, const Area& covered, const Area& whole, float scale,
                 Color color) {
    const Vec2 near{sprite.border.x, sprite.border.y}, far{sprite.border.z, sprite.border.w};
    const Vec2 both = glm::max(near + far, 1e-3f);
    // Borders of 40 and 40 in a width of 60 shrink to 0.75, so that each end takes 30.
    const float unit = std::min({scale, whole.size().x / both.x, whole.size().y / both.y});
    // Slices are laid out with room for both ends, then cut to what is covered. With ends of 20
    // and a bar filled to 20 of 200, the layout spans 40 and only the first end shows.
    const Area area{glm::min(covered.min, whole.max - both * unit), glm::max(covered.max, whole.min + both * unit)};
    const Vec2 points[] = {area.min, area.min + near * unit, area.max - far * unit, area.max};
    const Vec2 cuts[] = {Vec2(0), near / sprite.size(), 1.0f - far / sprite.size(), Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto sliceOf = [&](const Vec2* lines) {
                return Area{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Area slice = sliceOf(points), seen = slice.Intersection(covered);
            // Leaving here also keeps slices without width or height out of the divisions below.
            if (seen.IsEmpty()) continue;
            const Area share{(seen.min - slice.min) / slice.size(), (seen.max - slice.min) / slice.size()};
            painter.Quad(sprite, seen, sliceOf(cuts).Part(share), color);
        }
    }
}

}  // namespace

Image::Image(Sprite sprite, Color color) : shown(std::move(sprite)) {
    SetColor(color);
    takesTouches = true;
}

void Image::Paint(Painter& painter, Vec2 size) const {
    if (filled <= 0) return;
    Area area{{0, 0}, size};
    if (keepAspect && shown) {
        const Vec2 ratio = size / shown.size();
        // A square sprite of 50 in 200x100 has ratios 4 and 2, so it is drawn at 100x100.
        const Vec2 fitted = shown.size() * std::min(ratio.x, ratio.y);
        area = {(size - fitted) * 0.5f, (size + fitted) * 0.5f};
    }
    if (filled < 1 && (fillMode == FillMode::Clockwise || fillMode == FillMode::Anticlockwise)) {
        painter.Fan(shown, area, Wedge(filled, fillMode == FillMode::Clockwise), color());
        return;
    }
    const Area part = BarPart(fillMode, filled);
    const Area covered = area.Part(part);
    if (shown.border == Vec4(0)) {
        painter.Quad(shown, covered, part, color());
    } else {
        PaintSliced(painter, shown, covered, area, borderScale, color());
    }
}

}  // namespace Engine
