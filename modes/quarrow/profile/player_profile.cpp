#include "modes/quarrow/profile/player_profile.h"

#include <limits>

#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "modes/quarrow/data/enums.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/profile/pref_keys.h"

namespace Quarrow {
namespace {

constexpr int DefaultLevel = 1;
constexpr float OldSaveWithoutGold = 3e9f;
constexpr int Most = std::numeric_limits<int>::max();

/// As close as a float can tell: the difference is below a millionth of the larger, or a few of the smallest floats.
bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void PlayerProfiles::Load() {
    LoadGold(DefaultGold);
    Gem = Saved::Int(PlayerPrefKey::GEM, 0, 0, Most);
    Rank = Saved::Int(PlayerPrefKey::RANK, 1000, 0, Most);
    avaPlayer = Saved::Int(PlayerPrefKey::AVA_PLAYER, 0, 0, Most);
    // The hub holds the flag, and may not have written it yet.
    const auto hub = CommonGameManager::Instance();
    IsRemoveAds = hub ? hub->CommonPlayerProfile.GetRemoveAds() : Saved::Flag(PlayerPrefKey::NO_ADS, true);
}

void PlayerProfiles::LoadGold(float goldBase) {
    Gold = Saved::Float(PlayerPrefKey::GOLD, goldBase, 0, std::numeric_limits<float>::max());
    if (!Approximately(Gold, goldBase)) return;
    // A float equal to the base may be none at all: an older save kept an integer there.
    const int old = Store::GetInt(PlayerPrefKey::GOLD, static_cast<int>(DefaultGold));
    Gold = old > 0 ? static_cast<float>(old) : OldSaveWithoutGold;
}

void PlayerProfiles::ChangeGold(int value) {
    if (value > 0) {
        PlaySound(SoundType::moneyCollect);
        if (const auto hub = CommonGameManager::Instance()) hub->vibrationData.SetVibra(VibrationData::VibraType::all);
    }
    Gold += static_cast<float>(value);
    if (!goldEvent) goldEvent.emplace();
    goldEvent->Gold = Gold;
    Raise(*goldEvent);
}

int LoadCurrentLevel() {
    const int stored = Store::GetInt(PlayerPrefKey::GAME_LEVEL, DefaultLevel);
    if (stored < 1) return DefaultLevel;
    return (stored - 1) % LevelCount() + 1;
}

void SaveCurrentLevel(int level) {
    Store::SetInt(PlayerPrefKey::GAME_LEVEL, level);
    Store::Flush();
}

}  // namespace Quarrow
