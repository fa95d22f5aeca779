/*
 * Sets up the panels of the mode, lets go of the touch controls on request, and checks the
 * connection on each update to show or hide the offline notice.
 */
#include "modes/quarrow/hud/ui_main_manager.h"

#include "engine/platform/application.h"
#include "engine/ui/joystick.h"
#include "hub/flow/ui_manager.h"
#include "hub/kit/camera/touch_field.h"

namespace Quarrow {

Ref<IngamePanel> TheHud() {
    const auto ui = UIMainManager::Instance();
    return ui ? ui->ingamePanel : Ref<IngamePanel>{};
}

void UIMainManager::SetInfo() {
    if (ingamePanel) ingamePanel->SetInfo();
    if (zibbitICollectionPanel) zibbitICollectionPanel->SetInfo();
    if (notEnoughMoneyPanel) notEnoughMoneyPanel->SetInfo();
}

bool UIMainManager::IsAnyPopupActive() const {
    return zibbitICollectionPanel && zibbitICollectionPanel->IsVisible();
}

void UIMainManager::ResetJoystick() {
    if (_TouchField) _TouchField->HandlePointerUp();
    if (joystickMove) joystickMove->Reset();
}

void UIMainManager::OnUpdate() {
    if (!networkErrorPanel) return;
    // The hub's notice goes first; offlineShown then stays as it was.
    if (const auto hub = Common::CommonUIManager::Instance(); hub && hub->networkErrorPanel) return;
    if (Application::IsNetworkReachable()) {
        offlineShown = false;
        networkErrorPanel->SetHide();
    } else if (!std::exchange(offlineShown, true)) {
        networkErrorPanel->SetShow();
    }
}

}  // namespace Quarrow
