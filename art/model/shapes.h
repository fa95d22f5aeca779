#pragma once

#include <array>
#include <span>
#include <vector>

#include "art/art.h"

namespace Art {

struct Corner {
    Vec3 position;
    Vec3 normal;
};

/// One triangle of a shape. Its normals tell which side is the outside; the order of its corners does not matter.
struct Facet {
    std::array<Corner, 3> corners;
    int sector = 0;  // counted round the shape, for stripes
    int band = 0;    // counted along it, for bands
};

/// A colourless solid, as seen from near and from far.
struct Shape {
    std::vector<Facet> near;
    std::vector<Facet> far;
    bool convex = false;  // then what lies wholly inside it can be left out of a model
};

/// A flat polygon in X and Y, in either direction. It may be concave but must not cross itself.
using Figure = std::vector<Vec2>;

/// Sizes are whole widths, never radii. Shapes are centred on the origin and stand along Y unless said otherwise.
/// `sides` is the level of detail; the far form has about half as many.
namespace Shapes {

/// 44 triangles, or 12 with no bevel and from far. `taper` is the width of the top as a share of the bottom's.
Shape Box(Vec3 size, float bevel = 0, float taper = 1);

/// A ramp that rises towards +Z.
Shape Wedge(Vec3 size);

/// 36 triangles with 6 sides, 64 with 8, 100 with 10, 144 with 12.
Shape Ball(Vec3 size, int sides = 8);

/// The upper half of a ball, with its flat side on the origin.
Shape Dome(Vec3 size, int sides = 8);
Shape Capsule(Vec3 size, int sides = 8);
Shape Cylinder(Vec3 size, int sides = 8, float taper = 1, float bevel = 0);
Shape Cone(Vec3 size, int sides = 8);

/// Lies flat; `diameter` is that of its centre line. An `arc` under 360 degrees is centred on +Z.
Shape Torus(float diameter, float thickness, int sides = 10, float arc = 360);

/// A profile of (radius, height) points, from the bottom up the outside, turned about Y. Start and end at radius 0
/// to close it. Bends of more than 55 degrees stay sharp.
Shape Lathe(std::span<const Vec2> profile, int sides = 8);

/// A closed hose through points (x, y, z, diameter): limbs, tails, horns, handles. Diameter 0 makes a tip.
Shape Tube(std::span<const Vec4> path, int sides = 5);

/// An outline given thickness along Z. With no depth it is a sheet that shows from both sides.
Shape Prism(const Figure& outline, float depth);

/// An outline whose two faces swell to a point in its middle, from which all of it must be visible: leaves, stars.
Shape Puff(const Figure& outline, float depth);

}  // namespace Shapes

namespace Figures {

Figure Oval(Vec2 size, int sides = 8);
Figure Rectangle(Vec2 size);

/// One point is up; the notches are `inner` of the way out.
Figure Star(float size, int points = 5, float inner = 0.5f);

/// A line of that width through the points.
Figure Stroke(std::span<const Vec2> points, float width);

/// For far forms: without every other one of the points at which it bends only a little.
Figure Coarse(const Figure& outline);

/// The triangles that fill an outline, as indices of its points.
std::vector<std::array<int, 3>> Triangulate(const Figure& outline);

/// Positive when the outline runs from +X towards +Y.
float SignedArea(const Figure& outline);

}  // namespace Figures

}  // namespace Art
