/*
 * Fills the hub's panels and keeps the network notice in step with the connection.
 */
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
    if (Application::IsNetworkReachable()) {
        offlineShown = false;
        // Called each frame while online; the notice is raised only in the first frame offline.
        networkErrorPanel->SetHide();
    } else if (!std::exchange(offlineShown, true)) {
        networkErrorPanel->SetShow();
    }
}

}  // namespace Common
