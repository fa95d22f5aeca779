#pragma once

#include <map>

#include "engine/render/environment.h"
#include "engine/render/gl/gl.h"
#include "engine/render/view.h"

namespace Engine {

/// The texture units of the surface shader.
enum SurfaceUnit { PictureUnit, PatternUnit, ShadowUnit, RecordUnit };

/// Texels in a row of the texture that holds a picture's matrices and instances.
inline constexpr int RecordTextureWidth = 1024;

/// The light in which one picture is drawn.
struct Lighting {
    const View& view;
    const Atmosphere& atmosphere;
    Mat4 worldToShadow{0};  // all zero: no shadows
    float shadowTexel = 0;  // metres
    Vec4 dropShadow{0};     // position and radius
};

/// What a variant of the surface shader does. Each costs time on every pixel or vertex, so a draw asks for no more
/// than it needs.
enum SurfaceFeature : unsigned {
    Instanced = 1 << 0,  // otherwise merged scenery
    Patterned = 1 << 1,
    Textured = 1 << 2,
    ArcCut = 1 << 3,
    Blended = 1 << 4,
    Hull = 1 << 5,  // the swollen back faces that make an outline
    DepthOnly = 1 << 6,
    Shadowed = 1 << 7,
    Finished = 1 << 8,    // golden, diamond, rainbow or cursed
    Identified = 1 << 9,  // writes a mark and the distance from the eye in place of a colour, for `DrawMarks`
};

/// The variants of the shader that draws every mesh. A rare one is compiled when it is first wanted.
class SurfaceShaders {
public:
    SurfaceShaders();

    /// For the draws that follow.
    void Begin(const Lighting& lighting);
    /// Compiles the variant now if it is new, rather than at its first `Use`.
    void Compile(unsigned features);
    const Gl::Program& Use(unsigned features);

private:
    struct Variant {
        explicit Variant(unsigned features);

        Gl::Program program;
        /// Where the uniforms that it takes from the lighting are, found once.
        GLint worldToClip, eye, toSun, sunColor, skyLight, groundLight, equatorLight, sunShare, timeAndTexel, fogColor,
            fogRamp, worldToShadow, dropShadow;
        int pass = 0;  // whose uniforms it holds
    };

    /// The values of those uniforms.
    struct Uniforms {
        Mat4 worldToClip{1};
        Vec3 eye{0}, toSun{0}, sunColor{0}, skyLight{0}, groundLight{0}, equatorLight{0}, sunShare{0};
        Vec2 timeAndTexel{0};
        Vec3 fogColor{0};
        Vec2 fogRamp{0};
        Mat4 worldToShadow{0};
        Vec4 dropShadow{0};
    };

    Variant& VariantFor(unsigned features);
    void SetUniforms(const Variant& variant) const;

    std::map<unsigned, Variant> variants;
    Gl::Texture patterns;
    Uniforms uniforms;
    bool hasShadows = false;
    int pass = 0;
};

/// Distance times x plus y is the share of fog, before clamping.
Vec2 FogRamp(const Atmosphere& atmosphere);

}  // namespace Engine
