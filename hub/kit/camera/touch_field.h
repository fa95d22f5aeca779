#pragma once

#include "engine/ui/pointer.h"
#include "hub/hub.h"

namespace Pavrel {
using Engine::Component;
using Engine::IPointerListener;
using Engine::PointerEvent;
using Engine::Vec2;

/// An unseen area that turns one finger's drag, begun on the right half of the screen, into a look delta.
class TouchField : public Component, public IPointerListener {
public:
    bool Pressed = false;
    Vec2 TouchDist{};  // pixels since the last frame; a drag upwards is negative

    void HandlePointerUp();

private:
    void OnUpdate() override;
    void OnDisable() override { HandlePointerUp(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Vec2 PointerOld{};
    int fingerId = -1;
};

}  // namespace Pavrel
