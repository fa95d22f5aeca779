#pragma once

#include "engine/render/gl/model_pass.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/scenery.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_pass.h"

namespace Engine {

/// One picture of some meshes.
struct Shot {
    const View& view;
    const Atmosphere& atmosphere;
    std::span<const MeshRenderer* const> models;
    Scenery* scenery = nullptr;
    const Object* portraitRoot = nullptr;

    Vec3 shadowCenter;
    float shadowRadius = 0;  // 0 for no shadows
    Vec4 dropShadow{0};      // position and radius

    bool keepsPicture = false;  // draws over what the target holds
    bool drawsSky = true;
};

/// The passes that a camera's picture and a portrait have in common.
class Stage {
public:
    /// Shadows, solid meshes, the sky, then meshes that blend. It leaves the target bound.
    void Draw(const Shot& shot, RenderTarget& target, glm::ivec2 size);

    /// The shot's models as marks, and its scenery as the level's: see `Renderer::DrawMarks`. No shadows, no sky.
    void DrawMarks(const Shot& shot, const MarkOf& markOf, RenderTarget& target, glm::ivec2 size);

    Gl::Meter meter;
    GpuStore store;
    QuadPass quads{store};

private:
    void DrawShadows(const Shot& shot, const View& sun, float margin, Lighting& lighting);

    const bool isSoftware = Gl::IsSoftware();
    SurfaceShaders shaders;
    ModelPass models{store};
    ShadowMap shadowMap;
    SkyPass sky;
};

}  // namespace Engine
