#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// How an image shows less than all of itself. The radial ones begin at twelve o'clock.
enum class FillMode { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

/// A tinted sprite, or without one a plain rectangle. A sprite with a border is drawn in nine slices.
class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color color = Colors::White);
    explicit Image(Color color) : Image(Sprite{}, color) {}

    const Sprite& sprite() const { return shown; }
    void SetSprite(Sprite sprite) { shown = std::move(sprite); }

    /// The share that is drawn, 0..1. A sliced bar shrinks and keeps its ends; any other is cut.
    float fill() const { return filled; }
    void SetFill(float fill) { filled = fill > 0 ? std::min(fill, 1.0f) : 0; }

    FillMode fillMode = FillMode::LeftToRight;
    bool keepAspect = false;  // as large as fits, centred
    float borderScale = 1;    // units to a pixel of the sprite's border; it shrinks further where it would not fit

    void Paint(Painter& painter, Vec2 size) const override;

private:
    Sprite shown;
    float filled = 1;
};

}  // namespace Engine
