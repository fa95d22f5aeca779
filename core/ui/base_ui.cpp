/*
 * Forwards a screen's showing, hiding and visibility to the `UIPanel` on its object, looked up on
 * first use and then kept.
 */
#include "core/ui/base_ui.h"

#include "core/ui/ui_panel.h"

namespace TessarGame::UI {

UIPanel& BaseUI::UiElement() const {
    if (!uiPanel) uiPanel = object().Find<UIPanel>();
    return *uiPanel;
}

void BaseUI::Show() {
    UiElement().Show(false);
}

void BaseUI::Hide() {
    UiElement().Hide(false);
}

bool BaseUI::IsVisible() const {
    return UiElement().isVisible;
}

}  // namespace TessarGame::UI
