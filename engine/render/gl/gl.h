#pragma once

// Private to engine/render: thin owners of OpenGL objects.
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/math/math.h"
#include "engine/platform/processor_time.h"

namespace Engine::Gl {

template <void (*Make)(GLsizei, GLuint*), void (*Release)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Make(1, &id); }
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Handle() { Release(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Of the program in use, at a place that `Program::Find` gave.
inline void SetUniform(GLint at, int value) {
    glUniform1i(at, value);
}
inline void SetUniform(GLint at, Vec2 value) {
    glUniform2fv(at, 1, &value.x);
}
inline void SetUniform(GLint at, Vec3 value) {
    glUniform3fv(at, 1, &value.x);
}
inline void SetUniform(GLint at, Vec4 value) {
    glUniform4fv(at, 1, &value.x);
}
inline void SetUniform(GLint at, const Mat4& value) {
    glUniformMatrix4fv(at, 1, GL_FALSE, &value[0].x);
}

/// A linked pair of shaders. The version line and `prelude` go in front of both.
class Program {
public:
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }

    /// While it is in use. A uniform that the shaders do not read is ignored.
    template <class Value>
    void Set(const char* name, const Value& value) const {
        SetUniform(Find(name), value);
    }

    /// Where a uniform is, for `SetUniform`.
    GLint Find(std::string_view name) const;

private:
    GLuint id;
    mutable std::vector<std::pair<std::string, GLint>> locations;  // asking the driver is slow
};

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

void* MapAnew(GLenum target, GLuint buffer, std::size_t bytes);

/// Replaces a buffer's contents with what `write` puts straight into it, which spares `Fill`'s copy.
template <class T, class Write>
void Stream(GLenum target, GLuint buffer, std::size_t count, Write write) {
    if (count == 0) return;
    write(static_cast<T*>(MapAnew(target, buffer, count * sizeof(T))));
    glUnmapBuffer(target);
}

enum class Field { Float, UnitByte, SignedUnitByte, Byte };

/// Points an attribute of the bound vertex array into the bound buffer.
void SetAttribute(int location, int components, Field type, std::size_t stride, std::size_t offset);

void BindTexture(int unit, GLuint texture, GLenum target = GL_TEXTURE_2D);
void SetSampling(GLenum target, GLenum minify, GLenum magnify, GLenum wrap);
void Switch(GLenum capability, bool on);

enum class Depth { Ignore, Test, TestAndWrite };

/// Blending always takes colours that are premultiplied by their alpha. `cull` is the face to drop, or `GL_NONE`.
void SetState(Depth depth, bool blends, GLenum cull = GL_NONE);

/// Whether the processor does the drawing, which makes every pixel dear.
bool IsSoftware();

/// Issues the draw calls, counts them, and keeps the time spent in the driver apart from our own.
class Meter {
public:
    /// From the bound index buffer of 32-bit indices.
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, int instances = 1);

    /// One triangle over the whole viewport, for a program built on `CoverVertexShader`.
    void DrawCover();

    /// For calls that may draw, or wait for drawing. A run of driver calls with none of our own work between them may
    /// be timed as one, which spares two readings of the clock for each call in it; the calls inside, draws
    /// included, are not timed again.
    template <class Action>
    void InDriver(Action action) {
        if (!timesDriver || inRun) return action();
        inRun = true;
        const auto start = ProcessorTime::OfThread();
        action();
        driverTime += ProcessorTime::OfThread() - start;
        inRun = false;
    }

    bool timesDriver = false;  // reading the clock is a system call
    bool inRun = false;        // within a timed run of calls
    int drawCalls = 0;
    int triangles = 0;
    std::chrono::nanoseconds driverTime{};
};

/// Gives the fragment shader `vCover`, 0..1 across the viewport, at the far plane.
extern const std::string_view CoverVertexShader;

}  // namespace Engine::Gl
