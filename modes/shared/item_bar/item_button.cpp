/*
 * Turns taps on an item bar's button into changes of the shared equipment profile. An owned item
 * is equipped or taken off; a locked one plays a video, and the video that reaches the needed
 * count unlocks and equips it. Both ways end in ApplyEquipment, which applies the coils, tells the
 * listeners, saves and redraws the row. The mode's class supplies the kind, the boosts and the
 * hooks called on the way.
 */
#include "modes/shared/item_bar/item_button.h"

#include "art/ui/sprites.h"
#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "services/services.h"

namespace Shared {

using namespace Common;

void ItemButton::OnEnable() {
    Listen<FinishWatchingAd>(this, &ItemButton::SetInfo);
}

std::optional<SharedItem> ItemButton::item() const {
    if (kind() == Kind::Coil) return SharedItem(coilType);
    if (kind() == Kind::Slap) return SharedItem(slapType);
    return std::nullopt;
}

bool ItemButton::IsOwned() const {
    switch (kind()) {
        case Kind::Boost: return IsBoostHeld();
        case Kind::DeselectSlap: return true;
        // Only Coil and Slap get here, and item() holds a value for both.
        default: return item()->IsUnlocked() || IsHeldFromStart(*item());
    }
}

std::optional<ItemButton::VideoProgress> ItemButton::videos() const {
    if (kind() == Kind::Boost) return BoostVideos();
    if (const auto shared = item(); shared && shared->buyType() == BuyType::Video) {
        return VideoProgress{shared->videosWatched(), shared->videosNeeded()};
    }
    return std::nullopt;
}

void ItemButton::SetInfo() {
    switch (kind()) {
        case Kind::Boost:
            ShowBoost();
            slot->ShowActive(IsBoostHeld());
            break;
        case Kind::DeselectSlap:
            slot->Show(Art::Icon("close"), "");
            slot->ShowActive(false);
            break;
        default: slot->Show(item()->icon(), ""); slot->ShowActive(item()->IsEquipped());
    }
    const auto progress = videos();
    if (!progress || IsOwned()) return slot->HideVideos();
    slot->ShowVideos(progress->watched, progress->needed);
}

void ItemButton::OnClick() {
    // An ignored tap makes no click sound either.
    if (_isPurchasing) return;
    if (IsOwned()) {
        Equip();
    } else {
        WatchVideo();
    }
    PlayClick();
}

void ItemButton::WatchVideo() {
    // The normal slap needs no video: the first tap unlocks and wears it.
    if (kind() == Kind::Slap && slapType == SlapType::NormalSlap) {
        UnlockAndEquip();
    } else if (videos()) {
        // Videos without a shared item can only be a boost's.
        if (const auto shared = item()) {
            PlayVideo((kind() == Kind::Coil ? "coil_" : "slap_") + shared->name(), {this, &ItemButton::OnItemVideo});
        } else {
            PlayVideo(BoostPlacement(), {this, &ItemButton::OnBoostVideo});
        }
    }
}

void ItemButton::PlayVideo(const std::string& placement, Callback<> onReward) {
    const auto ads = AdManager::Instance();
    if (!ads) return;
    // Set before the call, so that a callback which comes back at once can still clear it; set
    // afterwards, it would stay on and block every later tap.
    _isPurchasing = true;
    ads->ShowRewardedVideo({this,
                            [this, onReward] {
                                _isPurchasing = false;
                                onReward();
                            }},
                           {this, [this] { _isPurchasing = false; }}, placement);
}

void ItemButton::Track(std::string_view event, const std::string& type) const {
    TrackingManager::TrackEvent(event, TrackingParamater::MODE, ModeName(), TrackingParamater::TYPE, type);
}

void ItemButton::ApplyEquipment() {
    ApplyCoils();
    Raise(EquipChangeWeaponEvent{});
    EquipProfile().Save();
    RefreshRow();
}

void ItemButton::ExecuteEquipLogic() {
    auto& equip = EquipProfile();
    if (kind() == Kind::DeselectSlap) equip.slapEquip = SlapType::None;
    if (kind() == Kind::Slap) equip.slapEquip = equip.slapEquip == slapType ? SlapType::None : slapType;
    // The erase doubles as the test. With Speed and Gravity worn, a tap on Speed removes one entry
    // and leaves Gravity; a tap on Fusion removes none, so Fusion is appended.
    if (kind() == Kind::Coil && std::erase(equip.equippedCoils, coilType) == 0) equip.equippedCoils.push_back(coilType);
    ApplyEquipment();
}

void ItemButton::UnlockAndEquip() {
    item()->Unlock();
    // The bar puts no limit on the coils: it does not go through the hub's toggle of three.
    auto& equip = EquipProfile();
    // Assigned, not toggled, so that winning an item can never take it off; the count below keeps
    // a coil from being listed twice.
    if (kind() == Kind::Slap) equip.slapEquip = slapType;
    if (kind() == Kind::Coil && std::ranges::count(equip.equippedCoils, coilType) == 0) {
        equip.equippedCoils.push_back(coilType);
    }
    ApplyEquipment();
}

void ItemButton::OnItemVideo() {
    const SharedItem shared = *item();
    // CountVideo is called once, here, and both raises below reuse its result.
    const FinishWatchingAd progress{shared.rewardType(), shared.row(), shared.icon(), shared.CountVideo(),
                                    shared.videosNeeded()};
    Track(TrackingEvent::WATCH_VIDEO, shared.name());
    OnItemVideoWatched(shared);
    Raise(progress);
    // With three needed, a count of 2 only redraws the row and 3 unlocks.
    if (progress.Watched >= progress.Total) {
        UnlockAndEquip();
        // Raised again because the first came while the item was still locked: listeners that read
        // the profile, as SetInfo does, now find it unlocked.
        Raise(progress);
        OnItemUnlocked(shared);
        Track(TrackingEvent::UNLOCK, shared.name());
    }
    RefreshRow();
}

}  // namespace Shared
