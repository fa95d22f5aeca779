#include "modes/ormund/hud/ingame_panel.h"

#include "hub/kit/number_format.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "services/services.h"

namespace Ormund {

namespace {

std::string GoldText(float gold) {
    return "$" + ToReadableString(gold, 1);
}

pThirdPersonAction* PlayerAction() {
    const auto root = GameController::Instance();
    const auto player = root ? root->_pThirdPersonController : nullptr;
    return player ? player->_pThirdPersonAction.Get() : nullptr;
}

}  // namespace

void InGamePanel::OnWake() {
    Listen<GoldEvent>(this, &InGamePanel::OnGold);
    Listen<CupChangeEvent>(this, &InGamePanel::OnCup);
}

void InGamePanel::SetInfo() {
    Show();
    if (const PlayerProfiles* profile = Manager().PlayerProfile()) {
        goldTxt->SetText(GoldText(profile->Gold));
        cupTxt->SetText(std::to_string(profile->Cup));
    }
    for (const auto& button : {buyZibbitBtn, sellZibbitBtn, stealZibbitBtn}) button->SetActive(false);
}

void InGamePanel::OnGold(const GoldEvent& event) {
    goldTxt->SetText(GoldText(event.Gold));
}

void InGamePanel::OnCup(const CupChangeEvent& event) {
    cupTxt->SetText(std::to_string(event.Cup));
}

void InGamePanel::SetActiveBuyZibbitButton(bool isActive) {
    buyZibbitBtn->SetActive(isActive);
}

void InGamePanel::SetupSellButton(int sellPrice) {
    sellZibbitBtn->SetActive(true);
    sellPriceTxt->SetText("$" + ToReadableString(sellPrice, 1));
}

void InGamePanel::HideSellButton() {
    sellZibbitBtn->SetActive(false);
}

void InGamePanel::SetActiveStealButton(bool isActive) {
    stealZibbitBtn->SetActive(isActive);
}

void InGamePanel::SetActiveHouseBackButton(bool isActive) {
    if (houseBackBtn->IsActive() != isActive) houseBackBtn->SetActive(isActive);
}

void InGamePanel::OnBuyClick() {
    if (auto* action = PlayerAction()) action->OnBuyZibbitMonster();
}

void InGamePanel::OnSellClick() {
    if (auto* action = PlayerAction()) action->OnSellZibbitMonster();
}

void InGamePanel::OnStealClick() {
    if (auto* action = PlayerAction()) action->OnStealZibbitMonster();
}

void InGamePanel::OnJumpClick() {
    if (const auto player = Root()._pThirdPersonController) player->OnJump();
}

void InGamePanel::OnAttackClick() {
    if (auto* action = PlayerAction()) action->SetAttack();
}

void InGamePanel::OnHouseBackClick() {
    Root().Run(Root().HouseBack());
}

void InGamePanel::OnHomeClick() {
    if (const auto ads = AdManager::Instance()) ads->UpdatePositionBanner(BannerPosition::TopCenter);
    Manager().SaveProfile();
}

}  // namespace Ormund
