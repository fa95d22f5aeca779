/*
 * Keeps the screen's size, insets and density for the current run, with defaults until they are
 * set.
 */
#include "engine/render/screen.h"

#include "engine/base/per_run.h"

namespace Engine::Screen {
namespace {

struct Shape {
    Vec2 size{1280, 720};
    Vec4 insets;
};

struct Density {
    float dpi = 96;
};

}  // namespace

Vec2 Size() {
    return PerRun<Shape>().size;
}
int Width() {
    return static_cast<int>(Size().x);
}
int Height() {
    return static_cast<int>(Size().y);
}
float Aspect() {
    return Size().x / Size().y;
}

ScreenRect SafeArea() {
    const auto& [size, insets] = PerRun<Shape>();
    // Insets of 40 at the left and right of 1280 pixels leave 40 to 1240.
    return {{insets.x, insets.y}, size - Vec2(insets.z, insets.w)};
}

float Dpi() {
    return PerRun<Density>().dpi;
}

void SetDpi(float dpi) {
    if (dpi > 0) PerRun<Density>().dpi = dpi;
}

void SetSize(int width, int height, Vec4 insets) {
    // At least one pixel each way, so that Aspect never divides by zero.
    PerRun<Shape>() = {{std::max(width, 1), std::max(height, 1)}, insets};
}

}  // namespace Engine::Screen
