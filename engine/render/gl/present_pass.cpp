#include "engine/render/gl/present_pass.h"

namespace Engine {
namespace {

constexpr std::string_view CopyShader = R"(
in vec2 vCover;
uniform sampler2D uPicture;
out vec4 oColor;

void main() { oColor = vec4(texture(uPicture, vCover).rgb, 1.0); })";

// Blurs each pixel along the edge that it lies on. A software rasteriser reads whole texels three times as fast as
// filtered ones.
constexpr std::string_view SmoothShader = R"(
uniform sampler2D uPicture;
out vec4 oColor;

vec3 At(int x, int y) { return texelFetch(uPicture, ivec2(x, y), 0).rgb; }

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 low = max(at - 1, 0), high = min(at + 1, textureSize(uPicture, 0) - 1);
    vec3 left = At(low.x, at.y), right = At(high.x, at.y), below = At(at.x, low.y), above = At(at.x, high.y);
    float across = dot(abs(right - left), vec3(1.0)), upward = dot(abs(above - below), vec3(1.0));
    vec3 along = mix(left + right, below + above, across / (across + upward + 0.001)) * 0.5;
    oColor = vec4(mix(At(at.x, at.y), along, min((across + upward) * 3.0, 0.6)), 1.0);
})";

}  // namespace

PresentPass::PresentPass() : copy(Gl::CoverVertexShader, CopyShader), smooth(Gl::CoverVertexShader, SmoothShader) {}

void PresentPass::Draw(GLuint picture, bool smoothsEdges, Gl::Meter& meter) const {
    Gl::SetState(Gl::Depth::Ignore, false);
    Gl::BindTexture(0, picture);
    (smoothsEdges ? smooth : copy).Use();
    meter.DrawCover();
}

}  // namespace Engine
