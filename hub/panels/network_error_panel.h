#pragma once

#include "hub/hub.h"

namespace Common {

/// Says that the device is offline. Its owner shows it once each time the connection goes; a tap puts it away.
class NetworkErrorPanel : public BaseUI {
public:
    /// From the start of its show animation to the end of its hide animation.
    bool IsActive() const { return active; }

    void SetShow() {
        if (!active) Show();
    }
    void SetHide() {
        if (IsVisible()) Hide();
    }
    void OnTap() { Hide(); }

private:
    void OnInAnimationStart() override { active = true; }
    void OnOutAnimationFinish() override { active = false; }

    bool active = false;
};

}  // namespace Common

namespace Ormund {
using Engine::Component;

/// The same for loading screens: a plain object that is switched on and off.
class NetworkErrorPanel2 : public Component {
public:
    bool IsActive() const { return IsActiveAndEnabled(); }
    void SetShow() { object().SetActive(true); }
    void SetHide() { object().SetActive(false); }
    void OnTap() { SetHide(); }
};

}  // namespace Ormund
