#include "modes/ormund/hud/ui_manager.h"

#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ormund_shop_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"

namespace Ormund {

UIMainManager::UIMainManager() : ormundShopPanel(*this, []() -> auto& { return ObjectPool::Instance().shopPanel; }) {}

void UIMainManager::SetInfo() {
    if (inGamePanel) inGamePanel->SetInfo();
    if (infoPanel) infoPanel->SetInfo();
}

OrmundShopPanel& UIMainManager::CheckSpawnZibbitShop() {
    return ormundShopPanel.Get();
}

void UIMainManager::JoyStick(bool isShow) {
    if (joystickMove) joystickMove->object().SetActive(isShow);
    if (_TouchField) _TouchField->object().SetActive(isShow);
}

bool UIMainManager::IsAnyPopupActive() const {
    const auto& shop = ormundShopPanel.IfMade();
    return shop && shop->IsVisible();
}

}  // namespace Ormund
