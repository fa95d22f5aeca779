#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_store.h"

namespace Engine {

/// Draws a `DrawList`, one texture a call. Shapes that do not overlap may change places to share a call, so a row
/// of buttons takes no more calls than one button.
class QuadPass {
public:
    explicit QuadPass(GpuStore& store);

    struct Settings {
        Mat4 toClip;
        Gl::Depth depth = Gl::Depth::Ignore;
        Vec2 fogRamp{0};
    };

    /// Sorts the list's groups.
    void Draw(DrawList& list, const Settings& settings, Gl::Meter& meter);

private:
    struct Shapes {
        const DrawList::Run* run;
        ScreenRect reach;  // in clip space
    };

    struct Call {
        const DrawList::Run& first() const { return *shapes.front().run; }
        bool Overlaps(const ScreenRect& other) const;

        std::vector<Shapes> shapes;
        ScreenRect reach;
        std::size_t indexCount = 0;
        GLuint texture = 0;  // once sent
    };

    void Plan(DrawList& list, const Mat4& toClip);
    void Place(const Shapes& shapes);
    const Gl::Program& ProgramFor(const SharedTexture& texture) const;

    GpuStore& store;
    Gl::Program plain, picture, field;
    Gl::VertexArray layout;
    Gl::Buffer vertexBuffer, indexBuffer;
    std::vector<Call> calls;
};

}  // namespace Engine
