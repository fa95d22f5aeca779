#include "modes/vannoch/hud/ui_manager.h"

#include "modes/shared/hud/panel_spawning.h"
#include "modes/vannoch/hud/ingame_panel.h"
#include "modes/vannoch/hud/money_panel.h"
#include "modes/vannoch/offers/skin_shop.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/progress/collection_panel.h"
#include "modes/vannoch/progress/rebirth_panel.h"
#include "modes/vannoch/progress/upgrade_shop.h"

namespace Vannoch {

Vh_UIManager::Vh_UIManager()
    : rebirthPanel(*this, []() -> auto& { return Pool().rebirthPanel; }),
      shopUpgradePanel(*this, []() -> auto& { return Pool().shopUpgradePanel; }),
      collectionPanel(*this, []() -> auto& { return Pool().collectionPanel; }),
      shopSkinPanel(*this, []() -> auto& { return Pool().shopSkinPanel; }) {}

void Vh_UIManager::OpenWindow(BaseUI& window) {
    Hud().Hide();
    window.Show();
    moneyPanel->SetInfo();
}

void Vh_UIManager::CloseWindow(BaseUI& window) {
    window.Hide();
    Hud().Show();
    moneyPanel->Close();
}

}  // namespace Vannoch
