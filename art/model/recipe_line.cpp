/*
 * Sorts the words of one text line into a kind, a subject, a place, a colour and options, then
 * builds a solid or a flat figure from them on request. The constructor turns just the place into
 * numbers; sizes, points and option values stay text until AsSolid, AsDecal or an option getter
 * reads them, so a malformed one is reported at that point. Lengths are multiplied by unit as they
 * are read, while counts, ratios and angles are taken as written. Bad input ends in Fail, which
 * does not return, so the code after a check can rely on it.
 */
#include "art/model/recipe_line.h"

#include <charconv>
#include <ranges>

#include <fmt/format.h>

namespace Art {
namespace {

// Words that may stand alone. A bare word that is missing here is taken for the line's colour.
constexpr std::string_view Flags[] = {"mirror", "flat", "keep", "glow",   "near",
                                      "far",    "wrap", "sym",  "smooth", "loose"};
// Names that go before an equals sign. Outside a "use" line, any name that is neither here nor
// among the flags is rejected.
constexpr std::string_view Options[] = {"turn",  "scale", "n",      "bevel", "taper", "arc",
                                        "depth", "width", "points", "inner", "ring",  "about",
                                        "row",   "step",  "twist",  "part",  "joint"};
constexpr float UsualBevel = 0.18f;  // of a box's shortest side

// The views point into the text, which must outlive them. Empty pieces are dropped, so doubled
// spaces are harmless and "1,,2" holds two numbers.
std::vector<std::string_view> Words(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(text, separator)) {
        if (!word.empty()) words.emplace_back(word.begin(), word.end());
    }
    return words;
}

bool IsFlag(std::string_view word) {
    return std::ranges::count(Flags, word) > 0;
}

/// Adds a point between each two, on a curve through them all.
template <class Point>
std::vector<Point> Smoothed(const std::vector<Point>& points) {
    // Needs at least two points, which Points() ensures. From n points it makes 2n - 1, with the
    // given ones kept in place.
    const int last = int(points.size()) - 1;
    std::vector<Point> curve{points.front()};
    for (int i = 0; i < last; ++i) {
        // The first and last stretch lack a neighbour on one side, so one is made by continuing
        // the line: for points at 0 and 1 the one before is at -1.
        const Point before = i > 0 ? points[i - 1] : 2.0f * points[0] - points[1];
        const Point after = i + 1 < last ? points[i + 2] : 2.0f * points[last] - points[last - 1];
        // The weights 9, 9, -1 and -1 add up to 16, so evenly spaced points stay even: between 1
        // and 2, with 0 and 3 outside, it gives (27 - 3) / 16 = 1.5.
        curve.push_back((9.0f * (points[i] + points[i + 1]) - before - after) / 16.0f);
        curve.push_back(points[i + 1]);
    }
    return curve;
}

}  // namespace

RecipeLine::RecipeLine(const Data& source, float unit) : source(source), unit(unit) {
    const auto text = source.As<std::string>();
    const auto words = Words(text, ' ');
    if (words.size() < 2) Fail("expected a shape and its size");
    kind = words[0];
    subject = words[1];
    for (const std::string_view word : std::span(words).subspan(2)) {
        // The order of these tests matters: a word is a colour only when it is no place, no option
        // and no flag, and a second such word is an error.
        if (word.starts_with('@')) {
            const auto numbers = Numbers(word.substr(1));
            if (numbers.size() < 2 || numbers.size() > 3) Fail("a place is @x,y or @x,y,z");
            // A place with two numbers lies at z = 0. With a unit of 0.1, "@1,2" becomes (0.1,
            // 0.2, 0).
            at = Vec3{numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0} * unit;
        } else if (const auto equals = word.find('='); equals != word.npos) {
            const auto name = word.substr(0, equals);
            if (kind != "use" && !IsOption(name)) Fail(fmt::format("'{}' is not an option", name));
            // When an option is repeated, emplace keeps the first value and ignores the later
            // ones.
            options.emplace(name, word.substr(equals + 1));
        } else if (IsFlag(word)) {
            options.emplace(word, "");
        } else if (color.empty()) {
            color = word;
        } else {
            Fail(fmt::format("'{}' and '{}' cannot both be the colour", color, word));
        }
    }
}

bool RecipeLine::IsOption(std::string_view word) {
    return IsFlag(word) || std::ranges::count(Options, word) > 0;
}

// The result holds at least one number, which Number() and Size() rely on when they take the first
// or the smallest.
std::vector<float> RecipeLine::Numbers(std::string_view text) const {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text, ',')) {
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, numbers.emplace_back());
        // The whole word must be used up, so "1.5x" fails instead of being read as 1.5.
        if (error != std::errc() || stop != end) Fail(fmt::format("'{}' is not a number", word));
    }
    if (numbers.empty()) Fail("expected a number");
    return numbers;
}

float RecipeLine::Number(std::string_view option, float fallback) const {
    return Has(option) ? Numbers(options.find(option)->second).front() : fallback;
}

Vec3 RecipeLine::Triple(std::string_view option, Vec3 fallback) const {
    if (!Has(option)) return fallback;
    const auto numbers = Numbers(options.find(option)->second);
    if (numbers.size() == 1) return Vec3(numbers[0]);
    if (numbers.size() != 3) Fail(fmt::format("'{}' takes one number or three", option));
    return {numbers[0], numbers[1], numbers[2]};
}

