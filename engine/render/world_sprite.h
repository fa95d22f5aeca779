#pragma once

#include "engine/render/drawable.h"

namespace Engine {

enum class Facing {
    Fixed,    // in its object's XY plane, read from the -Z side; pitch the object by 90 to lay it on the ground
    Camera,   // always square to the view
    Upright,  // turns to the camera about the vertical only
};

/// A flat picture in the world, centred on its object. The material gives its tint and the ring's "_Arc2".
/// One that turns to the camera fades out as it comes near the eye, as labels do.
class WorldSprite final : public QuadDrawable {
public:
    WorldSprite() = default;
    explicit WorldSprite(Sprite sprite, Vec2 size = {1, 1}, Facing facing = Facing::Fixed)
        : sprite(std::move(sprite)), size(size), facing(facing) {}

    Sprite sprite;    // nothing is drawn without one
    Vec2 size{1, 1};  // metres, before the object's scale
    Facing facing = Facing::Fixed;
    int sortingOrder = 0;      // among sprites in one place, the higher is on top
    bool fadesNearEye = true;  // off: whole however near, for a picture that the camera comes close to look at

    void AddQuads(DrawList& list, const View& view) override;
};

}  // namespace Engine
