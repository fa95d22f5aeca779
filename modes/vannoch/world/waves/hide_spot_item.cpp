/*
 * Holds a gate shut until enough videos have been watched, or opens it at the start when none are
 * needed. The count is kept in the profile, and `_data` is filled only if the start finds videos
 * still wanted.
 */
#include "modes/vannoch/world/waves/hide_spot_item.h"

#include "art/effects/effects.h"
#include "modes/vannoch/game_manager.h"

namespace Vannoch {

void HideSpotItem::OnStart() {
    const auto* row = Game().rawHidingSpotData.Find(id);
    if (!row) Log::Error("[HideSpot] Missing data for {}", id);
    if (!row || row->BuyType != BuyType::Video || Profile().IsHideSpotUnlocked(id)) return Open();
    _data = *row;
    ShowCount(Profile().GetHideSpotVideoWatchedCount(id), row->VidCount);
}

std::optional<std::string> HideSpotItem::Placement() const {
    return _data ? std::optional(fmt::format("hidespot_{}", id)) : std::nullopt;
}

void HideSpotItem::OnVideoWatched() {
    Profile().IncrementHideSpotVideo(id);
    const int watched = Profile().GetHideSpotVideoWatchedCount(id);
    ShowCount(watched, _data->VidCount);
    // With a `VidCount` of 3, the first two videos only move the counter; the third goes on to
    // unlock.
    if (watched < _data->VidCount) return;

    Profile().UnlockHideSpot(id);
    Art::PlayEffect("confetti", transform().position());
    PlaySound(SoundType::Upgrade);
    Open();
}

void HideSpotItem::Open() {
    shelterSigns->SetActive(true);
    object().SetActive(false);
}

}  // namespace Vannoch
