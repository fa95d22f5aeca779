#include "modes/quarrow/hud/ui_main_manager.h"

namespace Quarrow {

void UIMainManager::SetInfo() {
    if (ingamePanel) ingamePanel->SetInfo();
    if (zibbitICollectionPanel) zibbitICollectionPanel->SetInfo();
    if (notEnoughMoneyPanel) notEnoughMoneyPanel->SetInfo();
}

bool UIMainManager::IsAnyPopupActive() const {
    return zibbitICollectionPanel && zibbitICollectionPanel->IsVisible();
}

}  // namespace Quarrow
