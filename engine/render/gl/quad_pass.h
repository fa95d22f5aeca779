#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_store.h"

namespace Engine {

/// Draws a `DrawList`, with as many textures in a call as the shader has slots.
class QuadPass {
public:
    explicit QuadPass(GpuStore& store);

    struct Settings {
        Mat4 toClip;
        Gl::Depth depth = Gl::Depth::Ignore;
        Vec2 fogRamp{0};

        /// A run of shapes with more area than this gets a call of its own, with a shader that reads one texture.
        float largeArea = Infinity;
    };

    /// Sorts the list's groups and writes its vertices' slots.
    void Draw(DrawList& list, const Settings& settings, Gl::Meter& meter);

private:
    static constexpr int Slots = 4;

    struct Call {
        std::array<GLuint, Slots> textures{};
        int textureCount = 0;
        bool hasField = false;
        bool isLarge = false;
        std::optional<ScreenRect> clip;
        std::size_t firstIndex = 0, indexCount = 0;
    };

    void Plan(DrawList& list, float largeArea);
    int TakeSlot(GLuint texture, const DrawList::Run& run, bool isLarge);
    const Gl::Program& ProgramFor(const Call& call) const;

    GpuStore& store;
    Gl::Program plain, onePicture, oneField, general;
    Gl::VertexArray layout;
    Gl::Buffer vertexBuffer, indexBuffer;
    std::vector<Call> calls;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
