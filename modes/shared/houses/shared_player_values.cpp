/*
 * Moves the player values that the house modes share between the key-value store and plain fields,
 * narrowing most numbers to a valid range as they are read. The constructor ties the two zibbit
 * lists to their keys, and SaveShared saves them through their own methods, while LoadShared
 * leaves them alone. Gold takes its own path because its key may hold either of two number
 * formats.
 */
#include "modes/shared/houses/shared_player_values.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "hub/save/saved.h"
#include "modes/shared/houses/enums.h"
#include "modes/shared/houses/pref_keys.h"

namespace Ormund {
using namespace Common;

namespace {

namespace Key = PlayerPrefKey;

constexpr float BillionsForNothing = 3'000'000'000;  // what an integer gold of 0 or less has always loaded as
constexpr float MostGold = 1e30f;

// The tolerance grows with the larger value: near 50 it is about 0.00005, so float rounding still
// counts as equal. The denormal term keeps it above zero when both values are 0.
bool ApproximatelyEqual(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

SharedPlayerValues::SharedPlayerValues()
    : zibbitInventory(Key::ZIBBTIT_IN_HOUSE, IsZibbit), zibbitUnlock(Key::ZIBBTIT_UNLOCK, IsZibbit) {}

bool SharedPlayerValues::IsZibbit(int number) {
    return number > 0 && EnumFromNumber<ZibbitType>(number).has_value();
}

void SharedPlayerValues::LoadShared() {
    LoadGold();
    Gem = Saved::Count(Key::GEM);
    Cup = Saved::Count(Key::CUP);
    Rank = Saved::Int(Key::RANK, 1000, 1, MostCount);
    Level = Saved::Int(Key::LEVEL, 1, 1, MostCount);
    avaPlayer = Saved::Int(Key::AVA_PLAYER, 0, 0, 1);
    latestZibbit = Store::GetInt(Key::LATEST_ZIBBTIT, 0);
    getZibbitRatting = Saved::Int(Key::GET_ZIBBTIT_RATTING, 0, 0, 1);
    IsFirstOpenIOSPlatform = Saved::Flag(Key::FIRST_OPEN_IOS);
    // The enum is written with its namespace because the int member ServerType hides it inside
    // this class.
    ServerType = static_cast<int>(Saved::Enum(Key::SERVER_TYPE, Ormund::ServerType::Normal));
}

void SharedPlayerValues::LoadGold() {
    // A float that is not finite or below 0 gives the nearest valid amount.
    const float stored = Store::GetFloat(Key::GOLD, StartingGold);
    Gold = std::isfinite(stored) ? std::clamp(stored, 0.0f, MostGold) : StartingGold;
    // About 50 is also what a missing or non-finite float gives, so only then is the integer read:
    // 1200 there becomes 1200 gold. A stored float of -5 has become 0 by now and returns here.
    if (!ApproximatelyEqual(Gold, StartingGold)) return;
    // An older save keeps gold as an integer, and one of 0 or less has always loaded as three billion.
    const int whole = Store::GetInt(Key::GOLD, static_cast<int>(StartingGold));
    Gold = whole > 0 ? static_cast<float>(whole) : BillionsForNothing;
}

void SharedPlayerValues::SaveShared() const {
    zibbitInventory.Save();
    zibbitUnlock.Save();
    Saved::SetFlag(Key::FIRST_OPEN_IOS, IsFirstOpenIOSPlatform);
    Store::SetInt(Key::LEVEL, Level);
    Store::SetFloat(Key::GOLD, Gold);
    Store::SetInt(Key::CUP, Cup);
    Store::SetInt(Key::RANK, Rank);
    Store::SetInt(Key::GEM, Gem);
    Store::SetInt(Key::AVA_PLAYER, avaPlayer);
    Store::SetInt(Key::SERVER_TYPE, ServerType);
    Store::SetInt(Key::LATEST_ZIBBTIT, latestZibbit);
    Store::SetInt(Key::GET_ZIBBTIT_RATTING, getZibbitRatting);
}

void SharedPlayerValues::RemoveZibbitInventoryAtIndex(int value) {
    if (!zibbitInventory.Remove(value)) Log::Warning("Invalid index when trying to remove from zibbitInventory.");
}

}  // namespace Ormund
