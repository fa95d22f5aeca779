/*
 * Renders depth as the sun sees it and works out which boxes its shade can touch. `Aim` gives the
 * sun's view, casters are drawn with it between `Begin` and `End`, and `End` hands the lighting
 * the matrix and texel size that shade is looked up with. Two box tests let callers skip casters
 * or shadowed shading that would change nothing.
 */
#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float CasterReach = 40;  // metres beyond the ball, towards the sun and away from it

}  // namespace

Mat4 ToShadowMap(const View& sun) {
    // Clip space runs from -1 to 1, so halving and then adding a half sends -1 to 0 and 1 to 1.
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * sun.worldToClip;
}

bool MayBeShaded(const Bounds& box, const Mat4& worldToShadow, float margin, Vec4 dropShadow) {
    const Bounds wide{box.min - margin, box.max + margin};
    if (dropShadow.w > 0 && wide.min.y < dropShadow.y) {
        const Vec2 feet{dropShadow.x, dropShadow.z};
        const Vec2 nearest = glm::clamp(feet, Vec2(wide.min.x, wide.min.z), Vec2(wide.max.x, wide.max.z));
        if (glm::distance(nearest, feet) <= dropShadow.w) return true;
    }
    // The surface shader fades the map's shade to nothing at the circle that touches the map's sides.
    const Bounds inMap = wide.Transformed(worldToShadow);
    const Vec2 nearest = glm::clamp(Vec2(0.5f), Vec2(inMap.min), Vec2(inMap.max));
    return glm::distance(nearest, Vec2(0.5f)) < 0.5f;
}

bool CastsIntoView(const Bounds& caster, const View& camera, Vec3 sunRay, float lowestSeen) {
    if (sunRay.y > -0.05f || lowestSeen == Infinity) return true;
    if (caster.max.y < lowestSeen) return false;
    // Follows the ray from the box's top down to the lowest height in view: from 6 m to 1 m with a
    // ray of y -0.5, that is ten times the ray.
    const Vec3 shift = sunRay * ((caster.max.y - lowestSeen) / -sunRay.y);
    Bounds swept = caster;
    swept.Include(Bounds{caster.min + shift, caster.max + shift});
    return camera.Sees(swept);
}

ShadowMap::ShadowMap() : size(Gl::IsSoftware() ? 1024 : 2048) {
    Gl::BindTexture(ShadowUnit, depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    Gl::SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

View ShadowMap::Aim(Vec3 center, float radius, Vec3 sunDirection) const {
    const Quat rotation = LookRotation(sunDirection);
    const float texel = Texel(radius);
    // Rounds in the sun's own axes, where texels lie: radius 32 over 2048 texels gives steps of
    // 0.03125 m.
    const Vec3 snapped = rotation * (glm::round(glm::conjugate(rotation) * center / texel) * texel);
    return {snapped, rotation,
            glm::ortho(-radius, radius, -radius, radius, -radius - CasterReach, radius + CasterReach)};
}

void ShadowMap::Begin(Gl::Meter& meter) {
    // A texture must not be read while it is drawn into, so its unit stays empty until `End`.
    Gl::BindTexture(ShadowUnit, 0);
    glDepthMask(GL_TRUE);
    meter.InDriver([&] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size, size);
        glClear(GL_DEPTH_BUFFER_BIT);
    });
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that a lit surface does not shade itself.
    glPolygonOffset(1.5f, 4);
}

void ShadowMap::End(const View& sun, float radius, Lighting& lighting) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    Gl::BindTexture(ShadowUnit, depths);
    lighting.worldToShadow = ToShadowMap(sun);
    lighting.shadowTexel = Texel(radius);
}

}  // namespace Engine
