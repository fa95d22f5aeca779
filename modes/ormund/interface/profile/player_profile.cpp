#include "modes/ormund/interface/profile/player_profile.h"

#include "engine/platform/log.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/particle_image_controller.h"
#include "modes/ormund/interface/profile/pref_keys.h"

namespace Ormund {
namespace {

namespace Key = PlayerPrefKey;

constexpr int MostCount = std::numeric_limits<int>::max() / 2;
constexpr float BillionsForNothing = 3'000'000'000;  // what an integer gold of 0 or less has always loaded as
constexpr float MostGold = 1e30f;

bool IsZibbit(int number) {
    return number > 0 && EnumFromNumber<ZibbitType>(number).has_value();
}

bool ApproximatelyEqual(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

PlayerProfiles::PlayerProfiles(const Tables& tables, const GameConfig& config)
    : upgradeBaseLevelProfiles(tables),
      zibbitInventory(Key::ZIBBTIT_IN_HOUSE, IsZibbit),
      zibbitCubelandInventory(Key::ZIBBTIT_CUBELAND_IN_HOUSE, IsZibbit),
      zibbitUnlock(Key::ZIBBTIT_UNLOCK, IsZibbit),
      tables(tables),
      config(config) {
    houseProfile.playerProfile = this;
    Load();
    Store::SetInt(Key::SERVER_TYPE, 0);
}

void PlayerProfiles::Load() {
    _GameMode = Saved::Enum(Key::GAME_MODE, GameMode::Normal);
    seasonProfiles.Load();
    houseProfile.Load(config.playerHouseId);
    boosterProfile.Load();
    inventoryProfile.Load(tables);
    outfitProfile.Load();
    miniEventProfile.Load();
    upgradeBaseLevelProfiles.Load();
    LoadGold();
    Gem = Saved::Count(Key::GEM);
    Cup = Saved::Count(Key::CUP);
    Rank = Saved::Int(Key::RANK, 1000, 1, MostCount);
    Level = Saved::Int(Key::LEVEL, 1, 1, MostCount);
    avaPlayer = Saved::Int(Key::AVA_PLAYER, 0, 0, 1);
    latestZibbit = Store::GetInt(Key::LATEST_ZIBBTIT, 0);
    getZibbitRatting = Saved::Int(Key::GET_ZIBBTIT_RATTING, 0, 0, 1);
    IsFirstOpenIOSPlatform = Saved::Flag(Key::FIRST_OPEN_IOS);
    ServerType = static_cast<int>(Saved::Enum(Key::SERVER_TYPE, Ormund::ServerType::Normal));
    IsFirstOpen = Saved::Flag(Key::FIRST_OPEN_NEW);
}

void PlayerProfiles::LoadGold() {
    // A float that is not finite or below 0 gives the nearest valid amount.
    const float stored = Store::GetFloat(Key::GOLD, StartingGold);
    Gold = std::isfinite(stored) ? std::clamp(stored, 0.0f, MostGold) : StartingGold;
    if (!ApproximatelyEqual(Gold, StartingGold)) return;
    // An older save keeps gold as an integer, and one of 0 or less has always loaded as three billion.
    const int whole = Store::GetInt(Key::GOLD, static_cast<int>(StartingGold));
    Gold = whole > 0 ? static_cast<float>(whole) : BillionsForNothing;
}

void PlayerProfiles::Save(bool isQuit) {
    zibbitInventory.Save();
    zibbitCubelandInventory.Save();
    zibbitUnlock.Save();
    seasonProfiles.Save();
    boosterProfile.Save();
    inventoryProfile.Save();
    houseProfile.Save(config.playerHouseId);
    miniEventProfile.Save();
    outfitProfile.Save();
    upgradeBaseLevelProfiles.Save();
    Saved::SetFlag(Key::FIRST_OPEN_IOS, IsFirstOpenIOSPlatform);
    Saved::SetFlag(Key::FIRST_OPEN_NEW, IsFirstOpen);
    Store::SetInt(Key::LEVEL, Level);
    Store::SetFloat(Key::GOLD, Gold);
    Store::SetInt(Key::CUP, Cup);
    Store::SetInt(Key::RANK, Rank);
    Store::SetInt(Key::GEM, Gem);
    Store::SetInt(Key::AVA_PLAYER, avaPlayer);
    Store::SetInt(Key::SERVER_TYPE, ServerType);
    Store::SetInt(Key::LATEST_ZIBBTIT, latestZibbit);
    Store::SetInt(Key::GET_ZIBBTIT_RATTING, getZibbitRatting);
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
    Gold += static_cast<float>(value);
    Raise(GoldEvent{Gold});
}

void PlayerProfiles::SetCup(int cup) {
    Cup = static_cast<int>(std::clamp(static_cast<long long>(Cup) + cup, 0LL, static_cast<long long>(MostCount)));
    ParticleImageController::PlayCup();
    Raise(CupChangeEvent{Cup});
    Raise(AddCupEvent{});
}

float PlayerProfiles::GetRateGold() const {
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

void PlayerProfiles::RemoveZibbitInventoryAtIndex(int value) {
    if (!zibbitInventory.Remove(value)) Log::Warning("Invalid index when trying to remove from zibbitInventory.");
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
