#include "modes/vannoch/hud/ui_manager.h"

#include "hub/kit/panel_spawning.h"
#include "modes/vannoch/hud/ingame_panel.h"
#include "modes/vannoch/hud/money_panel.h"
#include "modes/vannoch/offers/skin_shop.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/progress/collection_panel.h"
#include "modes/vannoch/progress/rebirth_panel.h"
#include "modes/vannoch/progress/upgrade_shop.h"

namespace Vannoch {

using CommonExtensions::CheckSpawnPanel;

void Vh_UIManager::CheckSpawnReBirthPanel() {
    CheckSpawnPanel(*this, rebirthPanel, Pool().rebirthPanel, transform());
}

void Vh_UIManager::CheckSpawnShopUpgradePanel() {
    CheckSpawnPanel(*this, shopUpgradePanel, Pool().shopUpgradePanel, transform());
}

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

void Vh_UIManager::CheckSpawnCollectionPanel() {
    CheckSpawnPanel(*this, collectionPanel, Pool().collectionPanel, transform());
}

void Vh_UIManager::CheckSpawnShopSkinPanel() {
    CheckSpawnPanel(*this, shopSkinPanel, Pool().shopSkinPanel, transform());
}

}  // namespace Vannoch
