/*
 * Loads the mode's save into memory, changes it through setters that keep ranges and raise events,
 * and writes it back. The constructor loads, so the values are there from the start. Gold, snow
 * and cup changes stay in memory here until Save; a strength upgrade and a new index entry set
 * their own key straight away, with the flush left to Save.
 */
#include "modes/lunvik/interface/profile/player_profile.h"

#include "engine/platform/log.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/profile/pref_keys.h"
#include "modes/shared/hud/particle_image_controller.h"

namespace Lunvik {
namespace {

namespace Key = PlayerPrefKey;

constexpr int MostCount = std::numeric_limits<int>::max() / 2;
constexpr float MostGold = 1e30f;

bool IsLvZibbit(int number) {
    return number >= 0 && number < LVZibbitCount;
}

// Callers add in long long before the clamp, so the sum can't overflow an int first. A total of 3
// with a change of -5 gives 0.
int Saturated(long long value, long long least = 0) {
    return static_cast<int>(std::clamp(value, least, static_cast<long long>(MostCount)));
}

}  // namespace

PlayerProfiles::PlayerProfiles(const Tables& tables, const GameConfig& config)
    : HouseModeProfiles(tables), tables(tables), config(config) {
    Load();
}

void PlayerProfiles::Load() {
    LoadSideProfiles(tables, config.playerHouseId);
    LoadShared();
    snow = Saved::Count(Key::SNOW);
    strength = Saved::Int(Key::STRENGTH, 0, 0, tables.rawUpgradeStrengthData.TopLevel());
    CharacterUsing = Saved::Enum(Key::CHARACTER_USING, CharacterType::Default);

    // The index: each zibbit of this mode once, in order of arrival.
    LvZibbitUnlock.clear();
    for (const int type : PlayerPrefsExtension::GetListInt(Key::LV_ZIBBIT_UNLOCK).value_or(std::vector<int>{})) {
        // The test reads the list as it grows, which is why it is cleared first: stored 3, 5, 3
        // becomes 3, 5 if both are in range.
        if (IsLvZibbit(type) && !IsLvZibbitUnlocked(type)) LvZibbitUnlock.push_back(type);
    }
}

void PlayerProfiles::Save() {
    SaveShared();
    SaveSideProfiles(config.playerHouseId);
    lVHouseProfile.Save();
    Store::SetInt(Key::STRENGTH, strength);
    Store::SetInt(Key::SNOW, snow);
    Saved::SetEnum(Key::CHARACTER_USING, CharacterUsing);
    SaveLvZibbitUnlock();
    // Last, so that it covers the keys set above.
    Store::Flush();
}

void PlayerProfiles::ChangeGold(int value) {
    if (value > 0) {
        if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::moneyCollect);
        ParticleImageController::PlayGold();
    }
    // Gold may go below zero. Nothing is refused here, so a price has to be checked by the caller.
    Gold = std::clamp(Gold + static_cast<float>(value), -MostGold, MostGold);
    goldEvent.Gold = Gold;
    Raise(goldEvent);
}

void PlayerProfiles::AddSnow(int value) {
    if (value > 0) ParticleImageController::PlaySnow();
    snow = Saturated(static_cast<long long>(snow) + value);
    Raise(SnowEvent{snow});
}

// The argument is added to the total, not put in its place. CupChangeEvent goes out before
// AddCupEvent, and the flight plays for a loss too.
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

// Sets the level outright, clamped to the table. Unlike UpgradeStrength it raises no event and
// leaves the store to Save.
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
    // The bonuses add up before the booster multiplies them, and the 1 is the plain income:
    // booster 2 with bonuses 1, 0 and 1 gives 2 * 3 = 6.
    return boosterProfile.goldRateBooster *
           (inventoryProfile.goldPercentBonusVehicle + inventoryProfile.goldPercentBonusPet +
            upgradeBaseLevelProfiles.profit + 1);
}

void PlayerProfiles::AddZibbitInventory(ZibbitType type) {
    const int number = static_cast<int>(type);
    if (!IsZibbit(number)) return Log::Warning("Not a zibbit: {}", number);
    zibbitInventory.Add(number);
    // A repeat still enters the inventory above, but leaves latestZibbit alone.
    if (zibbitUnlock.AddIfNew(number)) latestZibbit = number;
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
    // Each new number writes the whole list again; those already held return early.
    for (int type = 0; type < LVZibbitCount; ++type) SetLvZibbitUnlock(type);
}

void PlayerProfiles::SaveLvZibbitUnlock() const {
    PlayerPrefsExtension::SetListInt(Key::LV_ZIBBIT_UNLOCK, LvZibbitUnlock);
}

}  // namespace Lunvik
