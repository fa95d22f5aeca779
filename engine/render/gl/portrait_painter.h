#pragma once

#include "engine/render/gl/stage.h"
#include "engine/render/portrait.h"

namespace Engine {

/// Builds the model of a portrait, draws it at twice the size, and shrinks that into its place in the atlas.
class PortraitPainter {
public:
    explicit PortraitPainter(Stage& stage);

    /// A fault in the recipe is reported and leaves the portrait clear.
    void Paint(PortraitOrder& order);

private:
    void DrawModel(const Object& root, const PortraitSettings& settings);
    void CopyToAtlas(const PortraitOrder& order);

    Stage& stage;
    RenderTarget canvas;
    Gl::Program shrink;
    Gl::Framebuffer atlas;
};

}  // namespace Engine
