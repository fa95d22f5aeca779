/*
 * Draws a list's runs from the farthest to the nearest in few calls, by merging runs that share a
 * texture and a clip wherever that can't change what covers what. Draw has Plan sort the runs and
 * Place group them into `calls`, then streams the vertices, writes the indices call by call, and
 * issues the calls in that same order. The calls point into the list's runs, so the runs must stay
 * put until Draw is done.
 */
#include "engine/render/gl/quad_pass.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Engine {
namespace {

// Fog fades a vertex's alpha instead of tinting it. With a ramp of (0.1, -1), fog starts at a w of
// 10, is half at 15 and full at 20. An outline without width gets no alpha either.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aField;
layout(location = 5) in vec2 aFlags;  // additive, fogged
uniform mat4 uToClip;
uniform vec2 uFogRamp;
out vec4 vColor;
out vec2 vUv;
flat out vec4 vOutline, vField;
flat out float vHides;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    float clear = 1.0 - aFlags.y * clamp(gl_Position.w * uFogRamp.x + uFogRamp.y, 0.0, 1.0);
    vColor = vec4(aColor.rgb, aColor.a * clear);
    vUv = aUv;
    vOutline = vec4(aOutline.rgb, 1.0) * (aField.y > 0.0 ? aOutline.a : 0.0);
    vField = aField;
    vHides = 1.0 - aFlags.x;
})";

// Colours leave here multiplied by their alpha; additive ones leave with alpha 0, so that they
// hide nothing behind them. In a field, the gradient of `depth` scales the edge to about a pixel
// at any size, and 0.002 keeps the divisor above zero where the field is flat. The outline's
// threshold stops at 0.03, or a wide outline would fill the empty parts of the field. For
// pictures, vField.w runs from 0 for grey to 1 for full colour.
constexpr std::string_view FragmentShader = R"(
in vec4 vColor;
in vec2 vUv;
flat in vec4 vOutline, vField;
flat in float vHides;
uniform sampler2D uPicture;
out vec4 oColor;

void main() {
#ifdef FIELD
    float depth = texture(uPicture, vUv).r;
    float perPixel = 1.0 / (length(vec2(dFdx(depth), dFdy(depth))) * 1.1 + vField.z * 2.0 + 0.002);
    float inside = clamp((depth - vField.x) * perPixel + 0.5, 0.0, 1.0);
    float outlined = clamp((depth - max(vField.x - vField.y, 0.03)) * perPixel + 0.5, 0.0, 1.0);
    vec4 color = mix(vOutline * outlined, vec4(vColor.rgb, 1.0), inside);
#else
    vec4 color = vec4(vColor.rgb, 1.0);
#ifdef PICTURE
    color *= texture(uPicture, vUv);
#endif
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), color.rgb, vField.w);
#endif
    oColor = vec4(color.rgb, color.a * vHides) * vColor.a;
})";

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    // Rectangles that merely touch don't overlap, so neighbours edge to edge can still share a
    // call.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

ScreenRect ReachOf(std::span<const DrawList::PackedVertex> vertices, const Mat4& toClip) {
    ScreenRect reach{Vec2(Infinity), Vec2(-Infinity)};
    for (const auto& vertex : vertices) {
        const Vec4 point = toClip * Vec4(vertex.position, 1);
        // Dividing by such a w would mirror the point, so the run counts as covering the whole
        // view, which at worst costs an extra call.
        if (point.w <= 0) return {Vec2(-1), Vec2(1)};  // behind the eye
        const Vec2 projected = Vec2(point) / point.w;
        reach = Union(reach, {projected, projected});
    }
    return reach;
}

