/*
 * Redresses the player and refreshes the HUD's bar for the offers on the map and for the shops.
 */
#include "modes/dravik/offers/stands.h"

#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "modes/dravik/events.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/hud/home_slots.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/shared/item_bar/equip_bar.h"

namespace Dravik {

void UniSetOutfit() {
    Controller().RebuildPlayer();
}

void RefreshHomeSlots() {
    Shared::RefreshEquipBar(Hud());
}

void RewardOnMap::AfterVideo() {
    if (item.rewardType() != RewardType::Slap) TrackShowReward();
}

void OutfitOnMap::OnRewardCompleteShip() {
    // Equipping must come before the rebuild, which dresses the player in whatever is worn at that
    // moment; the other way round the old outfit would stay on.
    Shared::UnlockAndEquip(item);
    Raise(OutfitSelect{});
    UniSetOutfit();
}

}  // namespace Dravik
