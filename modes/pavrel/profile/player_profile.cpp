/*
 * Keeps the player's progress in memory between one `Load()` and the `Save()` calls that follow
 * it. `Load()` fills the fields and ends with a snapshot of the values that other modes use too;
 * `Save()` writes the mode's own values each time, but compares the shared ones with that snapshot
 * and writes only those that differ. Cash goes through the purse, whose change hook marks it as
 * changed, tells the listeners and saves. Finish rewards are worked out from the tables, the level
 * and the world held here.
 */
#include "modes/pavrel/profile/player_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/json_text.h"
#include "hub/save/saved.h"
#include "modes/pavrel/events.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/profile/pref_keys.h"
#include "modes/shared/economy/saved_level.h"

namespace Pavrel {

namespace Keys = PlayerProfileParamater;
using namespace CommonPlayerPrefsExtension;

namespace {

// `LoadWorlds()` and `Save()` must use the same member name: under another one, worlds saved
// earlier would not be found and only World1 would be open.
constexpr const char* ListMember = "target";

/// The product, or the largest 64-bit value where it would pass it. Every factor is 1 or more.
std::int64_t SaturatingProduct(std::initializer_list<std::int64_t> factors) {
    std::int64_t product = 1;
    for (const std::int64_t factor : factors) {
        // The built-in returns true on overflow and leaves a wrapped product, which is dropped
        // here. Factors 25, 4 and 2 give 25, 100, then 200. As no factor is below 1, a later one
        // could not bring the product back into range.
        if (__builtin_mul_overflow(product, factor, &product)) return std::numeric_limits<std::int64_t>::max();
    }
    return product;
}

}  // namespace

PlayerProfile::PlayerProfile() : worldVideos(Keys::WorldVideos), boosterVideos(Keys::BoosterVideos) {}

void PlayerProfile::Load() {
    const auto& game = Game();
    purse.Load();
    // Cleared after the purse is read, so that `Save()` writes the cash only for a change made
    // from here on.
    cashChanged = false;
    Speed = Store::GetInt(Keys::Speed, 8);
    Health = Store::GetInt(Keys::HEALTH, 0);
    monneyBonus = Saved::Float(Keys::MONNEY_BONUS, 0, 0, std::numeric_limits<float>::max());
    Rebirth = Saved::Int(Keys::Rebirth, 0, 0, static_cast<int>(game.RawRebirthDataData.rawRebirthDatas.size()));
    DoubleCash = Saved::Flag(Keys::DoubleCash, true);
    DoubleHealth = Saved::Flag(Keys::DoubleHealth, true);
    DoubleSpeed = Saved::Flag(Keys::DoubleSpeed, true);
    // Other modes' tables may reach further: a level past this one's last row plays as its last.
    speedLevel = Shared::SavedLevel(Keys::SpeedLevel, game.rawSpeedData.rawSpeedDatas.size());
    healthLevel = Shared::SavedLevel(Keys::HealthLevel, game.rawHealthData.rawHealthDatas.size());
    moneyBonusLevel = Shared::SavedLevel(Keys::MonneyBonusLevel, game.rawMonneyBonusData.rawMonneyBonusDatas.size());
    IsSummonAllUnlocked = Saved::Flag(Keys::SummonAll, true);
    IsSummonRandomUnlocked = Saved::Flag(Keys::SummonRandom, true);
    IsNukeAllUnlocked = Saved::Flag(Keys::NukeAll, true);
    worldVideos.Load();

    // Every entry shows World1's course, so that is where the player is: the world of the last visit would pay its
    // factor there, and could not be teleported to.
    wordType = WordType::World1;
    currentHealth = Saved::Int(Keys::SavedCurrentHealth, -1, -1, std::numeric_limits<int>::max());
    // A stored 0 would mean a respawn without health, so it counts as no kept health.
    if (currentHealth < 1) currentHealth = -1;
    LoadWorlds();

    Boosters = Saved::List(Keys::Boosters, BoosterKinds);
    boosterVideos.Load();
    // Taken once every shared field is read. Any earlier, and a value just loaded would look like
    // a change and be written over another mode's key.
    stored = SharedNow();
}

// Text that cannot be read counts as an empty list. Numbers that are no `WordType` and repeats are
// dropped, and the rest keep their order. World1 is put in only when nothing is left.
void PlayerProfile::LoadWorlds() {
    unlockedWorlds.clear();
    const auto numbers = ReadJsonIntList(Store::GetText(Keys::UnlockedWorlds), ListMember);
    for (const int number : numbers.value_or(std::vector<int>{})) {
        const auto world = EnumFromNumber<WordType>(number);
        if (world && std::ranges::count(unlockedWorlds, *world) == 0) unlockedWorlds.push_back(*world);
    }
    if (unlockedWorlds.empty()) unlockedWorlds.push_back(WordType::World1);
}

void PlayerProfile::Save() {
    // Once set, the flag holds until the next `Load()`, so the saves after the first change write
    // the purse again.
    if (cashChanged) purse.Save();
    Store::SetInt(Keys::HEALTH, Health);
    Saved::SetFlag(Keys::DoubleHealth, DoubleHealth);
    std::vector<int> worlds;
    for (const WordType world : unlockedWorlds) worlds.push_back(static_cast<int>(world));
    Store::SetText(Keys::UnlockedWorlds, JsonObject().Add(ListMember, worlds).Text());
    Store::SetInt(Keys::HealthLevel, healthLevel);
    Saved::SetFlag(Keys::SummonAll, IsSummonAllUnlocked);
    Saved::SetFlag(Keys::SummonRandom, IsSummonRandomUnlocked);
    Saved::SetFlag(Keys::NukeAll, IsNukeAllUnlocked);
    Saved::SetEnum(Keys::CurrentWorldType, wordType);
    Store::SetInt(Keys::SavedCurrentHealth, currentHealth);
    worldVideos.Save();
    boosterVideos.Save();
    SaveShared();
    Store::Flush();
}

PlayerProfile::SharedValues PlayerProfile::SharedNow() const {
    return {Speed, Rebirth, monneyBonus, DoubleCash, DoubleSpeed, speedLevel, moneyBonusLevel};
}

// With a speed level of 3 loaded and a fourth bought, 4 differs from the stored 3 and only that
// key is written. The snapshot then moves on to 4, so the next save leaves the key alone.
void PlayerProfile::SaveShared() {
    const SharedValues now = SharedNow();
    if (now.Speed != stored.Speed) Store::SetInt(Keys::Speed, now.Speed);
    if (now.Rebirth != stored.Rebirth) Store::SetInt(Keys::Rebirth, now.Rebirth);
    if (now.monneyBonus != stored.monneyBonus) Store::SetFloat(Keys::MONNEY_BONUS, now.monneyBonus);
    if (now.DoubleCash != stored.DoubleCash) Saved::SetFlag(Keys::DoubleCash, now.DoubleCash);
    if (now.DoubleSpeed != stored.DoubleSpeed) Saved::SetFlag(Keys::DoubleSpeed, now.DoubleSpeed);
    if (now.speedLevel != stored.speedLevel) Store::SetInt(Keys::SpeedLevel, now.speedLevel);
    if (now.moneyBonusLevel != stored.moneyBonusLevel) Store::SetInt(Keys::MonneyBonusLevel, now.moneyBonusLevel);
    stored = now;
}

std::int64_t PlayerProfile::Cash() const {
    constexpr auto Most = std::numeric_limits<std::int64_t>::max();
    const double cash = purse.Cash();
    // As a double the limit rounds up to 2^63, one more than the integer holds. The test must
    // therefore be `>=`: casting 2^63 itself would be undefined.
    return cash >= static_cast<double>(Most) ? Most : static_cast<std::int64_t>(cash);
}

bool PlayerProfile::ChangeCash(std::int64_t amount) {
    if (purse.Change(static_cast<double>(amount))) return true;
    Log::Info("Not enough gold");
    return false;
}

void PlayerProfile::OnCashChanged() {
    // Set before `Save()`, which skips the purse without it.
    cashChanged = true;
    Raise(CashEvent{Cash()});
    Save();
}

std::int64_t PlayerProfile::CalculateFinalReward() const {
    const auto* bonus = Game().rawMonneyBonusData.Find(moneyBonusLevel);
    const auto* world = Game().rawWorldData.Find(wordType);
    // A factor is raised to at least 1, as `SaturatingProduct()` expects, so a 0 in a row cannot
    // wipe out the reward. A missing bonus row counts as 1, a missing world row as 100.
    const std::int64_t shop = bonus ? std::max(bonus->MonneyCost, 1) : 1;
    const std::int64_t factor = world ? std::max(world->monneyBonus, 1) : 100;
    const std::int64_t booster = DoubleCash ? 2 : 1;
    const std::int64_t total = SaturatingProduct({shop, factor, booster});
    Log::Info("[Reward] L1(Shop): {} | L2(World): {} | L3(Booster): x{} => Total: {}", shop, factor, booster, total);
    return total;
}

void PlayerProfile::IncrementWorldVideoWatchedCount(WordType world) {
    worldVideos.Increment(world);
    Store::Flush();
}

void PlayerProfile::SetUnlockBooster(IapType type) {
    // A negative number turns into a huge index here, so the one comparison below refuses both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    if (index < Boosters.size()) Boosters[index] = 1;
}

bool PlayerProfile::GetBoosterUnlock(IapType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < Boosters.size() && Boosters[index] == 1;
}

}  // namespace Pavrel
