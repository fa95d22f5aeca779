#pragma once

#include "core/ui/base_ui.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/animated_element.h"

namespace TessarGame::UI {

using UIElement = AnimatedElement;

/// The animated element of a screen. While it is visible it may borrow a dimmed background from its manager.
class UIPanel : public UIElement {
public:
    Ref<IUiManager> UIManager;  // unless set, the nearest one at or above it when it wakes
    bool useBackground = true;
    bool newColorBackground = false;  // tints the background with `backgroundColor`
    Color backgroundColor = Colors::Black;
    bool startHidden = false;
    bool animateAtStart = false;  // starts hidden, then shows itself

    using UIElement::Hide;
    void Show(bool instantAction) override;
    void Hide(bool instantAction, bool shouldDisable) override;

    /// The background that it holds just now.
    Ref<UIBackground> background() const { return bg; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void TakeBackground(bool instantAction);
    void ReturnBackground(bool instantAction);
    bool CheckManager() const;

    Ref<UIBackground> bg;
};

/// Makes `root` a screen of class `T`: a canvas with that sorting order, a `UIPanel` and the screen itself.
/// The background lies at the order below, so leave a gap between panels.
template <std::derived_from<BaseUI> T>
T& AddPanel(Object& root, int sortingOrder) {
    root.Add<Canvas>(sortingOrder);
    root.Add<UIPanel>();
    return root.Add<T>();
}

}  // namespace TessarGame::UI
