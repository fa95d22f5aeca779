/*
 * Paints the sky as one screen-filling triangle, then lays cloud sprites over it. Both are placed
 * by direction alone and sit at the far end of the depth range, so anything already drawn hides
 * them. The cloud pictures are painted once at construction, while the list of clouds is built
 * anew for each picture.
 */
#include "engine/render/gl/sky_pass.h"

#include "engine/math/random.h"
#include "engine/render/painted_texture.h"

namespace Engine {
namespace {

constexpr int CloudKinds = 3;
constexpr int MostClouds = 36;
constexpr float CloudDrift = 0.25f;  // degrees a second

// Needs no vertex buffer: vertices 0, 1 and 2 get covers (0, 0), (2, 0) and (0, 2), so clip
// positions run from -1 to 3 and one triangle takes in the whole picture. Depth equals w, which is
// the far plane.
constexpr std::string_view VertexShader = R"(
uniform vec3 uCorner, uAcross, uUp, uTop, uHorizon, uBottom;
out vec3 vRay;
flat out vec3 vTop, vHorizon, vBottom;

void main() {
    vec2 cover = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(cover * 2.0 - 1.0, 1.0, 1.0);
    vRay = uCorner + uAcross * cover.x + uUp * cover.y;
    vTop = uTop, vHorizon = uHorizon, vBottom = uBottom;
})";

constexpr std::string_view FragmentShader = R"(
in vec3 vRay;
flat in vec3 vTop, vHorizon, vBottom;
out vec4 oColor;

void main() {
    float height = normalize(vRay).y;
    float nearHorizon = 1.0 - clamp(abs(height) * 1.7 - 0.02, 0.0, 1.0);
    oColor = vec4(mix(height > 0.0 ? vTop : vBottom, vHorizon, nearHorizon * nearHorizon), 1.0);
})";

/// Heaps of round puffs on a flat base, one kind below the other, each twice as wide as it is high.
Color CloudAt(Vec2 uv) {
    static constexpr Vec3 Puffs[CloudKinds][5] = {
        // x, y, radius
        {{0.3f, 0.28f, 0.2f}, {0.65f, 0.42f, 0.3f}, {1.08f, 0.52f, 0.4f}, {1.48f, 0.36f, 0.26f}, {1.75f, 0.25f, 0.16f}},
        {{0.25f, 0.24f, 0.15f},
         {0.62f, 0.44f, 0.34f},
         {1.02f, 0.34f, 0.26f},
         {1.36f, 0.38f, 0.28f},
         {1.7f, 0.27f, 0.19f}},
        {{0.42f, 0.25f, 0.17f},
         {0.7f, 0.32f, 0.22f},
         {0.95f, 0.25f, 0.2f},
         {1.2f, 0.42f, 0.32f},
         {1.58f, 0.28f, 0.2f}}};
    // The picture stacks the kinds, and within each one y is turned to point up: uv.y 0.5 becomes
    // 1.5, which is kind 1 at height 0.5. uv.y must stay below 1, as 1 would index past the last
    // kind.
    const Vec2 point{uv.x * 2, 1 - glm::fract(uv.y * CloudKinds)};
    float outside = Infinity;
    for (const Vec3& puff : Puffs[static_cast<int>(uv.y * CloudKinds)]) {
        outside = std::min(outside, Length(point - Vec2(puff)) - puff.z);
    }
    // The smaller distance joins the puffs into one shape; the larger of that and the depth below
    // 0.17 then cuts it off flat.
    outside = std::max(outside, 0.17f - point.y);
    const Color shaded = Lerp(Color{0.84f, 0.9f, 1}, Colors::White, InverseLerp(0.15f, 0.5f, point.y));
    return shaded.WithAlpha(InverseLerp(0.012f, -0.012f, outside));
}

}  // namespace

SkyPass::SkyPass()
    : gradient(VertexShader, FragmentShader), cloudPictures(PaintTexture(256, 128 * CloudKinds, {}, CloudAt)) {}

void SkyPass::Draw(const View& view, const Atmosphere& atmosphere, QuadPass& quads, Gl::Meter& meter) {
    // The sky is the same from everywhere, and lies just short of the far plane.
    Mat4 toClip = view.worldToClip;
    // Without the translation a position counts as a direction from the eye, so clouds can be
    // given as unit vectors.
    toClip[3] = Vec4(0);
    for (int column = 0; column < 3; ++column) toClip[column].z = toClip[column].w * 0.999999f;
    // Half the picture's width and height at distance 1. With a 90 degree field the projection
    // scales by 1, so the half extent is 1.
    const Vec2 halfExtent = 1.0f / Vec2((toClip * Vec4(view.right, 0)).x, (toClip * Vec4(view.up, 0)).y);

    gradient.Use();
    gradient.Set("uCorner", view.forward - view.right * halfExtent.x - view.up * halfExtent.y);
    gradient.Set("uAcross", view.right * halfExtent.x * 2.0f);
    gradient.Set("uUp", view.up * halfExtent.y * 2.0f);
    gradient.Set("uTop", Rgb(atmosphere.skyTop));
    gradient.Set("uHorizon", Rgb(atmosphere.horizon));
    gradient.Set("uBottom", Rgb(atmosphere.skyBottom));
    Gl::SetState(Gl::Depth::Test, false);
    meter.DrawCover();

    AddClouds(atmosphere);
    quads.Draw(clouds, {toClip, Gl::Depth::Test}, meter);
}

void SkyPass::AddClouds(const Atmosphere& atmosphere) {
    constexpr float GoldenAngle = 137.5f;  // spreads any number of them evenly
    clouds.Clear();
    // The fixed seed gives the same clouds in each frame, so only the drift moves them. Adding or
    // reordering draws from the stream rearranges the whole sky.
    RandomStream random(7);
    for (int i = 0; i < atmosphere.clouds * MostClouds; ++i) {
        const float height = random.Value() * random.Range(0.5f, 1.0f);
        // Higher clouds turn faster: 0.125 degrees a second at height 0, 0.25 at 0.5.
        const float yaw = i * GoldenAngle + std::fmod(Time::UnscaledNow() * CloudDrift * (0.5f + height), 360.0);
        const Quat facing = Euler(-Lerp(3.5f, 30.0f, height), yaw, 0);
        const float size = Lerp(0.035f, 0.09f, height) * random.Range(0.8f, 1.3f);
        // A float, so that the divisions below give thirds rather than whole numbers.
        const float kind = i % CloudKinds;
        const Sprite picture{cloudPictures, {0, kind / CloudKinds}, {1, (kind + 1) / CloudKinds}};
        // The sign of the width mirrors every other cloud, which makes six looks out of three
        // pictures.
        clouds.AddSprite(picture, facing * Axis::Forward, facing * Axis::Right * (i % 2 ? 2 * size : -2 * size),
                         facing * Axis::Up * size,
                         atmosphere.cloudColor.WithAlpha(atmosphere.cloudColor.a * Lerp(0.65f, 0.95f, height * 3)));
    }
}

}  // namespace Engine
