/*
 * Pays out the items offered on a course and brings the running game into line with the shared
 * profile. A finished pad and a claim in the hub's panel both end in ApplyItemChange, which reads
 * the equipment back from the profile, so the profile must be changed first.
 */
#include "modes/quarrow/offers/map_offers.h"

#include "engine/platform/store.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/quarrow/camera/camera_controller.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/quarrow/player/player_controller.h"

namespace Quarrow {

bool RewardOnMap::IsTaken() const {
    return Shared::IsOwned(item) || item.buyType() != BuyType::Video;
}

std::string RewardOnMap::Placement() const {
    const auto& type = item.type();
    if (std::holds_alternative<CoilType>(type)) return "coil_" + item.name();
    if (std::holds_alternative<SlapType>(type)) return "slap_" + item.name();
    return "skin_map_" + item.name();
}

void RewardOnMap::OnWatchVideoSuccess() {
    // While more videos are needed, the pad stays and only refreshes what it shows.
    if (!Shared::CountVideoAndAnnounce(item)) return SetInfo();
    Shared::UnlockAndEquip(item);
    Store::Flush();
    object().SetActive(false);
    ApplyItemChange(item);
}

void RewardHandler::OnClaimed(const SharedItem& item) {
    ApplyItemChange(item);
}

void ApplyItemChange(const SharedItem& item) {
    const auto controller = GameController::Instance();
    if (!controller) return;
    if (item.rewardType() == RewardType::Skin) {
        // A skin is put on through a respawn; other items just tell the living player, if there is
        // one.
        controller->RespawnPlayer(false);
        Raise(RefreshSkinShopEvent{});
    } else if (controller->Player) {
        controller->Player->OnEquipmentChanged();
    }
    if (const auto ui = UIMainManager::Instance(); ui && ui->ingamePanel) {
        ui->ingamePanel->UpdateAttackButtons(EquipProfile().slapEquip);
        ui->ingamePanel->UpdateCrossAimActive(EquipProfile().slapEquip == SlapType::Hook);
        ui->ingamePanel->RefreshItemBar();
    }
}

}  // namespace Quarrow
