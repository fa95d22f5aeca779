/*
 * Wraps the OpenGL calls that the renderer repeats: building programs, refilling buffers, setting
 * attributes and state, and issuing counted draws. Failures to compile, link or map a buffer end
 * in a `FatalFault` rather than a return value. The functions work on whatever is bound, and
 * several leave their own binding behind, so the order of calls matters to the caller.
 */
#include "engine/render/gl/gl.h"

#include <fmt/format.h>

#include "engine/base/fault.h"

namespace Engine::Gl {
namespace {

void AttachShader(GLuint program, GLenum kind, std::string_view prelude, std::string_view body) {
    // GLSL wants the version line before all else, so the prelude can only follow it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // The shader is attached, so the driver only marks it here and frees it along with the
    // program.
    glDeleteShader(shader);
    if (!compiled) throw FatalFault(fmt::format("the graphics driver refused a shader: {}", log));
}

}  // namespace

// Vertices 0, 1 and 2 get `vCover` (0,0), (2,0) and (0,2), so they lie at (-1,-1), (3,-1) and
// (-1,3): one triangle that overlaps the whole viewport, with no seam across it.
const std::string_view CoverVertexShader = R"(
out vec2 vCover;
void main() {
    vCover = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vCover * 2.0 - 1.0, 1.0, 1.0);
})";

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude) : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, prelude, vertex);
    AttachShader(id, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    throw FatalFault(fmt::format("the graphics driver refused a shader: {}", log));
}

GLint Program::Find(std::string_view name) const {
    for (const auto& [known, location] : locations) {
        if (known == name) return location;
    }
    // A name that the driver does not know is stored too, as -1, which the `glUniform` calls
    // ignore.
    return locations.emplace_back(name, glGetUniformLocation(id, std::string(name).c_str())).second;
}

// Leaves the buffer bound and mapped; the caller unmaps it before drawing. `bytes` must not be 0,
// as an empty range cannot be mapped, and `Stream` returns before that.
void* MapAnew(GLenum target, GLuint buffer, std::size_t bytes) {
    glBindBuffer(target, buffer);
    GLint capacity = 0;
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &capacity);
    // Twice the need is allocated, so a slowly growing buffer is seldom made anew: 1000 bytes
    // asked of an 800-byte buffer make it 2000.
    if (std::cmp_less(capacity, bytes)) glBufferData(target, bytes * 2, nullptr, GL_STREAM_DRAW);
    // Invalidating spares a wait for draws that still read the old contents, but those are lost:
    // all `bytes` must be written.
    void* mapped = glMapBufferRange(target, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!mapped) throw FatalFault("the graphics driver is out of memory");
    return mapped;
}

void SetAttribute(int location, int components, Field type, std::size_t stride, std::size_t offset) {
    const GLenum glType = type == Field::Float ? GL_FLOAT : type == Field::SignedUnitByte ? GL_BYTE : GL_UNSIGNED_BYTE;
    // Unit bytes reach the shader scaled, 255 or a signed 127 as 1.0; a plain `Byte` of 3 arrives
    // as 3.0.
    const bool isUnit = type == Field::UnitByte || type == Field::SignedUnitByte;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, glType, isUnit, stride, reinterpret_cast<const void*>(offset));
}

void BindTexture(int unit, GLuint texture, GLenum target) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
}

void SetSampling(GLenum target, GLenum minify, GLenum magnify, GLenum wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetState(Depth depth, bool blends, GLenum cull) {
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    // Equal depth passes, so a cover at the far plane still shows where depth was cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_BLEND, blends);
    // A colour with alpha 0 is simply added to what is there, so additive and ordinary shapes can
    // share this state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, cull != GL_NONE);
    glFrontFace(GL_CW);  // space is left-handed
    if (cull != GL_NONE) glCullFace(cull);
}

bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

void Meter::DrawTriangles(std::size_t firstIndex, std::size_t indexCount, int instances) {
    if (indexCount == 0) return;
    ++drawCalls;
    // 36 indices in 5 instances count as 60 triangles.
    triangles += indexCount / 3 * instances;
    // The driver wants bytes, not a count: index 100 starts at byte 400.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    InDriver([&] { glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances); });
}

void Meter::DrawCover() {
    ++drawCalls;
    ++triangles;
    // The corners come from `gl_VertexID`, so no attributes are needed. Whoever draws next must
    // bind a vertex array again.
    glBindVertexArray(0);
    InDriver([] { glDrawArrays(GL_TRIANGLES, 0, 3); });
}

}  // namespace Engine::Gl
