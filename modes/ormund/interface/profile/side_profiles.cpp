/*
 * Keeps the unlock of floor 2 for each world and the season's state, and moves them between memory
 * and the store when the player's profile says so. The house keys are built from the house id, so
 * Load and Save must get the same id to meet the same entries.
 */
#include "modes/ormund/interface/profile/side_profiles.h"

#include <fmt/ranges.h>

#include "engine/base/text.h"
#include "engine/platform/log.h"
#include "hub/save/saved.h"
#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/profile/player_profile.h"
#include "modes/ormund/interface/profile/pref_keys.h"

namespace Ormund {
namespace {

namespace Key = PlayerPrefKey;

// Upper bound for the season time when it is read: 90 days, or 7,776,000 seconds.
constexpr int MostSeasonSeconds = 90 * 86'400;
constexpr int MostSeasons = 1000;

}  // namespace

void HouseProfile::Load(int houseId) {
    isUnlocked = Saved::Flag(fmt::format(fmt::runtime(Key::HOUSE_FLOOR2), houseId));
    isUnlockCubelandMode = Saved::Flag(fmt::format(fmt::runtime(Key::HOUSE_FLOOR2_CUBELAND), houseId));
}

void HouseProfile::Save(int houseId) const {
    Saved::SetFlag(fmt::format(fmt::runtime(Key::HOUSE_FLOOR2), houseId), isUnlocked);
    Saved::SetFlag(fmt::format(fmt::runtime(Key::HOUSE_FLOOR2_CUBELAND), houseId), isUnlockCubelandMode);
}

bool HouseProfile::IsHouseFloor2Unlocked() const {
    // The comparison is grouped before the conditional, so without a profile the normal world's
    // flag answers.
    return playerProfile && playerProfile->_GameMode == GameMode::Cubeland ? isUnlockCubelandMode : isUnlocked;
}

// The conditional picks the flag itself, not a copy, so the assignment unlocks the floor of the
// current world alone. It lasts beyond the run only once Save is called.
void HouseProfile::SaveHouseFloor2UnlockState() {
    (playerProfile && playerProfile->_GameMode == GameMode::Cubeland ? isUnlockCubelandMode : isUnlocked) = true;
}

void SeasonProfiles::Load() {
    SeasonTime = Saved::Int(Key::SEASON_TIME, 0, 0, MostSeasonSeconds);
    SeasonIndex = Saved::Int(Key::SEASON_INDEX, 0, 0, MostSeasons);
}

void SeasonProfiles::Save() const {
    Store::SetInt(Key::SEASON_TIME, SeasonTime);
    Store::SetInt(Key::SEASON_INDEX, SeasonIndex);
}

}  // namespace Ormund