// The fallback is already in metres; dividing it by unit cancels the multiplication that a written
// value needs.
float RecipeLine::Metres(std::string_view option, float fallback) const {
    return Number(option, fallback / unit) * unit;
}

int RecipeLine::Sides(int fallback) const {
    // Fractions are cut off before the check, so n=3.9 gives 3 sides and n=2.9 fails.
    const int sides = int(Number("n", float(fallback)));
    if (sides < 3) Fail("a shape has at least 3 sides");
    return sides;
}

Vec3 RecipeLine::Size() const {
    const auto numbers = Numbers(subject);
    if (numbers.size() > 3 || std::ranges::min(numbers) <= 0) Fail("a size is one to three positive numbers");
    // Missing numbers repeat the first: "2" gives 2, 2, 2 and "2,3" gives 2, 3, 2.
    return Vec3{numbers[0], numbers[numbers.size() > 1 ? 1 : 0], numbers[numbers.size() > 2 ? 2 : 0]} * unit;
}

Vec2 RecipeLine::FlatSize() const {
    return Size();
}

template <class Point>
std::vector<Point> RecipeLine::Points() const {
    std::vector<Point> points;
    for (const std::string_view word : Words(subject, ';')) {
        const auto numbers = Numbers(word);
        if (std::ssize(numbers) != Point::length()) Fail(fmt::format("each point takes {} numbers", Point::length()));
        // Copies straight into the point's components, which is why the count has to be checked
        // first.
        std::ranges::copy(numbers, &points.emplace_back()[0]);
        // Scales each component, so the diameter in a tube's fourth number is also a length.
        points.back() *= unit;
    }
    if (points.size() < 2) Fail("expected several points");
    return points;
}

template <class Point>
Shape RecipeLine::Curved(Shape (*make)(std::span<const Point>, int), int sides) const {
    Shape shape = make(Points<Point>(), sides);
    // Only the near form is rebuilt from the smoothed points; the far one keeps the points as
    // written and so stays cheap.
    if (Has("smooth")) shape.near = make(Smoothed(Points<Point>()), sides).near;
    return shape;
}

Figure RecipeLine::ReadFigure() const {
    // Without a semicolon the subject is a size, for an oval or a star; with one it is a list of
    // points.
    if (subject.find(';') == subject.npos) {
        if (!Has("points")) return Figures::Oval(FlatSize(), Sides(8));
        return Figures::Star(FlatSize().x, int(Number("points", 5)), Number("inner", 0.5f));
    }
    Figure outline = Points<Vec2>();
    // A stroke is finished here, so "sym" has no effect on a line that has a width.
    if (Has("width")) return Figures::Stroke(outline, Metres("width", 0));
    if (Has("sym")) {
        // Walks a reversed copy, because the outline grows meanwhile and the mirrored half must
        // lead back to the start. Points on the axis are not doubled: (0,1), (1,0), (0,-1) gains
        // just (-1,0).
        for (const Vec2& point : Figure(outline.rbegin(), outline.rend())) {
            if (point.x != 0) outline.push_back({-point.x, point.y});
        }
    }
    if (outline.size() < 3) Fail("an outline takes at least 3 points");
    return outline;
}

// Gives nothing for a kind that is no solid, so a caller can go on to try AsDecal.
std::optional<Shape> RecipeLine::AsSolid() const {
    const float taper = Number("taper", 1);
    if (kind == "box") {
        const Vec3 size = Size();
        // Without a "bevel" option, a box of 1 by 2 by 0.5 metres gets one of 0.18 * 0.5 = 0.09.
        return Shapes::Box(size, Metres("bevel", UsualBevel * std::min({size.x, size.y, size.z})), taper);
    }
    if (kind == "block") return Shapes::Box(Size(), 0, taper);
    if (kind == "wedge") return Shapes::Wedge(Size());
    if (kind == "ball") return Shapes::Ball(Size(), Sides(8));
    if (kind == "dome") return Shapes::Dome(Size(), Sides(8));
    if (kind == "capsule") return Shapes::Capsule(Size(), Sides(8));
    if (kind == "cylinder") return Shapes::Cylinder(Size(), Sides(8), taper, Metres("bevel", 0));
    if (kind == "cone") return Shapes::Cone(Size(), Sides(6));
    // The first number of the size is the diameter and the second the thickness; a third is
    // accepted but unused. The arc is in degrees and is not scaled by unit.
    if (kind == "torus") return Shapes::Torus(Size().x, Size().y, Sides(8), Number("arc", 360));
    if (kind == "lathe") return Curved(Shapes::Lathe, Sides(8));
    if (kind == "tube") return Curved(Shapes::Tube, Sides(5));
    if (kind == "prism") return Shapes::Prism(ReadFigure(), Metres("depth", 0));
    if (kind == "puff") return Shapes::Puff(ReadFigure(), Metres("depth", 0.1f));
    return std::nullopt;
}

std::optional<Figure> RecipeLine::AsDecal() const {
    if (kind == "paint") return ReadFigure();
    if (kind == "bar") return Figures::Rectangle(FlatSize());
    return std::nullopt;
}

}  // namespace Art
