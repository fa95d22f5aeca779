#pragma once

#include "engine/math/math.h"

namespace Engine {

/// A rectangle of the screen in pixels. Screen space has its origin at the bottom left, and Y up.
struct ScreenRect {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    bool operator==(const ScreenRect&) const = default;
};

namespace Screen {

/// In pixels; 1280x720 until it is set.
Vec2 Size();
int Width();
int Height();
float Aspect();

/// Pixels to the inch; 96 until it is set.
float Dpi();
void SetDpi(float dpi);

/// The part that no notch or rounded corner hides.
ScreenRect SafeArea();

/// For the window. The insets are the pixels hidden at the left, bottom, right and top.
void SetSize(int width, int height, Vec4 insets = {});

}  // namespace Screen
}  // namespace Engine
