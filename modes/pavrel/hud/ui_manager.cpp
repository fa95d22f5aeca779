/*
 * Swaps the HUD for a window and back, and pays the bonuses of the ad break. A bonus passes
 * through `unpaid`: Pay adds it there, and PayNow moves the whole sum into the profile, either
 * when the flying notes call back or straight away if there is no effect to play. The counter
 * redraws on CashEvent.
 */
#include "modes/pavrel/hud/ui_manager.h"

#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/offers/skin_shop.h"
#include "modes/pavrel/pool.h"
#include "modes/pavrel/progress/rebirth_panel.h"
#include "modes/pavrel/progress/upgrade_shop.h"
#include "modes/pavrel/world/word_panel.h"
#include "modes/shared/hud/flying_coins.h"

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
    // Its own colour, taken before any pulse has tinted it.
    Listen(this, [this, rest = monneyText->color()](const CashEvent& event) {
        monneyText->SetText(CashText(event.Cash));
        PlayTextEffect(*monneyText, rest);
    });
}

std::vector<int> AdbrekPanel::Bonuses() const {
    std::vector<int> bonuses;
    if (const auto game = pz_GameManager::Instance()) {
        for (const auto& row : game->rawInterData.rawInterDatas) bonuses.push_back(row.CashBonus);
    }
    return bonuses;
}

void AdbrekPanel::Pay(int cash) {
    if (!pz_GameManager::Instance()) return;
    // Added, not assigned: if 100 is still in the air when 150 comes, the first PayNow pays 250
    // and the later one finds 0 and returns.
    unpaid += cash;
    const auto level = Pz_GameController::Instance();
    if (level && level->particleImageController)
        return level->particleImageController->PlayDollaAttraction({this, &AdbrekPanel::PayNow});
    PayNow();
}

void AdbrekPanel::PayNow() {
    if (unpaid == 0 || !pz_GameManager::Instance()) return;
    // The exchange empties `unpaid` as it reads it, so when PayNow has been called early, the
    // notes' own callback pays nothing more.
    Profile().ChangeCash(std::exchange(unpaid, 0));
}

std::string MonneyPanel::CashNow() const {
    return CashText(Profile().Cash());
}

}  // namespace Pavrel
