/*
 * Carries one slot from its binding to its sale. SetInfo ties the zibbit to the slot, StandIn puts
 * it in place, StartLoop lets it earn and Sell clears everything again. The income object keeps
 * the clock and comes back here for the size of a payment and for the label. SetInfo must come
 * before StartLoop, since the rate is read from the bound zibbit.
 */
#include "modes/ormund/world/house/slot.h"

#include "hub/kit/number_format.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/shared/rivals/agent_walker.h"

namespace Ormund {

void Slot::SetInfo(ZibbitMonster& zibbitMonster) {
    _zibbitMonster = zibbitMonster;
    zibbitMonster.slot = *this;
    ShowMoneyText(_house && _house->IsPlayerHouse());
    if (_slotButton) _slotButton->OfferAgain();
}

void Slot::StartLoop() {
    // A second start leaves the running rate alone; another zibbit's rate counts after a Cancel.
    if (income.IsEarning()) return Log::Warning("Loop is already running.");
    moneyPerSecond = _zibbitMonster ? _zibbitMonster->GetMoneyPerSecond() : 0;
    income.Start();
    ShowMoney(0);
}

void Slot::Cancel() {
    income.Stop();
}

// At a gold rate of 1.5, a zibbit worth 15 a second pays 22, not 22.5.
double Slot::Payment() const {
    // Truncated as a whole number; the sum waits as a wide number, so a slot that is left alone never wraps round.
    return std::trunc(static_cast<double>(Profile().GetRateGold() * static_cast<float>(moneyPerSecond)));
}

void Slot::ShowMoney(double money) {
    if (moneyTxt) moneyTxt->SetText(fmt::format("Collect\n <color=green>${}</color>", ToReadableString(money, 1)));
}

void Slot::ShowMoneyText(bool shown) {
    if (moneyTxt) moneyTxt->object().SetActive(shown);
}

void Slot::FaceButton(ZibbitMonster& zibbit) const {
    if (_button) Shared::TurnTowards(zibbit.transform(), _button->position());
}

void Slot::StandIn(ZibbitMonster& zibbit) {
    if (const auto houses = Root()._houseManager) zibbit.object().SetParent(houses->zibbitBotParent);
    zibbit.transform().SetLocalScale(1);
    zibbit.transform().SetPosition(_zibbitPos->position());
    FaceButton(zibbit);
    if (zibbit.infoTxt) zibbit.infoTxt->object().SetActive(true);
    _state = SlotState::Full;
}

void Slot::Sell() {
    _state = SlotState::Empty;
    Cancel();
    ShowMoneyText(false);
    // The field is emptied before the zibbit goes back, so code that runs during the return finds
    // no zibbit here.
    if (const auto zibbit = std::exchange(_zibbitMonster, nullptr)) zibbit->ReturnToPool();
}

}  // namespace Ormund
