#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/model/model.h"
#include "art/model/shapes.h"

namespace Art {

/// How a shape's second colour is used: fading in from its bottom to its top, on every other side, or on every
/// other ring.
enum class Mix { None, Gradient, Stripes, Bands };

/// Which forms of the model have a shape. `BySize` leaves small ones out of the far form.
enum class Seen { BySize, Near, Always };

/// Where a shape goes and how it looks.
struct Style {
    Vec3 at;
    Vec3 turn;  // Euler angles
    Vec3 scale{1};
    Color color;
    Color second;
    Mix mix = Mix::None;
    int part = 0;            // the rigid part that carries it
    bool flat = false;       // faceted, like a gem or a rock
    bool keepColor = false;  // tints and finishes leave it alone
    bool glow = false;       // at its full colour in any light
    bool loose = false;      // paint that stays in `part` in place of its shape's: eyes that blink
    Seen seen = Seen::BySize;
};

/// Scales, then turns by Euler angles, then moves.
Mat4 Pose(Vec3 at, Vec3 turn = {}, Vec3 scale = Vec3(1));

/// Merges shapes into one mesh. Triangles buried in a convex shape of the same part are left out.
///
///     ModelBuilder builder;
///     builder.Add(Shapes::Box({2, 1, 2}, 0.1f), {.at = {0, 0.5f, 0}, .color = Color::Hex(0xffc933)});
///     builder.Mirrored([&] { builder.Paint(Figures::Oval({0.2f, 0.3f}), {.at = {0.4f, 0.6f, 0}, .color =
///     Colors::Black}); }); AddModel(object, builder.Build());
class ModelBuilder {
public:
    ModelBuilder& Add(const Shape& shape, const Style& style = {});

    /// Paints a figure on the shape added last, as thrown from the front (the style's +Z); the depth of `at` does not
    /// matter. Later paint covers earlier paint. It takes the part of that shape.
    ModelBuilder& Paint(const Figure& figure, const Style& style = {});

    /// Like `Paint` for large figures: fits exactly and ends at the shape's edge, but takes more triangles.
    /// Wrap first, then paint.
    ModelBuilder& Wrap(const Figure& figure, const Style& style = {});

    /// What `add` adds is placed in that frame.
    ModelBuilder& Within(const Mat4& pose, const std::function<void()>& add);

    /// Runs `add` twice, the second time with X reversed.
    ModelBuilder& Mirrored(const std::function<void()>& add);

    /// A new part that turns about that point; returns its index. A model has either joints or parts numbered by
    /// hand, whose vertices stay as they were placed. Joints stand still in the far form.
    int AddJoint(std::string name, Vec3 pivot);

    Model Build() const;

    /// The near form alone, for what needs no other.
    SharedMesh BuildMesh() const;

private:
    /// A shape or a coat of paint in the model's space.
    struct Piece {
        Shape shape;
        Style style;
        Vec4 fade;  // the plane whose distance from a point is its share of a gradient
        bool isPaint = false;
    };

    enum class Form { Near, Far };

    void Coat(const Figure& figure, Style style, bool wrapped);
    void Place(Shape shape, const Style& style, bool isPaint);
    Mat4 FrameOf(const Style& style) const { return frame * Pose(style.at, style.turn, style.scale); }
    SharedMesh Merge(Form form, float smallest) const;

    Mat4 frame{1};
    std::vector<Piece> pieces;
    std::vector<Joint> joints;
};

}  // namespace Art
