/*
 * Lets the player open locked slots by standing on a pad and watching rewarded videos. Stepping on
 * it starts the fill, `ProgressRewardAction` asks for the video, and `OnRewardComplete` records it
 * and unlocks the slot once enough have been watched. Each of these steps looks up the target
 * again instead of relying on the one found before.
 */
#include "modes/fendly/world/slot_ads.h"

#include "art/effects/effects.h"
#include "engine/physics/collider.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/world/map_manager.h"
#include "modes/shared/economy/price_text.h"
#include "services/services.h"

namespace Fendly {

Ref<Slot> SlotAds::GetNextLockedSlot() {
    for (const auto& slot : Controller().mapManager->GetPlayerHouse()->allSLot) {
        // Takes the first match in list order and passes over the free ids below 10, which no
        // video has to open.
        if (slot->idSLot >= Slot::FreeSlotCount && !slot->isUnlock) return slot;
    }
    return {};
}

void SlotAds::RefreshTargetSlot() {
    currentTargetSlot = GetNextLockedSlot();
    progressReward->object().SetActive(static_cast<bool>(currentTargetSlot));
    // With no slot left the reward progress is hidden and the sign shows the maxed text.
    if (!currentTargetSlot) return txtAds->SetText(Shared::MaxedText);
    const int watched = Profile().GetAdsSlot(currentTargetSlot->idSLot);
    txtAds->SetText(fmt::format("{}/{}", watched, currentTargetSlot->videoNeeded()));
}

void SlotAds::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    RefreshTargetSlot();
    if (!currentTargetSlot) return Log::Info("Tất cả slot ads từ 10 đến 29 đã unlock.");
    progressReward->StartFill();
}

void SlotAds::OnTriggerExit(Collider& other) {
    // Stepping off ends the fill.
    if (other.HasTag(Tags::Player)) progressReward->SttopFill();
}

void SlotAds::ProgressRewardAction() {
    RefreshTargetSlot();
    if (!currentTargetSlot) return Log::Info("Không còn slot nào cần unlock.");
    ShowRewarded(fmt::format("unlock_slot_{}", currentTargetSlot->idSLot), {this, &SlotAds::OnRewardComplete});
}

void SlotAds::OnRewardComplete() {
    RefreshTargetSlot();
    // The target is looked up afresh after the video, and without a locked slot nothing is
    // recorded.
    if (!currentTargetSlot) return;
    Slot& slot = *currentTargetSlot;
    Profile().SetAdsSlot(slot.idSLot, 1);
    Profile().Save();
    // Compared with the count read back from the profile. A slot that needs 2 videos stays locked
    // at 1, and the progress is saved either way.
    if (Profile().GetAdsSlot(slot.idSLot) >= slot.videoNeeded()) {
        slot.SetUnlock(true);
        Log::Info("Unlock slot {}", slot.idSLot);
        Art::PlayEffect("upgrade", transform().position());
        PlaySound(FendlySoundType::SFX_Upgrade);
    }
    // Shows the new count, or moves on to the next locked slot if this one has just opened.
    RefreshTargetSlot();
    Ui().RestartAdBreak();
}

}  // namespace Fendly
