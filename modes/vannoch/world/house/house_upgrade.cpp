/*
 * Sells holders one by one for watched videos. The profile's count of open holders picks the row
 * on offer, and each video adds to that row's own count until it reaches the number needed.
 * Unlocking then raises the holder count, saves, announces the change and comes back to the status
 * check, which offers the next row or hides the pad.
 */
#include "modes/vannoch/world/house/house_upgrade.h"

#include "art/effects/effects.h"
#include "modes/vannoch/events.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/world/house/player_house.h"

namespace Vannoch {

void HouseUpgradeController::CheckCurrentStatus() {
    const auto& rows = Game().rawZibBitHolderData.rawZibBitHolders;
    const int open = Profile().UnlockedHolderCount;
    playerHouseController->UpdateHouseVisuals();
    if (open < std::ssize(rows)) {
        // The count of open holders doubles as the index of the next one: with 3 open, `rows[3]`
        // is the fourth holder.
        _currentTargetHolder = rows[open];
        UpdateUI();
    } else {
        _currentTargetHolder.reset();
        object().SetActive(false);
    }
}

void HouseUpgradeController::UpdateUI() {
    ShowCount(Profile().GetHolderVideoCount(_currentTargetHolder->id), _currentTargetHolder->videoNeeded);
}

std::optional<std::string> HouseUpgradeController::Placement() const {
    if (!_currentTargetHolder) return std::nullopt;
    return fmt::format("unlock_holder_{}", _currentTargetHolder->id);
}

void HouseUpgradeController::OnVideoWatched() {
    Profile().IncrementHolderVideo(_currentTargetHolder->id);
    UpdateUI();
    if (Profile().GetHolderVideoCount(_currentTargetHolder->id) >= _currentTargetHolder->videoNeeded)
        UnlockNextHolder();
}

void HouseUpgradeController::UnlockNextHolder() {
    auto& profile = Profile();
    // Divides the count from before the increment. At ten holders to a floor, 9 open gives floor
    // 1, and 10 open gives floor 2 for the eleventh holder.
    const int floor = profile.UnlockedHolderCount++ / PlayerProfile::HoldersPerFloor + 1;
    profile.UnlockedFloorLevel = std::max(profile.UnlockedFloorLevel, floor);
    profile.Save();
    PlaySound(SoundType::ReBirth);
    Art::PlayEffect("upgrade", transform().position());
    Raise(EventHolder::HolderUnlockedEvent{profile.UnlockedHolderCount});
    progressReward->StopAndEmpty();
    CheckCurrentStatus();
}

}  // namespace Vannoch
