/*
 * Runs a coil's or slap's slot on the HUD: a tap equips an owned item or plays a video towards a
 * locked one. Changes go into the shared profile, and SetInfo draws the slot from there and makes
 * the player match.
 */
#include "modes/shared/item_bar/home_slot.h"

#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Shared {
using namespace Common;

namespace {

/// Seconds left to the other listeners of a reward, before the slot acts on it.
constexpr float SettlingTime = 0.1f;

}  // namespace

void HomeSlot::OnWake() {
    Listen<FinishWatchingAd>(this, &HomeSlot::SetInfo);
    Listen<RefreshSkinShopEvent>(this, &HomeSlot::SetInfo);
    Listen<RefreshUpgradeUIPanelEvent>(this, [this] { After(SettlingTime, [this] { SetInfo(); }); });
}

Task HomeSlot::SetUp() {
    // By the next frame the code that builds the bar has filled in the type and the HUD references
    // that SetInfo reads.
    co_await NextFrame();
    SetInfo();
}

void HomeSlot::SetInfo() {
    slot->Show(item().icon(), title());
    slot->ShowActive(item().IsEquipped());
    UpdatePurchaseState();
    UpdateEquipState();
}

void HomeSlot::UpdatePurchaseState() {
    if (IsOwned(item()) || item().buyType() != BuyType::Video) return slot->HideVideos();
    slot->ShowVideos(item().videosWatched(), item().videosNeeded());
}

void HomeSlot::OnClick() {
    PlayClick();
    if (IsOwned(item())) return OnUsing();
    // A locked item of any other buy type gives only the click.
    if (item().buyType() == BuyType::Video) OnAds();
}

void HomeSlot::OnAds() {
    ShowRewarded("buy_slap_" + item().name(), {this, &HomeSlot::OnVideoWatched});  // for coils too
}

void HomeSlot::OnVideoWatched() {
    if (CountVideoAndAnnounce(item())) {
        item().Unlock();
        // Saved before the delay, so the unlock does not depend on the equipping; the second save
        // is for OnUsing, which for slaps does not save.
        SharedProfile().Save();
        After(SettlingTime, [this] {
            OnUsing();
            SharedProfile().Save();
        });
    }
    AfterVideo();
}

void HomeSlot::AfterVideo() {
    TrackShowReward();
}

void SlapSlot::OnUsing() {
    EquipProfile().slapEquip = item().IsEquipped() ? SlapType::None : type;
    // The slap worn before has to lose its mark too, so all are redrawn.
    for (const auto& slap : object().parent()->FindAllInChildren<SlapSlot>(Inactive::Include)) slap->SetInfo();
}

std::string_view SlapSlot::title() const {
    switch (type) {
        case SlapType::InfinitySlap: return "无尽拍打";
        case SlapType::CosmicSlap: return "宇宙拍打";
        default: return "";
    }
}

}  // namespace Shared
