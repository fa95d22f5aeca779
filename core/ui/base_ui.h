#pragma once

#include "core/namespaces.h"

namespace TessarGame::UI {

class UIPanel;

/// The base of every screen. It shares its object with a `UIPanel`, which it finds by itself: see `AddPanel`.
class BaseUI : public Component {
public:
    UIPanel& UiElement() const;

    /// Animated. `Show` does not activate an inactive object; `UiElement().ShowUiElement()` does.
    void Show();
    void Hide();
    void CloseUIElement() { Hide(); }
    bool IsVisible() const;

    /// Fills the screen with its data.
    virtual void SetInfo() {}

    virtual void OnInAnimationStart() {}
    virtual void OnInAnimationFinish() {}
    virtual void OnOutAnimationStart() {}
    virtual void OnOutAnimationFinish() {}

private:
    mutable Ref<UIPanel> uiPanel;
};

}  // namespace TessarGame::UI
