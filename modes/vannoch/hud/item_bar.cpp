#include "modes/vannoch/hud/item_bar.h"

#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/vannoch/data/sprite_collection.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/coil_controller.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/world/house/player_house.h"
#include "services/services.h"

namespace Vannoch {
namespace {

void TrackItem(std::string_view event, const SharedItem& item) {
    TrackingManager::TrackEvent(event, TrackingParamater::MODE, CurrentModeName(), TrackingParamater::TYPE,
                                item.name());
}

void ApplyEquipment() {
    Level().player->coilController->ApplyCoilBuffs();
    Raise(EquipChangeWeaponEvent{});
    EquipProfile().Save();
    Hud().RefreshItemBar();
}

}  // namespace

void Vh_ItemBar::OnEnable() {
    Listen<FinishWatchingAd>(this, &Vh_ItemBar::SetInfo);
}

std::optional<SharedItem> Vh_ItemBar::item() const {
    if (role == ItemRole::Coil) return SharedItem(coilType);
    if (role == ItemRole::Slap) return SharedItem(slapType);
    return std::nullopt;
}

IapType Vh_ItemBar::booster() const {
    if (role == ItemRole::X2Cash) return IapType::DoubleCash;
    return role == ItemRole::X2Speed ? IapType::DoubleSpeed : IapType::None;
}

bool Vh_ItemBar::IsOwned() const {
    if (role == ItemRole::X2Cash) return Profile().DoubleCash;
    if (role == ItemRole::X2Speed) return Profile().DoubleSpeed;
    return item() ? item()->IsUnlocked() : role == ItemRole::DeselectSlap;
}

std::optional<Vh_ItemBar::VideoProgress> Vh_ItemBar::videos() const {
    if (const auto shared = item(); shared && shared->buyType() == BuyType::Video) {
        return VideoProgress{shared->videosWatched(), shared->videosNeeded()};
    }
    if (const auto* row = Game().rawIAPShopData.Find(booster()); row && row->BuyType == BuyType::Video) {
        return VideoProgress{Profile().GetBoosterVideoWatchedCount(booster()), row->VidCount};
    }
    return std::nullopt;
}

void Vh_ItemBar::SetInfo() {
    switch (role) {
        case ItemRole::X2Cash: slot->Show(Vh_SpriteCollection::ItemBar(ItemBarType::DoubleCash), "X2 Cash"); break;
        case ItemRole::X2Speed: slot->Show(Vh_SpriteCollection::ItemBar(ItemBarType::DoubleSpeed), "X2 Speed"); break;
        case ItemRole::X2Carry: slot->Show({}, "X2 Carry"); break;
        default: slot->Show(item() ? item()->icon() : Sprite{}, "");
    }
    slot->ShowActive(item() ? item()->IsEquipped() : booster() != IapType::None && IsOwned());

    const auto progress = videos();
    if (!progress || IsOwned()) return slot->HideVideos();
    slot->ShowVideos(progress->watched, progress->needed);
}

// A video covers the screen, so no second tap can reach the bar while one plays.
void Vh_ItemBar::OnClick() {
    if (IsOwned()) {
        ExecuteEquipLogic();
    } else if (role == ItemRole::Slap && slapType == SlapType::NormalSlap) {
        UnlockAndEquip();
    } else if (videos() && item()) {
        ShowRewarded((role == ItemRole::Coil ? "coil_" : "slap_") + item()->name(), {this, &Vh_ItemBar::OnItemVideo});
    } else if (videos()) {
        ShowRewarded(fmt::format("booster_{}", booster()), {this, &Vh_ItemBar::OnBoosterVideo});
    }
    PlaySound(SoundType::buttonClick);
}

void Vh_ItemBar::ExecuteEquipLogic() {
    auto& equip = EquipProfile();
    if (role == ItemRole::DeselectSlap) equip.slapEquip = SlapType::None;
    if (role == ItemRole::Slap) equip.slapEquip = equip.slapEquip == slapType ? SlapType::None : slapType;
    if (role == ItemRole::Coil && std::erase(equip.equippedCoils, coilType) == 0)
        equip.equippedCoils.push_back(coilType);
    ApplyEquipment();
}

void Vh_ItemBar::UnlockAndEquip() {
    item()->Unlock();
    if (item()->IsEquipped()) return ApplyEquipment();
    ExecuteEquipLogic();
}

void Vh_ItemBar::OnItemVideo() {
    const SharedItem shared = *item();
    const FinishWatchingAd progress{shared.rewardType(), shared.row(), shared.icon(), shared.CountVideo(),
                                    shared.videosNeeded()};
    TrackItem(TrackingEvent::WATCH_VIDEO, shared);
    TrackShowReward();
    Raise(progress);
    if (progress.Watched < progress.Total) return;

    UnlockAndEquip();
    Raise(progress);
    TrackItem(TrackingEvent::UNLOCK, shared);
}

void Vh_ItemBar::OnBoosterVideo() {
    auto& profile = Profile();
    profile.IncrementBoosterVideoWatchedCount(booster());
    TrackShowReward();
    if (videos()->watched >= videos()->needed) {
        profile.SetUnlockBooster(booster());
        (role == ItemRole::X2Cash ? profile.DoubleCash : profile.DoubleSpeed) = true;
        profile.Save();
        Level().houseController->RefreshLayerBonusDisplay();
        Level().player->coilController->ApplyCoilBuffs();
    }
    Hud().RefreshItemBar();
}

}  // namespace Vannoch
