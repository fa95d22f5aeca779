#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "hub/hub.h"

namespace Common {

/// Takes a surface round and round a list of colours.
class EffectCanh : public Component {
public:
    std::vector<Color> colors;
    Ref<Drawable> mat;

private:
    void OnStart() override { Run(Cycle()); }
    Task Cycle();
};

/// Scrolls the surface of a belt. It pushes nothing.
class RunMachine : public Component {
public:
    Ref<Drawable> _renderer;
    float _scrollSpeedY = 1.5f;  // repeats a second

private:
    void OnUpdate() override;
};

/// Scrolls the texture of a line.
class OfferMaterial : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Vec3 offset{};  // repeats a second, times `speed`
    float speed = 1;

private:
    void OnUpdate() override;
};

}  // namespace Common
