#pragma once

#include "engine/render/gl/gl.h"

namespace Engine {

/// Copies the picture of the world onto the screen.
class PresentPass {
public:
    PresentPass();

    /// `smoothsEdges` stands in for multisampling where that is too dear. The picture must then fit the viewport.
    void Draw(GLuint picture, bool smoothsEdges, Gl::Meter& meter) const;

private:
    Gl::Program copy, smooth;
};

}  // namespace Engine
