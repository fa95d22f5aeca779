#pragma once

#include "art/model/shapes.h"

/// Paint on a surface. Both functions throw an outline along -Z at those facets that face +Z.
namespace Art::Decal {

/// The outline's own few triangles, bent to the surface and floating at least `gap` over it. For eyes and spots.
/// Empty when the outline misses the surface.
std::vector<Facet> Stick(const Figure& outline, std::span<const Facet> surface, float gap);

/// The pieces of the surface that the outline covers, raised by `gap`. Fits exactly and ends at the surface's edge,
/// for more triangles. For bellies, masks and stripes.
std::vector<Facet> Wrap(const Figure& outline, std::span<const Facet> surface, float gap);

}  // namespace Art::Decal
