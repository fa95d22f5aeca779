#include "modes/lunvik/interface/profile/player_profile.h"

#include <cmath>

#include "engine/platform/log.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/particle_image_controller.h"
#include "modes/lunvik/interface/profile/pref_keys.h"

namespace Lunvik {
namespace {

namespace Key = PlayerPrefKey;

constexpr int MostCount = std::numeric_limits<int>::max() / 2;
constexpr float BillionsForNothing = 3'000'000'000;  // what an integer gold of 0 or less has always loaded as
constexpr float MostGold = 1e30f;

bool IsZibbit(int number) {
    return number > 0 && EnumFromNumber<ZibbitType>(number).has_value();
}

bool IsLvZibbit(int number) {
    return number >= 0 && number < LVZibbitCount;
}

bool ApproximatelyEqual(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

int Saturated(long long value, long long least = 0) {
    return static_cast<int>(std::clamp(value, least, static_cast<long long>(MostCount)));
}

}  // namespace

PlayerProfiles::PlayerProfiles(const Tables& tables, const GameConfig& config)
    : upgradeBaseLevelProfiles(tables),
      zibbitInventory(Key::ZIBBTIT_IN_HOUSE, IsZibbit),
      zibbitUnlock(Key::ZIBBTIT_UNLOCK, IsZibbit),
      tables(tables),
      config(config) {
    Load();
}

void PlayerProfiles::Load() {
    houseProfile.Load(config.playerHouseId);
    boosterProfile.Load();
    inventoryProfile.Load(tables);
    miniEventProfile.Load();
    outfitProfile.Load();
    upgradeBaseLevelProfiles.Load();
    LoadGold();
    snow = Saved::Count(Key::SNOW);
    Gem = Saved::Count(Key::GEM);
    strength = Saved::Int(Key::STRENGTH, 0, 0, tables.rawUpgradeStrengthData.TopLevel());
    Cup = Saved::Count(Key::CUP);
    Rank = Saved::Int(Key::RANK, 1000, 1, MostCount);
    Level = Saved::Int(Key::LEVEL, 1, 1, MostCount);
    avaPlayer = Saved::Int(Key::AVA_PLAYER, 0, 0, 1);
    latestZibbit = Store::GetInt(Key::LATEST_ZIBBTIT, 0);
    getZibbitRatting = Saved::Int(Key::GET_ZIBBTIT_RATTING, 0, 0, 1);
    IsFirstOpenIOSPlatform = Saved::Flag(Key::FIRST_OPEN_IOS);
    ServerType = static_cast<int>(Saved::Enum(Key::SERVER_TYPE, Ormund::ServerType::Normal));
    CharacterUsing = Saved::Enum(Key::CHARACTER_USING, CharacterType::Default);

    // The index: each zibbit of this mode once, in order of arrival.
    LvZibbitUnlock.clear();
    for (const int type : PlayerPrefsExtension::GetListInt(Key::LV_ZIBBIT_UNLOCK).value_or(std::vector<int>{})) {
        if (IsLvZibbit(type) && !IsLvZibbitUnlocked(type)) LvZibbitUnlock.push_back(type);
    }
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

void PlayerProfiles::Save() {
    zibbitInventory.Save();
    zibbitUnlock.Save();
    boosterProfile.Save();
    inventoryProfile.Save();
    houseProfile.Save(config.playerHouseId);
    miniEventProfile.Save();
    outfitProfile.Save();
    upgradeBaseLevelProfiles.Save();
    lVHouseProfile.Save();
    Saved::SetFlag(Key::FIRST_OPEN_IOS, IsFirstOpenIOSPlatform);
    Store::SetInt(Key::LEVEL, Level);
    Store::SetFloat(Key::GOLD, Gold);
    Store::SetInt(Key::STRENGTH, strength);
    Store::SetInt(Key::CUP, Cup);
    Store::SetInt(Key::RANK, Rank);
    Store::SetInt(Key::GEM, Gem);
    Store::SetInt(Key::AVA_PLAYER, avaPlayer);
    Store::SetInt(Key::SERVER_TYPE, ServerType);
    Store::SetInt(Key::LATEST_ZIBBTIT, latestZibbit);
    Store::SetInt(Key::GET_ZIBBTIT_RATTING, getZibbitRatting);
    Store::SetInt(Key::SNOW, snow);
    Saved::SetEnum(Key::CHARACTER_USING, CharacterUsing);
    SaveLvZibbitUnlock();
    Store::Flush();
}

void PlayerProfiles::ChangeGold(int value) {
    if (value > 0) {
        if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::moneyCollect);
        ParticleImageController::PlayGold();
    }
    Gold = std::clamp(Gold + static_cast<float>(value), -MostGold, MostGold);
    goldEvent.Gold = Gold;
    Raise(goldEvent);
}

void PlayerProfiles::AddSnow(int value) {
    if (value > 0) ParticleImageController::PlaySnow();
    snow = Saturated(static_cast<long long>(snow) + value);
    Raise(SnowEvent{snow});
}

void PlayerProfiles::SetCup(int cup) {
    Cup = Saturated(static_cast<long long>(Cup) + cup);
    ParticleImageController::PlayCup();
    InitCupEvent();
    Raise(addCupEvent);
}

void PlayerProfiles::InitCupEvent() {
    cupChangeEvent.Cup = Cup;
    Raise(cupChangeEvent);
}

bool PlayerProfiles::UpgradeStrength() {
    if (IsTopStrength()) return false;
    ++strength;
    Store::SetInt(Key::STRENGTH, strength);
    strengthEvent.strength = strength;
    Raise(strengthEvent);
    return true;
}

void PlayerProfiles::ChangeStrength(int value) {
    strength = std::clamp(value, 0, tables.rawUpgradeStrengthData.TopLevel());
}

bool PlayerProfiles::IsTopStrength() const {
    return strength >= tables.rawUpgradeStrengthData.TopLevel();
}

const RawUpgradeStrength& PlayerProfiles::StrengthRow() const {
    return tables.rawUpgradeStrengthData.AtLevel(strength);
}

float PlayerProfiles::GetRateGold() const {
    return boosterProfile.goldRateBooster *
           (inventoryProfile.goldPercentBonusVehicle + inventoryProfile.goldPercentBonusPet +
            upgradeBaseLevelProfiles.profit + 1);
}

void PlayerProfiles::AddZibbitInventory(ZibbitType type) {
    const int number = static_cast<int>(type);
    if (!IsZibbit(number)) return Log::Warning("Not a zibbit: {}", number);
    zibbitInventory.Add(number);
    if (zibbitUnlock.AddIfNew(number)) latestZibbit = number;
}

void PlayerProfiles::RemoveZibbitInventoryAtIndex(int value) {
    if (!zibbitInventory.Remove(value)) Log::Warning("Invalid index when trying to remove from zibbitInventory.");
}

bool PlayerProfiles::IsUnlockZibbit(ZibbitType type) const {
    return zibbitUnlock.Contains(static_cast<int>(type));
}

void PlayerProfiles::SetLvZibbitUnlock(int type) {
    if (!IsLvZibbit(type) || IsLvZibbitUnlocked(type)) return;
    LvZibbitUnlock.push_back(type);
    SaveLvZibbitUnlock();
}

bool PlayerProfiles::IsLvZibbitUnlocked(int type) const {
    return std::ranges::find(LvZibbitUnlock, type) != LvZibbitUnlock.end();
}

void PlayerProfiles::UnlockFullZibbit() {
    for (int type = 0; type < LVZibbitCount; ++type) SetLvZibbitUnlock(type);
}

void PlayerProfiles::SaveLvZibbitUnlock() const {
    PlayerPrefsExtension::SetListInt(Key::LV_ZIBBIT_UNLOCK, LvZibbitUnlock);
}

}  // namespace Lunvik
