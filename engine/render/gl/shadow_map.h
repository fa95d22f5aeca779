#pragma once

#include "engine/render/gl/surface_shaders.h"

namespace Engine {

/// What the sun sees of a ball of the world.
class ShadowMap {
public:
    ShadowMap();

    /// The sun's view of that ball. It moves in whole texels, so the edges of shadows do not crawl.
    View Aim(Vec3 center, float radius, Vec3 sunDirection) const;

    /// What is drawn between these two casts shadows. `End` puts the map into the lighting.
    void Begin(Gl::Meter& meter);
    void End(const View& sun, float radius, Lighting& lighting);

    /// Metres a side of a texel of the map of a ball of that radius.
    float Texel(float radius) const { return 2 * radius / size; }

private:
    int size;  // texels
    Gl::Texture depths;
    Gl::Framebuffer framebuffer;
};

/// From the world to the map's coordinates, 0 to 1 across and in depth, for the sun's view of it.
Mat4 ToShadowMap(const View& sun);

/// Whether shade may fall anywhere in that box: from the map, which is read up to `margin` metres off a surface
/// and fades out towards its rim, or from the drop shadow (position and radius). Anywhere else a surface drawn
/// with shadows has just the colours that it has without them.
bool MayBeShaded(const Bounds& box, const Mat4& worldToShadow, float margin, Vec4 dropShadow);

/// Whether a caster in that box may darken anything that the camera sees, when nothing it sees lies lower than
/// `lowestSeen` metres and `sunRay` is the way light travels. Light falls downwards, so a shadow lies within the box
/// that its caster sweeps along the rays down to that height. With the sun near the horizon the sweep would be long
/// and it answers yes.
bool CastsIntoView(const Bounds& caster, const View& camera, Vec3 sunRay, float lowestSeen);

}  // namespace Engine
