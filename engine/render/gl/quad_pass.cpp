#include "engine/render/gl/quad_pass.h"

namespace Engine {
namespace {

constexpr std::uint8_t NoSlot = 255;

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aField;
layout(location = 5) in vec4 aFlags;  // slot, is a field, additive, fogged
uniform mat4 uToClip;
uniform vec2 uFogRamp;
out vec4 vColor;
out vec2 vUv;
flat out vec4 vOutline, vField, vFlags;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    float clear = 1.0 - aFlags.w * clamp(gl_Position.w * uFogRamp.x + uFogRamp.y, 0.0, 1.0);
    vColor = vec4(aColor.rgb, aColor.a * clear);
    vUv = aUv;
    vOutline = vec4(aOutline.rgb, 1.0) * (aField.y > 0.0 ? aOutline.a : 0.0);
    vField = aField;
    vFlags = aFlags;
})";

constexpr std::string_view FragmentShader = R"(
in vec4 vColor;
in vec2 vUv;
flat in vec4 vOutline, vField, vFlags;
uniform sampler2D uSlot0, uSlot1, uSlot2, uSlot3;
out vec4 oColor;

void main() {
    vec4 texel = vec4(1.0);
#if SLOTS > 0
    if (vFlags.x == 0.0) texel = texture(uSlot0, vUv);
#endif
#if SLOTS > 1
    if (vFlags.x == 1.0) texel = texture(uSlot1, vUv);
    if (vFlags.x == 2.0) texel = texture(uSlot2, vUv);
    if (vFlags.x == 3.0) texel = texture(uSlot3, vUv);
#endif
    vec3 tinted = texel.rgb * vColor.rgb;
    vec4 color = vec4(mix(vec3(dot(tinted, vec3(0.3, 0.55, 0.15))), tinted, vField.w), texel.a);
#if FIELDS
    float perPixel = 1.0 / (length(vec2(dFdx(texel.r), dFdy(texel.r))) * 1.1 + vField.z * 2.0 + 0.002);
    float inside = clamp((texel.r - vField.x) * perPixel + 0.5, 0.0, 1.0);
    float outlined = clamp((texel.r - max(vField.x - vField.y, 0.03)) * perPixel + 0.5, 0.0, 1.0);
    if (vFlags.y > 0.5) color = mix(vOutline * outlined, vec4(vColor.rgb, 1.0), inside);
#endif
    oColor = vec4(color.rgb, color.a * (1.0 - vFlags.z)) * vColor.a;
})";

std::string Defines(int slots, bool fields) {
    return fmt::format("#define SLOTS {}\n#define FIELDS {:d}\n", slots, fields);
}

float AreaOf(const DrawList& list, const DrawList::Run& run) {
    float doubled = 0;
    for (std::size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
        const auto corner = [&](int which) { return list.vertices[list.indices[i + which]].position; };
        doubled += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0)).z);
    }
    return doubled / 2;
}

void SetScissor(const std::optional<ScreenRect>& clip) {
    Gl::Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec2 min = glm::round(clip->min), size = glm::max(glm::ivec2(glm::round(clip->max)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

QuadPass::QuadPass(GpuStore& store)
    : store(store),
      plain(VertexShader, FragmentShader, Defines(0, false)),
      onePicture(VertexShader, FragmentShader, Defines(1, false)),
      oneField(VertexShader, FragmentShader, Defines(1, true)),
      general(VertexShader, FragmentShader, Defines(Slots, true)) {
    general.Use();
    for (int slot = 0; slot < Slots; ++slot) general.Set(fmt::format("uSlot{}", slot).c_str(), slot);

    using Packed = DrawList::PackedVertex;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Gl::SetAttribute(0, 3, Gl::Field::Float, sizeof(Packed), offsetof(Packed, position));
    Gl::SetAttribute(1, 2, Gl::Field::Float, sizeof(Packed), offsetof(Packed, uv));
    Gl::SetAttribute(2, 4, Gl::Field::UnitByte, sizeof(Packed), offsetof(Packed, color));
    Gl::SetAttribute(3, 4, Gl::Field::UnitByte, sizeof(Packed), offsetof(Packed, outlineColor));
    Gl::SetAttribute(4, 4, Gl::Field::UnitByte, sizeof(Packed), offsetof(Packed, field));
    Gl::SetAttribute(5, 4, Gl::Field::Byte, sizeof(Packed), offsetof(Packed, flags));
}

int QuadPass::TakeSlot(GLuint texture, const DrawList::Run& run, bool isLarge) {
    const auto slotIn = [&](const Call& call) {
        return std::find(call.textures.begin(), call.textures.begin() + call.textureCount, texture) -
               call.textures.begin();
    };
    const auto fits = [&](const Call& call) {
        if (call.clip != run.clip) return false;
        const bool needsSlot = texture && slotIn(call) == call.textureCount;
        const int textureCount = call.textureCount + needsSlot;
        return textureCount <= (isLarge || call.isLarge ? 1 : Slots);
    };
    if (calls.empty() || !fits(calls.back())) calls.push_back({.clip = run.clip, .firstIndex = indices.size()});
    Call& call = calls.back();
    call.isLarge |= isLarge;
    if (!texture) return NoSlot;
    call.hasField |= run.texture->settings().format == PixelFormat::OneChannel;
    const int slot = slotIn(call);
    if (slot == call.textureCount) call.textures[call.textureCount++] = texture;
    return slot;
}

void QuadPass::Plan(DrawList& list, float largeArea) {
    const auto order = [](const DrawList::Run& run) { return std::pair(-run.distance, run.firstIndex); };
    if (!std::ranges::is_sorted(list.runs, {}, order)) std::ranges::sort(list.runs, {}, order);
    calls.clear();
    indices.clear();
    for (const DrawList::Run& run : list.runs) {
        const bool isLarge = largeArea < Infinity && AreaOf(list, run) > largeArea;
        const int slot = TakeSlot(run.texture ? store.Upload(run.texture) : 0, run, isLarge);
        for (auto& vertex : std::span(list.vertices).subspan(run.firstVertex, run.vertexCount)) vertex.flags[0] = slot;
        const auto first = list.indices.begin() + run.firstIndex;
        indices.insert(indices.end(), first, first + run.indexCount);
        calls.back().indexCount += run.indexCount;
    }
}

const Gl::Program& QuadPass::ProgramFor(const Call& call) const {
    if (call.textureCount > 1) return general;
    return call.textureCount == 0 ? plain : call.hasField ? oneField : onePicture;
}

void QuadPass::Draw(DrawList& list, const Settings& settings, Gl::Meter& meter) {
    if (list.runs.empty()) return;
    Plan(list, settings.largeArea);
    glBindVertexArray(layout);
    Gl::Fill(GL_ARRAY_BUFFER, vertexBuffer, list.vertices);
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
    Gl::SetState(settings.depth, true);
    for (const Call& call : calls) {
        const Gl::Program& program = ProgramFor(call);
        program.Use();
        program.Set("uToClip", settings.toClip);
        program.Set("uFogRamp", settings.fogRamp);
        for (int slot = 0; slot < Slots; ++slot) Gl::BindTexture(slot, call.textures[slot]);
        SetScissor(call.clip);
        meter.DrawTriangles(call.firstIndex, call.indexCount);
    }
    SetScissor({});
}

}  // namespace Engine
