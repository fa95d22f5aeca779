#pragma once

#include "engine/render/camera.h"
#include "hub/hub.h"

namespace Pavrel {
using Engine::Camera;
using Engine::Component;
using Engine::LayerMask;
using Engine::Ref;
using Engine::Transform;
using Engine::Tween;

/// Keeps the rig's camera behind the target, and pulls it in when a wall comes between them.
class pz_CameraCollider : public Component {
public:
    Ref<Camera> _cam;  // on a child of the rig
    LayerMask _layerMask;
    float dis_min = 1;  // metres
    float dis_max = 10;
    float offer = 0;            // metres added after the clamp; the zooms move it
    float heightOffset = 1.2f;  // metres above the target at which the wall test starts
    bool isCamCut = false;      // while set, the camera is left alone

    void SetTarget(Ref<Transform> target);
    void SetDistancePlayerMax(float value);

    /// A slow zoom that holds until `ZoomOut`, or a quick punch.
    void ZoomIn(bool isHold);
    void ZoomOut();

    /// One frame's step of the camera towards that distance.
    virtual void SetPosition(float wanted);

private:
    void OnLateUpdate() override;
    Tween TweenField(float pz_CameraCollider::* field, float to, float seconds);

    Ref<Transform> _target;
    Tween punch;
    Tween hold;
};

}  // namespace Pavrel
