#include "hub/flow/ui_manager.h"

#include "engine/platform/application.h"
#include "hub/panels/choose_character_panel.h"
#include "hub/panels/select_mode_panel.h"

namespace Common {

void CommonUIManager::FillPanels() {
    slectModePanel->SetInfo();
    chooseCharacterPanel->SetInfo();
}

void CommonUIManager::OnUpdate() {
    Application::IsNetworkReachable() ? networkErrorPanel->SetHide() : networkErrorPanel->SetShow();
}

}  // namespace Common
