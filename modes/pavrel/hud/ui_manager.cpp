#include "modes/pavrel/hud/ui_manager.h"

#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/offers/skin_shop.h"
#include "modes/pavrel/pool.h"
#include "modes/pavrel/progress/rebirth_panel.h"
#include "modes/pavrel/progress/upgrade_shop.h"
#include "modes/pavrel/world/word_panel.h"

namespace Pavrel {

UIManager::UIManager()
    : rebirthPanel(*this, []() -> auto& { return GamePool().rebirthPanel; }),
      shopUpgradePanel(*this, []() -> auto& { return GamePool().shopUpgradePanel; }),
      wordPanel(*this, []() -> auto& { return GamePool().wordPanel; }),
      shopSkinPanel(*this, []() -> auto& { return GamePool().shopSkinPanel; }) {}

void UIManager::OpenWindow(BaseUI& window) {
    Hud().Hide();
    window.Show();
    moneyPanel->SetInfo();
}

void UIManager::CloseWindow(BaseUI& window) {
    window.Hide();
    Hud().SetInfo();  // the cash may have changed while it was hidden
    moneyPanel->Close();
    PlaySound(pz67_SoundType::Button);
}

void MonneyPanel::OnWake() {
    Listen(this, [this](const CashEvent& event) {
        monneyText->SetText(CashText(event.Cash));
        PlayTextEffect(*monneyText, Colors::White);
    });
}

std::string MonneyPanel::CashNow() const {
    return CashText(Profile().Cash());
}

}  // namespace Pavrel
