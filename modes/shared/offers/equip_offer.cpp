/*
 * Counts each watched video and, once enough are in, hides the pad before the item is unlocked and
 * equipped.
 */
#include "modes/shared/offers/equip_offer.h"

#include "modes/shared/offers/item_rewards.h"

namespace Shared {

void EquipOffer::OnRewardCompleteShip() {
    UnlockAndEquip(item);
    RefreshSlots();
}

void EquipOffer::OnWatchVideoSuccess() {
    if (CountVideoAndAnnounce(item)) {
        object().SetActive(false);
        OnRewardCompleteShip();
    }
    AfterVideo();
}

}  // namespace Shared
