#pragma once

#include <span>

#include "engine/render/view.h"
#include "engine/scene/roster.h"

namespace Engine {

/// A half line from a camera through a point of the screen.
struct ViewRay {
    Vec3 origin;
    Vec3 direction;  // of length 1
};

/// Looks along its object's forward axis and fills the screen. Everything here works without drawing.
class Camera final : public BuiltInComponent {
public:
    float fieldOfView = 60;  // degrees, bottom to top
    float nearClip = 0.3f;   // metres
    float farClip = 1000;
    LayerMask layers;

    /// Metres beyond which nothing on a layer is drawn, for each layer; 0: no limit but `farClip`.
    std::array<float, LayerCount> layerCullDistances{};
    bool layerCullSpherical = false;  // true: measured from the camera; false: along its view, as the far clip is

    /// Cameras draw from the lowest depth to the highest; at equal depth, the newest scene's last.
    float depth = 0;

    /// True: it begins with the sky, so the cameras before it are not drawn. False: it draws over their picture.
    bool drawsSky = true;
    bool isMain = true;

    /// The enabled camera marked main in the newest scene that has one.
    static Ref<Camera> Main();

    /// The cameras that make up the picture, in the order in which they draw.
    static std::vector<Ref<Camera>> Stack();

    /// x and y in pixels from the bottom left; z in metres in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// The same answers for several points at once, for the price of one.
    void WorldToScreenPoints(std::span<Vec3> points) const;

    /// The same with x and y in 0..1.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;

    ViewRay ScreenPointToRay(Vec2 pixel) const;
    ViewRay ViewportPointToRay(Vec2 point) const;

    View view() const;

private:
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    /// Half the width and height of what it sees one metre ahead.
    Vec2 HalfExtent() const;

    Roster<Camera> roster;
};

}  // namespace Engine
