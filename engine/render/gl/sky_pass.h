#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/view.h"

namespace Engine {

/// Fills what nothing has covered with the gradient and its drifting clouds.
class SkyPass {
public:
    SkyPass();

    void Draw(const View& view, const Atmosphere& atmosphere, QuadPass& quads, Gl::Meter& meter);

private:
    void AddClouds(const Atmosphere& atmosphere);

    Gl::Program gradient;
    SharedTexture cloudPictures;
    DrawList clouds;
};

}  // namespace Engine
