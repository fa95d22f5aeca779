#pragma once

#include "engine/ui/rect.h"

namespace Engine {

class Painter;

/// A widget that draws. Those on one object are drawn in the order in which they were added.
class Graphic : public Widget {
public:
    Color color() const { return tint; }
    void SetColor(Color color) { tint = color; }
    float alpha() const { return tint.a; }
    void SetAlpha(float alpha) { tint.a = alpha; }

    /// Whether it stops a finger, which then goes to the nearest listener on its object or above.
    /// On for images, off for the rest.
    bool takesTouches = false;

    /// Draws into a rectangle of that size whose bottom left is the origin.
    virtual void Paint(Painter& painter, Vec2 size) const = 0;

private:
    void OnWake() override { rect(); }

    Color tint;
};

}  // namespace Engine
