/*
 * Handles the player stepping on and off a slot's plate. Stepping on pays out the slot's income
 * and registers this plate with the player's action before the sell button is set up; stepping off
 * undoes the registration, the button and the outline.
 */
#include "modes/vannoch/world/house/slot_button.h"

#include "art/effects/effects.h"
#include "modes/shared/hud/flying_coins.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/player/player_action.h"
#include "modes/vannoch/world/house/player_house.h"

namespace Vannoch {

bool SlotButton::IsOwner(Collider& other) const {
    const auto player = PlayerOf(other);
    // Rival slots have no `_house`, so the plate's slot must be one in the player's house.
    return player && player->_houseId == slot->_house->houseID;
}

void SlotButton::OnTriggerEnter(Collider& other) {
    const auto zibbit = slot->_zibbitMonster;
    if (!zibbit || !IsOwner(other)) return;
    zibbit->outline->SetEnabled(true);
    Level().particleImageController->PlayDollaAttraction();
    Art::PlayEffect("coins", transform().position());
    Profile().ChangeCash(slot->income.Collect());
    Level().player->playerAction->SetSlotButton(this);
    Hud().SetupSellButton(zibbit->data.SellPrice);
    PlaySound(SoundType::CollectCoin);
}

void SlotButton::OnTriggerExit(Collider& other) {
    if (!IsOwner(other)) return;
    Hud().btnSellZibBit->SetActive(false);
    Level().player->playerAction->ClearSlotButton();
    // The slot may have been emptied while the player stood here, so the zibbit is looked up
    // again.
    if (slot->_zibbitMonster) slot->_zibbitMonster->outline->SetEnabled(false);
}

}  // namespace Vannoch
