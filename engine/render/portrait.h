#pragma once

#include <functional>
#include <optional>

#include "engine/math/bounds.h"
#include "engine/render/environment.h"
#include "engine/render/texture.h"

namespace Engine {

struct PortraitSettings {
    int width = 160, height = 160;  // pixels, at most 1024

    // Where the camera stands, seen from the model: yaw 0 is in front of it (on its +Z side), pitch is above.
    float yaw = 25, pitch = 12;
    float fieldOfView = 25;  // degrees

    /// What must be in the picture, in the model's space. Without it, the whole model just fits.
    std::optional<Bounds> frame;
    float zoom = 1;  // above 1 crops

    /// With one, the picture has that sky, fog, light and shadows. Without, it is clear around a brightly lit model.
    std::optional<Atmosphere> atmosphere;

    float outline = 3;  // pixels of border around a model on a clear ground
    Color outlineColor = Color::Hex(0x1d1b3a);
    float cornerRadius = 0;  // pixels; rounds a picture that has a sky
};

/// A picture of the meshes that `recipe` builds under the object it is given. The sprite is valid at once and costs
/// nothing until it is first shown; then it is painted, a few in each frame. The recipe runs at that time, on an
/// inactive object, so nothing in it wakes. Every call takes new room in an atlas: keep the sprite.
Sprite Portrait(std::function<void(Object&)> recipe, const PortraitSettings& settings = {});

/// Paints a portrait again, from another recipe, in the room that it already has: the next time it is shown. For a
/// picture whose model changes, so that the atlas does not grow with every change. A sprite that is no portrait is
/// left alone.
void Repaint(const Sprite& sprite, std::function<void(Object&)> recipe);

/// For the renderer: what to paint, and where in the sprite's texture.
struct PortraitOrder {
    std::function<void(Object&)> recipe;
    PortraitSettings settings;
    SharedTexture page;
    glm::ivec2 corner;
    bool painted = false;
};

}  // namespace Engine
