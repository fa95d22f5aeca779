#include "modes/vannoch/player/player_action.h"

#include "art/effects/effects.h"
#include "hub/game_manager.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/carry_controller.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/world/house/player_house.h"
#include "modes/vannoch/world/house/slot_button.h"
#include "modes/vannoch/world/tutorial_manager.h"

namespace Vannoch {
namespace {

/// Carrying takes both hands.
void PutSlapAway() {
    if (EquipProfile().slapEquip == SlapType::None) return;
    EquipProfile().UseChange(SlapType::None);
    Hud().RefreshItemBar();
}

}  // namespace

void PlayerAction::OnTakeZibBitButtonPressed() {
    const auto wild = targetZibBit;
    if (player->isDie) return;
    if (!wild || !wild->IsWild() || !Pool().ZibbitMonsters.Has(wild->type)) return ForgetTarget();
    if (!player->carryController->CanCarryMore()) return Ui().ShowNotEnoughCarrySpace();

    PutSlapAway();
    Raise(EventHolder::ZibBitPickedUpEvent{wild});
    ForgetTarget();
    CarryCopyOf(*wild);
    Art::PlayEffect("spawn", wild->transform().position());
    Pool().DestroyZibbitMonster(wild);
    if (!Profile().PlaceZibBit) ShowWayHome();
}

void PlayerAction::ForgetTarget() {
    if (const auto target = std::exchange(targetZibBit, {})) target->outline->SetEnabled(false);
    Hud().btnTakeZibBit->SetActive(false);
}

void PlayerAction::CarryCopyOf(const ZibBitController& wild) {
    auto& carry = *player->carryController;
    const auto copy =
        Pool().InstantiateZibbitMonster(wild.type, carry.carryParent->position(), carry.carryParent->rotation());
    copy->isBeingCarried = true;
    copy->triggerCollider->SetEnabled(false);
    copy->OffOutlineText();
    copy->PlaySpawnAnimation();
    carry.AddZibBit(copy);
}

void PlayerAction::ShowWayHome() {
    Level().tutorialManager->scrollingArrow->player = transform();
    Level().tutorialManager->ShowTutorialArrow(Level().houseController->arrowTarget);
}

void PlayerAction::OnSellZibbitMonster() {
    Hud().btnSellZibBit->SetActive(false);
    if (!_slotButton || !_slotButton->slot->_zibbitMonster) return;
    Slot& slot = *_slotButton->slot;
    const auto* row = Game().FindZibbit(slot._zibbitMonster->type);
    if (!row) return;

    Profile().ChangeCash(row->SellPrice);
    Art::PlayEffect("coins", slot._zibbitPos->position());
    slot.Sell();
    Log::Info("[Sell] Đã bán {} với giá ${}", row->ZibbitType, row->SellPrice);
}

void PlayerAction::SetSlotButton(Ref<SlotButton> pad) {
    if (!pad) return Log::Error("SlotButton is null");
    _slotButton = pad;
}

void PlayerAction::LeaveEverything() {
    ForgetTarget();
    ClearSlotButton();
    Hud().btnSellZibBit->SetActive(false);
}

}  // namespace Vannoch
