/*
 * Builds the surface shader in variants, one for each set of feature bits, and keeps their
 * uniforms up to date. `Begin` works out a pass's values once and sends nothing; `Use` picks a
 * variant, compiles it if it is new, and sends the values the first time that the variant is used
 * in that pass. Merged vertices arrive in world space, while instanced ones are placed by matrix
 * rows fetched from a texture. Lighting is computed for each vertex, and the fragment shader then
 * applies shade, pictures or patterns, and fog.
 */
#include "engine/render/gl/surface_shaders.h"

#include "engine/render/packing.h"
#include "engine/render/patterns.h"

namespace Engine {
namespace {

// Light is worked out at the vertices: the models are small and bevelled, and pixels are what a phone is short of.
// So is all that needs a uniform, which a software rasteriser loads anew, and slowly, for every few pixels.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aExtra;
#if INSTANCED
// An instance's own values come as attributes, which cost far less than a texture fetch for every vertex.
layout(location = 5) in vec4 iColor;
layout(location = 6) in vec4 iEmission;  // w: finish
layout(location = 7) in vec4 iUv;        // scale, offset
layout(location = 8) in vec4 iSurface;   // pattern, pattern strength, gloss, unlit
layout(location = 9) in vec4 iPlace;     // first matrix, last part, arc or outline width, flags
const int FOGGED = 1, STILL = 2, ADDS = 4;
uniform highp sampler2D uRecords;  // the rows of the matrices

vec4 Record(int texel) { return texelFetch(uRecords, ivec2(texel & 1023, texel >> 10), 0); }
#endif
uniform mat4 uWorldToClip;
uniform vec3 uEye, uToSun, uSunColor, uSkyLight, uGroundLight, uEquatorLight;
uniform vec2 uTimeAndTexel;

#if !DEPTH_ONLY
uniform vec3 uFogColor;
uniform vec2 uFogRamp;
out vec4 vColor;  // w: the share of fog, before clamping
flat out vec3 vFogColor;
#endif
#if SHADOWED
uniform mat4 uWorldToShadow;
uniform vec4 uDropShadow;  // w: one over the radius
uniform vec3 uSunShare;
out vec3 vSunlight;  // the part of the colour that shade takes away
out vec3 vInMap;
out vec3 vFromFeet;  // in radii of the drop shadow
#endif
#if PATTERNED || TEXTURED
out vec2 vUv;
#endif
#if PATTERNED
flat out vec2 vPattern;  // which, and how strong
#endif
#if BLENDED || ARC_CUT
out vec3 vCut;    // x and z about the arc's axis, and the arc in radians
out vec2 vAlpha;  // how much it shows, and how much it hides
#endif
#if IDENTIFIED
flat out float vMark;  // the caller's mark, over 255
out vec3 vFromEye;     // metres; its length is not linear across a triangle, so it is taken for each pixel
#endif

vec3 Finished(vec3 base, float finish, vec3 world, vec3 normal, float facing) {
    float tone = dot(base, vec3(0.35, 0.5, 0.15));
    float time = uTimeAndTexel.x;
    float sweep = smoothstep(0.8, 1.0, sin(dot(world, vec3(0.9, 1.5, 0.6)) - time * 2.5));
    float sheen = sin(facing * 5.0 + normal.y * 3.0 + world.y * 2.0 + 2.0);  // the bands that tell metal from yellow
    vec3 golden = mix(vec3(0.62, 0.3, 0.0), vec3(1.12, 0.86, 0.16), tone * 0.65 + sheen * 0.3 + 0.15) + sweep * 0.25;
    float facet = sin(dot(normal, vec3(9.0, 13.0, 7.0)) + facing * 6.0 + time * 1.5);
    vec3 diamond = mix(vec3(0.1, 0.62, 1.05), vec3(0.75, 1.1, 1.2), tone * 0.9 + facet * 0.22) + sweep * 0.2;
    float hue = world.y * 0.42 + (world.x + world.z) * 0.12 - time * 0.35;
    vec3 wheel = clamp(abs(fract(hue + vec3(0.0, 0.667, 0.333)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    vec3 rainbow = (wheel * 0.8 + 0.25) * (0.72 + tone * 0.5);
    float ember = (1.0 - facing) * (1.0 - facing) * (1.1 + 0.4 * sin(time * 3.0 + world.y * 3.0));
    vec3 cursed = mix(vec3(0.13, 0.04, 0.22), vec3(0.46, 0.16, 0.62), tone) + ember * vec3(0.9, 0.05, 0.35);
    return finish < 0.5 ? base : finish < 1.5 ? golden : finish < 2.5 ? diamond : finish < 3.5 ? rainbow : cursed;
}

vec2 Projected(vec3 point, vec3 normal) {
    vec3 size = abs(normal);
    return size.y >= max(size.x, size.z) ? point.xz : vec2(size.x > size.z ? point.z : point.x, -point.y);
}

void main() {
#if INSTANCED
    int matrix = int(iPlace.x + min(aExtra.x, iPlace.y)) * 3;
    mat3x4 rows = mat3x4(Record(matrix), Record(matrix + 1), Record(matrix + 2));
    vec3 world = vec4(aPosition, 1.0) * rows;
    vec3 scaleSquared = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz + 1e-12;
    vec3 normal = vec4(aNormal.xyz / scaleSquared, 0.0) * rows;
    normal *= inversesqrt(dot(normal, normal) + 1e-20);
    int flags = int(iPlace.w);
    float fogged = float(flags & FOGGED);
#else
    vec3 world = aPosition;
    vec3 normal = aNormal.xyz;
    float fogged = 1.0;
#endif
#if HULL
    world += normal * iPlace.z;
    world += normalize(world - uEye) * iPlace.z * 4.0;  // behind the model's own details, so only its silhouette shows
    vColor.rgb = iColor.rgb;
#endif
    gl_Position = uWorldToClip * vec4(world, 1.0);
#if IDENTIFIED
#if INSTANCED
    vMark = iColor.r;
#else
    vMark = 1.0 / 255.0;  // the merged level
#endif
    vFromEye = world - uEye;
#endif
#if !DEPTH_ONLY
    vColor.w = (gl_Position.w * uFogRamp.x + uFogRamp.y) * fogged;
    vFogColor = uFogColor;
#endif

#if !DEPTH_ONLY && !HULL
    float sun = clamp(dot(normal, uToSun) * 0.95 + 0.12, 0.0, 1.0);
    vec3 ambient = normal.y >= 0.0 ? mix(uEquatorLight, uSkyLight, normal.y) : mix(uEquatorLight, uGroundLight, -normal.y);
    vec3 light = ambient + uSunColor * sun;
    light += 0.07 * (normal.x * uToSun.z - normal.z * uToSun.x) + 0.08 * (1.0 - abs(normal.y));  // tells walls apart
#if INSTANCED
    vec3 toEye = normalize(uEye - world);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    bool lostInCurse = iEmission.w > 3.5 && dot(aColor.rgb, vec3(1.0)) < 0.45;  // dark eyes on a dark body
    vec3 kept = lostInCurse ? vec3(0.35, 1.0, 0.15) : aColor.rgb;
#if FINISHED
    vec3 base = mix(Finished(aColor.rgb * iColor.rgb, iEmission.w, world, normal, facing), kept, aExtra.y);
#else
    vec3 base = mix(aColor.rgb * iColor.rgb, kept, aExtra.y);
#endif
    float glow = max(aNormal.w, iSurface.w);
    float gloss = iEmission.w > 0.5 ? 0.8 : iSurface.z;
    float highlight = max(dot(normal, normalize(toEye + uToSun)), 0.0);
    highlight *= highlight, highlight *= highlight, highlight *= highlight, highlight *= highlight;
    float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    vec3 added = iEmission.rgb + gloss * (1.0 - glow) * (highlight * 0.4 + rim * 0.55 * uSkyLight);
    light += (flags & STILL) != 0 ? 0.0 : 0.14 * facing * (1.0 - sun);  // keeps faces bright against the sun
#else
    vec3 base = aColor.rgb;
    float glow = aNormal.w;
    vec3 added = vec3(0.0);
#endif
    // Shade deepens a colour rather than greying it.
    light += (1.0 - min(light, 1.0)) * 0.55 * (base - max(base.r, max(base.g, base.b)) * 0.75);
    vColor.rgb = base * mix(light, vec3(1.0), glow) + added;
#if SHADOWED
    vec3 lifted = world + normal * uTimeAndTexel.y * 1.5;
    vSunlight = vColor.rgb * uSunShare * (sun * (1.0 - glow));
    vInMap = (uWorldToShadow * vec4(lifted, 1.0)).xyz;
    vFromFeet = (lifted - uDropShadow.xyz) * uDropShadow.w;
#endif

#if TEXTURED
    vUv = aUv * iUv.xy + iUv.zw;
#elif PATTERNED && INSTANCED
    // What moves carries its pattern along.
    vec2 projected = (flags & STILL) != 0 ? Projected(world, normal) : Projected(aPosition * sqrt(scaleSquared), aNormal.xyz);
    vUv = projected * iUv.xy + iUv.zw;
    vPattern = iSurface.xy;
#elif PATTERNED
    vUv = aUv;
    vPattern = vec2(aExtra.x, aExtra.y / 255.0);
#endif
#if BLENDED || ARC_CUT
    vCut = vec3(aPosition.xz, iPlace.z);
    vAlpha = aColor.a * iColor.a * vec2(1.0, (flags & ADDS) != 0 ? 0.0 : 1.0);
#endif
#endif
})";

// The map's shade is full up to about 0.43 from the middle of the map and gone at 0.5, the circle
// that `MayBeShaded` tests against, so the two must change together. A marked pixel splits its
// distance over two bytes: 30 m is 300 tenths, stored as 1 and 44. Blended colours leave already
// multiplied by their alpha, and the fog colour is multiplied by how much the surface hides; one
// that adds light hides nothing, so fog only dims it.
constexpr std::string_view FragmentShader = R"(
#if DEPTH_ONLY
void main() {}
#else
in vec4 vColor;
flat in vec3 vFogColor;
out vec4 oColor;
#if SHADOWED
in vec3 vSunlight, vInMap, vFromFeet;
uniform highp sampler2DShadow uShadowMap;
#endif
#if PATTERNED || TEXTURED
in vec2 vUv;
uniform sampler2D uPicture;
#endif
#if PATTERNED
flat in vec2 vPattern;
uniform mediump sampler2DArray uPatterns;
#endif
#if BLENDED || ARC_CUT
in vec3 vCut;
in vec2 vAlpha;
#endif
#if IDENTIFIED
flat in float vMark;
in vec3 vFromEye;
#endif

void main() {
    vec3 color = vColor.rgb;
    float cover = 1.0;
#if ARC_CUT
    if (atan(-vCut.x, -vCut.y) > 3.14159 - vCut.z) discard;
#endif
#if IDENTIFIED
#if TEXTURED
    if (texture(uPicture, vUv).a < 0.5) discard;  // a cut-out hides nothing where it is clear
#endif
    // The distance in tenths of a metre over two bytes, so that what stands far off still reads as far.
    float tenths = min(floor(length(vFromEye) * 10.0 + 0.5), 65535.0);
    float high = floor(tenths / 256.0);
    oColor = vec4(vMark, high / 255.0, (tenths - high * 256.0) / 255.0, 1.0);
    return;
#endif
#if SHADOWED
    vec2 fromMiddle = vInMap.xy - 0.5;
    float reach = clamp(4.0 - 16.0 * dot(fromMiddle, fromMiddle), 0.0, 1.0);
    float shade = (1.0 - texture(uShadowMap, vInMap)) * reach;
    float drop = vFromFeet.y < 0.0 ? min(3.125 - 3.125 * dot(vFromFeet.xz, vFromFeet.xz), 1.25) : 0.0;
    color -= vSunlight * max(shade, drop);
#endif
#if TEXTURED
    vec4 picture = texture(uPicture, vUv);
    color *= picture.rgb;
    cover = picture.a;
#elif PATTERNED
    color *= 1.0 + (texture(uPatterns, vec3(vUv, vPattern.x)).r * 2.0 - 1.0) * vPattern.y;
#endif
    float fog = clamp(vColor.w, 0.0, 1.0);
#if BLENDED
    float hides = vAlpha.y * cover;
    oColor = vec4(mix(color * vAlpha.x, vFogColor * hides, fog), hides);
#else
    oColor = vec4(mix(color, vFogColor, fog), 1.0);
#endif
}
#endif
)";

constexpr int PatternPixels = 128;
constexpr double AnimationPeriod = 3600;  // seconds; a float keeps its precision within it

// Turns each bit into a define, the lowest first, so the names must stay in the order of the
// feature flags' values. Features 5, binary 101, defines INSTANCED and TEXTURED as 1 and all the
// others as 0. The zeros are written too, since GLSL does not let `#if` test an undefined name.
std::string Defines(unsigned features) {
    std::string lines;
    for (const char* name : {"INSTANCED", "PATTERNED", "TEXTURED", "ARC_CUT", "BLENDED", "HULL", "DEPTH_ONLY",
                             "SHADOWED", "FINISHED", "IDENTIFIED"}) {
        lines += fmt::format("#define {} {}\n", name, features & 1);
        features >>= 1;
    }
    return lines;
}

// One layer after another in the order of the enum, row by row, at 16384 bytes a layer. The shader
// takes a pattern's number as its layer, so that order has to match the numbers stored with the
// vertices and instances.
std::vector<std::uint8_t> PatternLayers() {
    std::vector<std::uint8_t> shades;
    for (const Pattern pattern : EnumValues<Pattern>()) {
        for (int i = 0; i < PatternPixels * PatternPixels; ++i) {
            // Samples at the middle of a pixel: i = 129 is column 1, row 1, hence 1.5 / 128 both
            // ways.
            const Vec2 point = (Vec2(i % PatternPixels, i / PatternPixels) + 0.5f) / float{PatternPixels};
            // Shades from -1 to 1 are packed into 0 to 1, and the fragment shader undoes it with
            // `* 2.0 - 1.0`. A shade of 0 therefore leaves a colour almost as it was.
            shades.push_back(PackUnit(PatternShade(pattern, point) * 0.5f + 0.5f));
        }
    }
    return shades;
}

}  // namespace

// A scale and an offset, so that the share of fog is depth * x + y. Fog from 20 to 60 m gives 1/40
// and -0.5: 0 at 20 m, 0.5 at 40 m and 1 at 60 m. Values beyond that range are clamped only in the
// fragment shader, because clamping at the vertices would bend the ramp across a large triangle.
Vec2 FogRamp(const Atmosphere& atmosphere) {
    // Keeps the division finite when the fog ends where it starts, or before.
    const float depth = std::max(atmosphere.fogEnd - atmosphere.fogStart, 0.01f);
    return Vec2(1, -atmosphere.fogStart) / depth;
}

// Compiles one program and looks up its uniforms once, as asking by name on each use is slow. Many
// variants lack some of these names, such as the fog in a depth-only one; GL gives those location
// -1 and ignores what is sent there.
SurfaceShaders::Variant::Variant(unsigned features)
    : program(VertexShader, FragmentShader, Defines(features)),
      worldToClip(program.Find("uWorldToClip")),
      eye(program.Find("uEye")),
      toSun(program.Find("uToSun")),
      sunColor(program.Find("uSunColor")),
      skyLight(program.Find("uSkyLight")),
      groundLight(program.Find("uGroundLight")),
      equatorLight(program.Find("uEquatorLight")),
      sunShare(program.Find("uSunShare")),
      timeAndTexel(program.Find("uTimeAndTexel")),
      fogColor(program.Find("uFogColor")),
      fogRamp(program.Find("uFogRamp")),
      worldToShadow(program.Find("uWorldToShadow")),
      dropShadow(program.Find("uDropShadow")) {
    // Uniforms go to the program in use, so this comes first. Texture units stay with a program,
    // so setting them once is enough.
    program.Use();
    program.Set("uPicture", PictureUnit);
    program.Set("uPatterns", PatternUnit);
    // The same unit that `ShadowMap` empties in `Begin` and fills in `End`.
    program.Set("uShadowMap", ShadowUnit);
    // The vertex shader reads three texels for each matrix, in rows of 1024. Matrix 400 starts at
    // texel 1200, which is column 176 of row 1, so whoever fills that texture must keep this
    // width.
    program.Set("uRecords", RecordUnit);
}

SurfaceShaders::SurfaceShaders() {
    Gl::BindTexture(PatternUnit, patterns, GL_TEXTURE_2D_ARRAY);
    // A row of 128 single bytes is a multiple of four, so it fits GL's default row alignment. GL
    // copies the data before the call returns, so the temporary vector lives long enough.
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_R8, PatternPixels, PatternPixels, EnumCount<Pattern>(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, PatternLayers().data());
    // Has to follow the upload, since the smaller levels are made from the pixels present at this
    // moment.
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    // Repeating is needed because pattern coordinates come from positions in metres and run far
    // past 1. A software rasteriser reads one mip level instead of blending two.
    Gl::SetSampling(GL_TEXTURE_2D_ARRAY, Gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR,
                    GL_LINEAR, GL_REPEAT);

    // What nearly every scene needs is compiled now rather than in the middle of play.
    const auto compile = [&](unsigned features) { variants.try_emplace(features, features); };
    // The unary plus turns a lone flag into a plain integer, as the braces need entries of a
    // single type. Two sources with five looks make ten programs.
    for (const unsigned source : {0u, +Instanced}) {
        for (const unsigned look : {0u, +Patterned, +Shadowed, Patterned | Shadowed, +DepthOnly})
            compile(source | look);
    }
    // These six looks are compiled for instances alone. A combination in neither list is compiled
    // when it is first asked for.
    for (const unsigned look :
         {+Hull, +Blended, Blended | Textured, Textured | Shadowed, +Finished, Finished | Shadowed})
        compile(Instanced | look);
}

// Must be called before the drawing of each pass, and again whenever the view or the lighting
// changes, because variants take their values from here.
void SurfaceShaders::Begin(const Lighting& lighting) {
    // Worked out once for every variant that the pass uses.
    const Atmosphere& air = lighting.atmosphere;
    const Vec4 drop = lighting.dropShadow;
    // The shader blends between these three as the faces of `AmbientOn` do.
    const Color sky = air.AmbientOn(Axis::Up);
    // `sunShare` is the part of a lit colour that shade takes away: a sun of 0.9 with a sky of 0.3
    // gives 0.75. The floor of 0.01 avoids dividing by zero in the dark. The drop shadow's radius
    // is inverted so that the shader measures in radii: 0.5 m becomes 2, and a point 0.25 m off
    // reads 0.5. Without a drop shadow its centre goes a billion metres down; the shader darkens
    // only what lies below the centre, so nothing is.
    uniforms = {
        .worldToClip = lighting.view.worldToClip,
        .eye = lighting.view.position,
        .toSun = -Normalized(air.sunDirection),
        .sunColor = Rgb(air.sunColor),
        .skyLight = Rgb(sky),
        .groundLight = Rgb(air.AmbientOn(Axis::Down)),
        .equatorLight = Rgb(air.AmbientOn(Axis::Right)),
        .sunShare = Rgb(air.sunColor) / glm::max(Rgb(air.sunColor + sky), 0.01f),
        .timeAndTexel = Vec2(std::fmod(Time::UnscaledNow(), AnimationPeriod), lighting.shadowTexel),
        .fogColor = Rgb(air.horizon),
        .fogRamp = FogRamp(air),
        .worldToShadow = lighting.worldToShadow,
        .dropShadow = drop.w > 0 ? Vec4(Vec3(drop), 1 / drop.w) : Vec4(0, -1e9f, 0, 1),
    };
    // A texel size of 0 means that no map was put into the lighting, since `ShadowMap::End` sets
    // it.
    hasShadows = lighting.shadowTexel != 0;
    // Makes the uniforms of all variants out of date at once, without touching a program.
    ++pass;
    Gl::BindTexture(PatternUnit, patterns, GL_TEXTURE_2D_ARRAY);
}

// Drops the shadowed bit in a pass without a map, so callers may ask for it regardless. The
// features serve both as the key and as the constructor's argument, and an existing variant is
// returned without compiling.
SurfaceShaders::Variant& SurfaceShaders::VariantFor(unsigned features) {
    if (!hasShadows) features &= ~Shadowed;
    return variants.try_emplace(features, features).first->second;
}

// Builds a variant ahead of its first draw. It follows the last `Begin`: after a pass without
// shadows, asking for a shadowed variant prepares the plain one.
void SurfaceShaders::Compile(unsigned features) {
    VariantFor(features);
}

// Leaves the program bound and returns it, so that the caller can set uniforms of its own.
const Gl::Program& SurfaceShaders::Use(unsigned features) {
    Variant& variant = VariantFor(features);
    variant.program.Use();
    // Stores the current pass and compares the old one: in pass 7 a variant last used in pass 5
    // gets its uniforms, and a second use in pass 7 sends nothing.
    if (std::exchange(variant.pass, pass) != pass) SetUniforms(variant);
    return variant.program;
}

// Writes to the program in use, so `Use` binds the variant first. A new shared uniform needs a
// location in the variant, a value in `Begin` and a line here.
void SurfaceShaders::SetUniforms(const Variant& variant) const {
    Gl::SetUniform(variant.worldToClip, uniforms.worldToClip);
    Gl::SetUniform(variant.eye, uniforms.eye);
    Gl::SetUniform(variant.toSun, uniforms.toSun);
    Gl::SetUniform(variant.sunColor, uniforms.sunColor);
    // The shader mixes these three by the normal's height: y 0.5 takes half sky and half equator,
    // y -1 the ground alone.
    Gl::SetUniform(variant.skyLight, uniforms.skyLight);
    Gl::SetUniform(variant.groundLight, uniforms.groundLight);
    Gl::SetUniform(variant.equatorLight, uniforms.equatorLight);
    Gl::SetUniform(variant.sunShare, uniforms.sunShare);
    // The vertex shader lifts a point 1.5 texels along its normal before looking up shade, which
    // the margin in `Stage::Draw` has to cover.
    Gl::SetUniform(variant.timeAndTexel, uniforms.timeAndTexel);
    Gl::SetUniform(variant.fogColor, uniforms.fogColor);
    Gl::SetUniform(variant.fogRamp, uniforms.fogRamp);
    Gl::SetUniform(variant.worldToShadow, uniforms.worldToShadow);
    Gl::SetUniform(variant.dropShadow, uniforms.dropShadow);
}

}  // namespace Engine
