/*
 * Puts items from the avenue's stands onto the player. An outfit goes through UniSetOutfit, which
 * reads the worn skin from the skin profile, while other equipment goes through the HUD's bar.
 */
#include "modes/kelvora/offers/stands.h"

#include "engine/render/particle_system.h"
#include "hub/game_manager.h"
#include "modes/kelvora/events.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/hud/home_slots.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/player/player_controller.h"
#include "modes/shared/item_bar/equip_bar.h"

namespace Kelvora {

void UniSetOutfit() {
    auto& player = *Level()._pThirdPersonController;
    player.Wear(SkinProfile().skinEquip);
    player.EffectSpawn->Play();
    Level().SyncEquipAfterSpawn();
}

void RefreshHomeSlots() {
    Shared::RefreshEquipBar(Hud());
}

void RewardOnMap::OnWake() {
    EquipOffer::OnWake();
    Listen<SLotHomeEquip>(this, &RewardOnMap::SetInfo);
    Listen<WatchedAdsEvent>(this, &RewardOnMap::SetInfo);
}

void OutfitOnMap::OnRewardCompleteShip() {
    // The choice is stored before UniSetOutfit, which takes the outfit from the same profile. The
    // item must hold a CharacterType.
    SkinProfile().SetChoosedSkin(std::get<CharacterType>(item.type()));
    Raise(OutfitSelect{});
    UniSetOutfit();
}

}  // namespace Kelvora
