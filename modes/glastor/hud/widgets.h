#pragma once

#include <functional>

#include "engine/ui/pointer.h"
#include "modes/glastor/glastor.h"

namespace Glastor {

/// Turns a preview by sideways drags: each frame's move of the finger, in pixels, as a turn about the up axis. A
/// move under 10 pixels in a frame turns nothing, so only a brisk drag turns.
class ClickMouseDirection : public Component, public IPointerListener {
public:
    static constexpr float DeadZone = 10;  // pixels a frame

    Vec2 startPos{};
    bool isDragging = false;
    std::function<void(Vec3)> OnRotate;
    std::function<void()> OnStart, OnEnd;
    Vec3 Euler{};  // the last step

    /// One frame of a drag, from where the finger was to where it is.
    void Step(Vec2 pointer);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;
    void OnDisable() override;

    int fingerId = -1;
};

/// "Coming soon" over a feature that is not there yet.
class CommingSoon : public BaseUI {
public:
    void SetInfo() override { Show(); }
    void Close() { Hide(); }
};

/// A switch's picture: `off` shows exactly while it is off.
class OnOffButton : public Component {
public:
    Ref<Object> off;

    void SetOnOff(bool isOn);
};

}  // namespace Glastor
