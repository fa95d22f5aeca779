/*
 * Holds the mode's save in memory between one read and explicit writes. Construction loads every
 * part from the store, play then changes the fields, and nothing of them reaches the store again
 * until Save collects all parts and flushes. Gold and cup changes pass through here so that their
 * effects and events follow the new totals. Zibbits go into one of two lists chosen by the current
 * world, and only the normal world's list feeds the collection.
 */
#include "modes/ormund/interface/profile/player_profile.h"

#include "engine/platform/log.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/profile/pref_keys.h"
#include "modes/shared/hud/particle_image_controller.h"

namespace Ormund {
namespace {

namespace Key = PlayerPrefKey;

}  // namespace

PlayerProfiles::PlayerProfiles(const Tables& tables, const GameConfig& config)
    : HouseModeProfiles(tables),
      zibbitCubelandInventory(Key::ZIBBTIT_CUBELAND_IN_HOUSE, IsZibbit),
      tables(tables),
      config(config) {
    // The house profile asks this object for the current world. The pointer stays valid because
    // the profile cannot be copied and owns the house profile.
    houseProfile.playerProfile = this;
    Load();
    Store::SetInt(Key::SERVER_TYPE, 0);
}

void PlayerProfiles::Load() {
    _GameMode = Saved::Enum(Key::GAME_MODE, GameMode::Normal);
    seasonProfiles.Load();
    LoadSideProfiles(tables, config.playerHouseId);
    LoadShared();
    IsFirstOpen = Saved::Flag(Key::FIRST_OPEN_NEW);
}

void PlayerProfiles::Save(bool isQuit) {
    SaveShared();
    zibbitCubelandInventory.Save();
    seasonProfiles.Save();
    SaveSideProfiles(config.playerHouseId);
    Saved::SetFlag(Key::FIRST_OPEN_NEW, IsFirstOpen);
    // The reset has to come before the key is written, so that the next Load starts in the normal
    // world. A save without quitting keeps the second world.
    if (isQuit) _GameMode = GameMode::Normal;
    Saved::SetEnum(Key::GAME_MODE, _GameMode);
    Store::Flush();
}

void PlayerProfiles::ChangeGold(int value) {
    if (value > 0) {
        if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::moneyCollect);
        ParticleImageController::PlayGold();
        if (const auto hub = CommonGameManager::Instance()) hub->vibrationData.SetVibra(VibrationData::VibraType::all);
    }
    // The sum is not clamped here, so a caller that spends has to compare the price with the total
    // first, as HouseUpgrade::Buy does.
    Gold += static_cast<float>(value);
    Raise(GoldEvent{Gold});
}

void PlayerProfiles::SetCup(int cup) {
    // The argument is a change, not a new total. The sum is made in 64 bits so that it cannot
    // overflow before the clamp: 5 cups and a change of -8 give 0.
    Cup = static_cast<int>(std::clamp(static_cast<long long>(Cup) + cup, 0LL, static_cast<long long>(MostCount)));
    ParticleImageController::PlayCup();
    Raise(CupChangeEvent{Cup});
    Raise(AddCupEvent{});
}

float PlayerProfiles::GetRateGold() const {
    // The bonuses are fractions added to a base of 1, and the booster multiplies the whole: a
    // booster of 2 with 0.1, 0.2 and 0.12 gives 2 * 1.42 = 2.84.
    return boosterProfile.goldRateBooster *
           (inventoryProfile.goldPercentBonusVehicle + inventoryProfile.goldPercentBonusPet +
            upgradeBaseLevelProfiles.profit + 1);
}

ZibbitType PlayerProfiles::LatestZibbit() const {
    return IsZibbit(latestZibbit) ? static_cast<ZibbitType>(latestZibbit) : ZibbitType::None;
}

void PlayerProfiles::AddZibbitToInventoryAtIndex(ZibbitType type) {
    if (_GameMode == GameMode::Cubeland) return AddZibbitCubelandInventory(type);
    AddZibbitInventory(type);
}

void PlayerProfiles::AddZibbitInventory(ZibbitType type) {
    const int number = static_cast<int>(type);
    if (!IsZibbit(number)) return Log::Warning("Not a zibbit: {}", number);
    zibbitInventory.Add(number);
    // A repeated kind still joins the house list above, but leaves the latest kind alone and calls
    // nobody. The latest kind is set before the callback, so a listener already sees it.
    if (zibbitUnlock.AddIfNew(number)) {
        latestZibbit = number;
        onCollectionChanged();
    }
}

void PlayerProfiles::AddZibbitCubelandInventory(ZibbitType type) {
    const int number = static_cast<int>(type);
    if (!IsZibbit(number)) return Log::Warning("Not a zibbit: {}", number);
    zibbitCubelandInventory.Add(number);
}

void PlayerProfiles::RemoveZibbitCubelandInventoryAtIndex(int value) {
    if (!zibbitCubelandInventory.Remove(value)) {
        Log::Warning("Invalid index when trying to remove from zibbitInventory.");
    }
}

void PlayerProfiles::SetGameMode() {
    _GameMode = _GameMode == GameMode::Normal ? GameMode::Cubeland : GameMode::Normal;
}

}  // namespace Ormund
