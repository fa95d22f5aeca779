#include "modes/vannoch/player/player_action.h"

#include "art/effects/effects.h"
#include "hub/game_manager.h"
#include "modes/vannoch/events.h"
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
    if (std::exchange(EquipProfile().slapEquip, SlapType::None) == SlapType::None) return;
    Raise(Common::EquipChangeWeaponEvent{});
    EquipProfile().Save();
    Hud().RefreshItemBar();
}

}  // namespace

void PlayerAction::OnTakeZibBitButtonPressed() {
    if (player->isDie) return;
    const auto target = targetZibBit;
    if (!target || !target->IsWild()) {
        targetZibBit = nullptr;
        Hud().btnTakeZibBit->SetActive(false);
        return;
    }
    auto& carry = *player->carryController;
    if (!carry.CanCarryMore()) return Ui().ShowNotEnoughCarrySpace();
    const auto taken = Pool().InstantiateZibbitMonster(target->type, carry.carryParent->position());
    if (!taken) return;

    PutSlapAway();
    Raise(EventHolder::ZibBitPickedUpEvent{target});
    taken->isBeingCarried = true;
    taken->triggerCollider->SetEnabled(false);
    taken->OffOutlineText();
    taken->PlaySpawnAnimation();
    carry.AddZibBit(*taken);
    Art::PlayEffect("collect", target->transform().position());
    Pool().DestroyZibbitMonster(target);

    if (Profile().PlaceZibBit) return;
    Level().tutorialManager->scrollingArrow->player = transform();
    Level().tutorialManager->ShowTutorialArrow(Level().houseController->arrowTarget);
}

void PlayerAction::OnSellZibbitMonster() {
    if (const auto zibbit = _slotButton ? _slotButton->slot->_zibbitMonster : nullptr) {
        Art::PlayEffect("coins", zibbit->transform().position());
        Profile().ChangeCash(zibbit->data.SellPrice);
        _slotButton->slot->Sell();
    }
    Hud().btnSellZibBit->SetActive(false);
}

// A character that goes back to the pool never leaves the triggers that it stood in.
void PlayerAction::OnDisable() {
    if (const auto target = std::exchange(targetZibBit, nullptr)) target->outline->SetEnabled(false);
    if (const auto pad = std::exchange(_slotButton, nullptr); pad && pad->slot->_zibbitMonster)
        pad->slot->_zibbitMonster->outline->SetEnabled(false);
    if (!Vh_UIManager::Instance()) return;
    Hud().btnTakeZibBit->SetActive(false);
    Hud().btnSellZibBit->SetActive(false);
}

}  // namespace Vannoch
