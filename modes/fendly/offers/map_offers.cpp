/*
 * Handles the offers that stand on the plaza: what a watched video does, which skins may appear,
 * and what a claim changes. Skins and slaps share one course, and OnUnlock is the step where a
 * skin adds its own work.
 */
#include "modes/fendly/offers/map_offers.h"

#include "hub/analytics.h"
#include "hub/events.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"

namespace Fendly {

void fyRewardOnMap::OnWatchVideoSuccess() {
    Ui().RestartAdBreak();
    // The ad break has restarted by now, so videos that do not yet unlock the item count for it
    // too.
    if (!Shared::CountVideoAndAnnounce(item)) return;
    Shared::UnlockAndEquip(item);
    // Runs after the item is equipped, so an override can rely on that.
    OnUnlock();
    Shared::TrackItem(TrackingEvent::WATCH_VIDEO, item);
    TrackShowReward();
    Raise(ItemUnlockedSuccessEvent{item.rewardType(), item.row(), item.icon()});
}

std::string fySkinRewardOnMap::Placement() const {
    return fmt::format("skin_map_{}mode{}", item.name(), MiniGameID::Fendly);
}

void fySkinRewardOnMap::OnUnlock() {
    Controller().Run(Controller().UniSetOutfit());
}

std::vector<CharacterType> fySkinMapManager::Candidates() const {
    std::vector<CharacterType> skins;
    for (const auto& row : Tables().fyRawOutFitSpawns) {
        if (row.ShouldSpawn) skins.push_back(row.characterType);
    }
    return skins;
}

Ref<Shared::MapOffer> fySkinMapManager::TakeOffer(CharacterType type, Vec3 position, Quat rotation) {
    return Pools().CharacterSpawns.Take(type, position, rotation, Controller().SkinRewardHolder);
}

void fyRewardHandler::OnClaimed(const SharedItem& item) {
    // get_if gives null for an item that is not a skin, and such a claim needs nothing here.
    if (const auto* skin = std::get_if<CharacterType>(&item.type())) {
        Controller().skinMapManager->RemoveSkinIfActive(*skin);
        Controller().Run(Controller().UniSetOutfit());
    }
}

}  // namespace Fendly
