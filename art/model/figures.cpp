/*
 * Makes flat outlines as lists of corners, thins them, and cuts them into triangles. The makers
 * differ in direction: with Y up, ovals and stars run clockwise, rectangles anticlockwise.
 * Triangulate therefore takes the direction from SignedArea and walks the corners anticlockwise,
 * which its ear test relies on.
 */
#include <numeric>

#include "art/model/shapes.h"

namespace Art::Figures {
namespace {

// Twice the signed area of the triangle: positive when a, b, c turn anticlockwise, zero when they
// lie in line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The point that share of the way round a circle of diameter 1, from the top.
Vec2 OnCircle(float share) {
    return Vec2{std::sin(2 * Pi * share), std::cos(2 * Pi * share)} / 2.0f;
}

}  // namespace

Figure Oval(Vec2 size, int sides) {
    Figure outline;
    for (int i = 0; i < sides; ++i) outline.push_back(OnCircle(float(i) / sides) * size);
    return outline;
}

Figure Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Figure Star(float size, int points, float inner) {
    Figure outline = Oval(Vec2(size), 2 * points);
    // Odd corners become the notches: with `inner` 0.4, tips lie at 0.5 of the size from the
    // centre and notches at 0.2.
    for (std::size_t i = 1; i < outline.size(); i += 2) outline[i] *= inner;
    return outline;
}

Figure Stroke(std::span<const Vec2> points, float width) {
    const int count = int(points.size());
    Figure outline(2 * count);
    for (int i = 0; i < count; ++i) {
        const Vec2 along = Normalized(Normalized(points[std::min(i + 1, count - 1)] - points[i]) +
                                      Normalized(points[i] - points[std::max(i - 1, 0)]));
        const Vec2 across = Vec2{-along.y, along.x} * (width / 2);
        outline[i] = points[i] + across;
        // Filled from the back, so the outline goes out along one side and returns along the
        // other: of three points, the first gives corners 0 and 5.
        outline[2 * count - 1 - i] = points[i] - across;
    }
    return outline;
}

Figure Coarse(const Figure& outline) {
    constexpr float GentleCosine = 0.6f;
    constexpr std::size_t FewestToThin = 8;
    if (outline.size() < FewestToThin) return outline;
    Figure coarse{outline.front()};
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec2 in = Normalized(outline[i] - outline[i - 1]),
                   out = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        // A corner that turns by less than about 53 degrees is dropped if the one before it was
        // kept, so a fine curve loses every second corner: a 12-sided oval keeps 6.
        if (coarse.back() != outline[i - 1] || glm::dot(in, out) < GentleCosine) coarse.push_back(outline[i]);
    }
    return coarse;
}

float SignedArea(const Figure& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
    return area;
}

// Clips ears, the one with the shortest cut first: small triangles follow a curved surface best.
std::vector<std::array<int, 3>> Triangulate(const Figure& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    if (SignedArea(outline) < 0) std::ranges::reverse(left);

    const auto earAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto cutLength = [&](std::array<int, 3> ear) {
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const bool blocked = std::ranges::any_of(left, [&](int other) {
            const Vec2 p = outline[other];
            // Corners that coincide with one of the ear's do not block it; other points on its
            // edge do.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        });
        return blocked || Turn(a, b, c) <= 0 ? Infinity : Length(c - a);
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // If every ear is ruled out, corner 0 is cut all the same, so each round removes one
        // corner and the loop ends.
        std::size_t best = 0;
        float shortest = Infinity;
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (const float length = cutLength(earAt(i)); length < shortest)
                std::tie(best, shortest) = std::pair(i, length);
        }
        triangles.push_back(earAt(best));
        left.erase(left.begin() + best);
    }
    return triangles;
}

}  // namespace Art::Figures
