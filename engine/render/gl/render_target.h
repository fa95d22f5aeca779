#pragma once

#include "engine/render/gl/gl.h"

namespace Engine {

/// A picture with depth that can be drawn into and then read as a texture.
class RenderTarget {
public:
    /// `samples` above 0 asks for multisampling.
    explicit RenderTarget(int samples = 0) : samples(samples) {}

    /// Makes it, at that size, what is drawn into.
    void Bind(glm::ivec2 size);

    /// Ends the drawing and gives the texture. Another framebuffer must be bound afterwards.
    GLuint Resolve(Gl::Meter& meter);

private:
    void Allocate();

    int samples;
    glm::ivec2 size{0};
    Gl::Framebuffer drawn, resolved;
    Gl::Renderbuffer depth, multisampled;
    Gl::Texture picture;
};

}  // namespace Engine
