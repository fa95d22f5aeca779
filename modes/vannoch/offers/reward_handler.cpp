#include "modes/vannoch/offers/reward_handler.h"

#include "modes/vannoch/data/sprite_collection.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/offers/map_offers.h"
#include "modes/vannoch/player/coil_controller.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/world/house/player_house.h"

namespace Vannoch {
namespace {

void ApplyCoilBuffs() {
    if (Level().player) Level().player->coilController->ApplyCoilBuffs();
}

bool IsBooster(RewardType type) {
    return type == RewardType::DoubleCash || type == RewardType::DoubleSpeed;
}

}  // namespace

void ApplyEquipped(const SharedItem& item) {
    if (item.rewardType() == RewardType::Coil) ApplyCoilBuffs();
    if (const auto* skin = std::get_if<CharacterType>(&item.type())) {
        Level().RespawnPlayerOnly(false);
        Level().skinMapManager->RemoveSkinIfActive(*skin);
    }
    Hud().RefreshItemBar();
}

}  // namespace Vannoch

namespace Common {
using namespace Vannoch;

void Vh_RewardHandler::OnVideoCounted() {
    Hud().RefreshItemBar();
}

Vh_RewardHandler::Progress Vh_RewardHandler::CountOwnReward(const AdWatchedSuccessEvent& event) {
    if (!IsBooster(event.RewardType)) return {};
    const auto* booster = event.ItemData.As<VhRawIAPShop>();
    if (!booster) {
        Log::Error("[RewardHandler] ItemData không phải là VhRawIAPShop!");
        return {};
    }
    Profile().IncrementBoosterVideoWatchedCount(booster->IapType);
    const int watched = Profile().GetBoosterVideoWatchedCount(booster->IapType);
    if (watched >= booster->VidCount) Profile().SetUnlockBooster(booster->IapType);
    Profile().Save();
    const auto icon = booster->IapType == IapType::DoubleCash ? ItemBarType::DoubleCash : ItemBarType::DoubleSpeed;
    return {Vh_SpriteCollection::ItemBar(icon), watched, booster->VidCount};
}

void Vh_RewardHandler::ClaimOwnReward(RewardType type) {
    if (!IsBooster(type)) return;
    if (type == RewardType::DoubleCash) {
        Profile().DoubleCash = true;
        Level().houseController->RefreshLayerBonusDisplay();
    } else {
        Profile().DoubleSpeed = true;
        ApplyCoilBuffs();
    }
    Profile().Save();
    Hud().RefreshItemBar();
}

}  // namespace Common
