/*
 * Ties a zibbit to its place in a house and turns its earnings into money. All ways of filling a
 * slot go through `Link`, which joins the two and marks the slot full; only the player's way also
 * writes to the profile. Linking does not start the income, so the player's house calls
 * `StartLoop` after `SetInfo`.
 */
#include "modes/vannoch/world/house/slot.h"

#include "engine/ui/world_text.h"
#include "hub/kit/number_format.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/pool.h"
#include "services/services.h"

namespace Vannoch {

Ref<ZibBitController> Slot::TakeZibbit(ZibbitType type) {
    // Slot 7 gives 6 and keeps the direction of the rows; slot 13 gives 2 and is turned by 180
    // degrees.
    const Quat facing = rows->rotation() * Yaw(IsForwardFacingSlot(_slotID) ? 0 : 180);
    const auto zibbit = Pool().InstantiateZibbitMonster(type, _zibbitPos->position(), facing);
    if (!zibbit) return {};
    zibbit->transform().SetLocalScale(1);
    zibbit->LoadToSlot();
    return zibbit;
}

void Slot::Link(ZibBitController& zibbit, bool showsMoney) {
    _zibbitMonster = zibbit;
    zibbit.originalSlot = this;
    _state = SlotState::Full;
    if (moneyTxt) moneyTxt->object().SetActive(showsMoney);
}

void Slot::SetInfo(ZibBitController& zibbit) {
    Link(zibbit, true);
    Profile().UpdateSlotData(_slotID, zibbit.type);
    Profile().UnlockZibbit(zibbit.type);
    Hud().ChangeTextQuantityZibibt();
    TrackingManager::TrackEvent("catch_zibbit", "type", EnumName(zibbit.type), "rarity",
                                EnumName(zibbit.data.RarityType), "count", "1");
}

void Slot::SetupForAI(ZibBitController& zibbit) {
    Link(zibbit, false);
}

void Slot::OnBotPlaceZibbit(Ref<ZibBitController> zibbit) {
    if (!zibbit) return;
    Link(*zibbit, false);
    zibbit->isBeingCarried = false;
    zibbit->LoadToSlot();
    // The parent comes first, because the pose set next is relative to it.
    zibbit->object().SetParent(_zibbitPos);
    zibbit->transform().SetLocalPose({}, Yaw(180));
}

void Slot::OnUpdate() {
    // The payment reads the zibbit, so income must not advance in an empty slot.
    if (_zibbitMonster) income.Advance(Time::Delta());
}

// The multiplier is rounded down, and never pays less than once.
double Slot::Payment() const {
    // At 10 per second, a multiplier of 2.7 pays 20 and one of 0.5 pays 10.
    const double base = _zibbitMonster->GetMoneyPerSecond();
    return base * std::max(1.0f, std::floor(Profile().CalculateFinalReward()));
}

void Slot::ShowMoney(double money) {
    if (moneyTxt) moneyTxt->SetText(fmt::format("Collect\n <color=green>${}</color>", ToReadableString(money)));
}

void Slot::Sell() {
    Cancel();
    Profile().RemoveSlotData(_slotID);
    // Swapping in null as the zibbit leaves is half of what makes the slot free; `IsFree` also
    // wants the state set below.
    Pool().DestroyZibbitMonster(std::exchange(_zibbitMonster, nullptr));
    _state = SlotState::Empty;
    if (moneyTxt) moneyTxt->object().SetActive(false);
}

}  // namespace Vannoch
