/*
 * Brings a running race into line with an item that has just been equipped. Claims from the hub
 * arrive through OnClaimed, while the map's pads and the skin shop call ApplyEquipped directly, so
 * what must follow on every road belongs there.
 */
#include "modes/pavrel/offers/reward_handler.h"

#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/hud/progress_ui.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/offers/map_offers.h"
#include "modes/pavrel/player/coil_controller.h"
#include "modes/pavrel/player/player.h"

namespace Pavrel {

// A slap only refreshes the item bar here; PlayerWeapon reloads it on EquipChangeWeaponEvent.
void ApplyEquipped(const SharedItem& item) {
    if (item.rewardType() == RewardType::Coil) {
        if (const auto player = Level().player) player->coilController->ApplyCoilBuffs();
    }
    if (std::holds_alternative<CharacterType>(item.type())) {
        Level().RespawnPlayerOnly(false);
        if (const auto skins = Level().skinMapManager) skins->RemoveSkinIfActive(std::get<CharacterType>(item.type()));
        if (const auto progress = Ui().progressUI) progress->RefreshPlayerAvatar();
    }
    Hud().RefreshItemBar();
}

void pz_RewardHandler::OnClaimed(const SharedItem& item) {
    ApplyEquipped(item);
}

void pz_RewardHandler::OnVideoCounted() {
    Hud().RefreshItemBar();
}

}  // namespace Pavrel
