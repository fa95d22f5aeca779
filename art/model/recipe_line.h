#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/model/shapes.h"
#include "engine/platform/data.h"

namespace Art {

/// One line of a model recipe, split into its words. Lengths come out in metres.
class RecipeLine {
public:
    /// `unit` is the metres that 1 stands for in its file.
    RecipeLine(const Data& source, float unit);

    std::string kind;     // the first word
    std::string subject;  // the second: a size, points or the name of a recipe
    std::string color;    // empty when the line names none
    Vec3 at;
    std::map<std::string, std::string, std::less<>> options;  // a flag has an empty value

    bool Has(std::string_view option) const { return options.contains(option); }
    float Number(std::string_view option, float fallback) const;

    /// One number stands for all three.
    Vec3 Triple(std::string_view option, Vec3 fallback = {}) const;
    Vec3 Offset(std::string_view option) const { return Triple(option) * unit; }

    /// What the line describes, if it is of that family.
    std::optional<Shape> AsSolid() const;
    std::optional<Figure> AsDecal() const;

    /// Whether that word is an option of shapes; on a `use` line any other names a colour.
    static bool IsOption(std::string_view word);

    [[noreturn]] void Fail(std::string_view reason) const { source.Fail(reason); }

private:
    std::vector<float> Numbers(std::string_view text) const;
    Vec3 Size() const;
    Vec2 FlatSize() const;
    Figure ReadFigure() const;
    int Sides(int fallback) const;
    float Metres(std::string_view option, float fallback) const;

    template <class Point>
    std::vector<Point> Points() const;

    template <class Point>
    Shape Curved(Shape (*make)(std::span<const Point>, int), int sides) const;

    Data source;
    float unit;
};

}  // namespace Art