void SetScissor(const std::optional<ScreenRect>& clip) {
    Gl::Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // Both edges are rounded, not the size, so that adjoining clips meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21. A clip turned inside out gets size 0, as glScissor rejects negative
    // sizes.
    const glm::ivec2 min = glm::round(clip->min), size = glm::max(glm::ivec2(glm::round(clip->max)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

QuadPass::QuadPass(GpuStore& store)
    : store(store),
      plain(VertexShader, FragmentShader),
      picture(VertexShader, FragmentShader, "#define PICTURE"),
      field(VertexShader, FragmentShader, "#define FIELD") {
    using Packed = DrawList::PackedVertex;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Gl::SetAttribute(0, 3, Gl::Field::Float, sizeof(Packed), offsetof(Packed, position));
    Gl::SetAttribute(1, 2, Gl::Field::Float, sizeof(Packed), offsetof(Packed, uv));
    Gl::SetAttribute(2, 4, Gl::Field::UnitByte, sizeof(Packed), offsetof(Packed, color));
    Gl::SetAttribute(3, 4, Gl::Field::UnitByte, sizeof(Packed), offsetof(Packed, outlineColor));
    Gl::SetAttribute(4, 4, Gl::Field::UnitByte, sizeof(Packed), offsetof(Packed, field));
    Gl::SetAttribute(5, 2, Gl::Field::Byte, sizeof(Packed), offsetof(Packed, flags));
}

bool QuadPass::Call::Overlaps(const ScreenRect& other) const {
    // The joint reach is a cheap first test; it also spans gaps between the shapes, so a hit must
    // be confirmed shape by shape.
    return Overlap(reach, other) &&
           std::ranges::any_of(shapes, [&](const Shapes& each) { return Overlap(each.reach, other); });
}

/// In the earliest call that suits them and comes no sooner than what they lie on.
void QuadPass::Place(const Shapes& shapes) {
    // Walks back from the last call. Say A and C share a texture and B, drawn between them, has
    // another: C joins A's call if it lies clear of B, but if it overlaps B the walk stops there
    // and C gets a new call. The match is tested before the overlap, because shapes within one
    // call keep their order.
    Call* chosen = nullptr;
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        if (call->first().texture == shapes.run->texture && call->first().clip == shapes.run->clip) chosen = &*call;
        if (call->Overlaps(shapes.reach)) break;
    }
    if (!chosen) chosen = &calls.emplace_back(Call{.reach = shapes.reach});
    chosen->shapes.push_back(shapes);
    chosen->reach = Union(chosen->reach, shapes.reach);
}

void QuadPass::Plan(DrawList& list, const Mat4& toClip) {
    // The farthest come first, and runs at equal distance keep the order of their indices.
    const auto order = [](const DrawList::Run& run) { return std::pair(-run.distance, run.firstIndex); };
    if (!std::ranges::is_sorted(list.runs, {}, order)) std::ranges::sort(list.runs, {}, order);
    calls.clear();
    for (const DrawList::Run& run : list.runs)
        Place({&run, ReachOf(std::span(list.vertices).subspan(run.firstVertex, run.vertexCount), toClip)});
}

const Gl::Program& QuadPass::ProgramFor(const SharedTexture& texture) const {
    return !texture ? plain : texture->settings().format == PixelFormat::OneChannel ? field : picture;
}

void QuadPass::Draw(DrawList& list, const Settings& settings, Gl::Meter& meter) {
    if (list.runs.empty()) return;
    Plan(list, settings.toClip);
    // The index buffer's binding belongs to the vertex array, so this must be bound before the
    // indices are streamed.
    glBindVertexArray(layout);
    // Written straight into the driver's buffers: handing it a copy would have it clear new storage first.
    Gl::Stream<DrawList::PackedVertex>(GL_ARRAY_BUFFER, vertexBuffer, list.vertices.size(),
                                       [&](DrawList::PackedVertex* next) { std::ranges::copy(list.vertices, next); });
    std::size_t indexTotal = 0;
    glActiveTexture(GL_TEXTURE0);  // where a texture is bound while it is sent
    for (Call& call : calls) {
        call.indexCount = 0;
        for (const Shapes& shapes : call.shapes) call.indexCount += shapes.run->indexCount;
        indexTotal += call.indexCount;
        // Sending a texture that has changed copies its rows first, which is our work and not the driver's.
        call.texture = call.first().texture ? store.Upload(call.first().texture) : 0;
    }
    // Puts each call's indices side by side. If runs of 6, 12 and 6 indices make two calls, the
    // first and third sharing one, that call takes indices 0 to 11 and the other 12 to 23.
    Gl::Stream<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indexTotal, [&](std::uint32_t* next) {
        for (const Call& call : calls) {
            for (const Shapes& shapes : call.shapes)
                next = std::copy_n(list.indices.begin() + shapes.run->firstIndex, shapes.run->indexCount, next);
        }
    });
    meter.InDriver([&] {
        Gl::SetState(settings.depth, true);
        // The driver re-checks its state on every change, so only what differs from the call before is set.
        const Gl::Program* inUse = nullptr;
        // Uniforms stay with their program, so each is set once per list. Three slots suffice, as
        // ProgramFor picks among three programs.
        std::array<const Gl::Program*, 3> primed{};  // the programs that hold this list's uniforms
        std::optional<std::optional<ScreenRect>> clip;
        std::size_t firstIndex = 0;
        for (const Call& call : calls) {
            const Gl::Program& program = ProgramFor(call.first().texture);
            if (std::exchange(inUse, &program) != &program) program.Use();
            if (std::ranges::find(primed, &program) == primed.end()) {
                *std::ranges::find(primed, nullptr) = &program;
                program.Set("uToClip", settings.toClip);
                program.Set("uFogRamp", settings.fogRamp);
            }
            // Calls without a texture leave the old one bound, since the plain program never
            // samples it.
            if (call.texture) Gl::BindTexture(0, call.texture);
            if (clip != call.first().clip) SetScissor(*(clip = call.first().clip));
            meter.DrawTriangles(std::exchange(firstIndex, firstIndex + call.indexCount), call.indexCount);
        }
        // Otherwise the last clip would also cut whatever is drawn or cleared next.
        SetScissor({});
    });
}

}  // namespace Engine
