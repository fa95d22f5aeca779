/*
 * Loads and saves the side parts of a player's save: outfits, the first chest, house upgrades,
 * boosters and inventory. Small templates turn stored text into enum members, points or counts and
 * back, so a loader and its saver must agree on separators and field order. Loading skips broken
 * entries and clamps numbers, while saving writes the fields as they stand. The upgrade part also
 * picks a luck bracket from the tables and uses it to weigh a zibbit's rate.
 */
#include "modes/shared/houses/side_profiles.h"

#include <fmt/ranges.h>

#include "engine/base/text.h"
#include "engine/platform/log.h"
#include "hub/save/list_formats.h"
#include "hub/save/saved.h"
#include "modes/shared/houses/pref_keys.h"

namespace Ormund {
using namespace Common;

namespace {

namespace Key = PlayerPrefKey;

constexpr int MostItems = 1'000'000;          // of a kind: traps, shields, weapons
constexpr float MostBoosterSeconds = 86'400;  // a day
constexpr float FarthestPoint = 10'000;       // metres from the origin

/// A member other than `None`, from its number.
template <NamedEnum E>
std::optional<E> Member(std::optional<int> number) {
    // Text that was no number arrives here as an empty optional and ends the same way as 0, a
    // negative or anything above 255.
    if (!number || *number <= 0 || *number > 255) return std::nullopt;
    return EnumFromNumber<E>(*number);
}

/// "3,7,1": members only, each once, at most `most`.
template <NamedEnum E>
std::vector<E> LoadMembers(std::string_view key, std::size_t most = EnumCount<E>()) {
    std::vector<E> members;
    const std::string text = Store::GetText(key);
    for (const auto item : Split(text, ',')) {
        const auto member = Member<E>(ParseNumber<int>(item));
        // The first entries win: "3,7,3" gives 3 and 7 in that order, and once the list is full
        // the remaining items are read but dropped.
        if (member && std::ranges::find(members, *member) == members.end() && members.size() < most) {
            members.push_back(*member);
        }
    }
    return members;
}

// Writes the numbers in list order, in the form LoadMembers reads, so the order of the members
// survives a save and a load.
template <NamedEnum E>
void SaveMembers(std::string_view key, const std::vector<E>& members) {
    std::vector<int> numbers;
    for (const E member : members) numbers.push_back(static_cast<int>(member));
    Store::SetText(key, fmt::format("{}", fmt::join(numbers, ",")));
}

/// "x,y,z;x,y,z": points that are no three finite numbers near the map are skipped.
std::vector<Vec3> LoadPoints(std::string_view key) {
    std::vector<Vec3> points;
    const std::string text = Store::GetText(key);
    for (const auto item : Split(text, ';')) {
        const auto parts = Split(item, ',');
        // A point needs exactly three parts. Points past the limit are passed over, so the
        // earliest ones in the text are kept.
        if (parts.size() != 3 || points.size() >= Shared::InventoryProfiles::MostPlacedTraps) continue;
        Vec3 point;
        bool valid = true;
        for (int axis = 0; axis < 3; ++axis) {
            const auto value = ParseNumber<float>(parts[axis]);
            // The limit holds for each axis by itself. A NaN compares false and an infinity is too
            // large, so both are refused here. Once one axis fails, valid stays false for the rest
            // of the point.
            valid = valid && value && std::abs(*value) <= FarthestPoint;
            if (valid) point[axis] = *value;
        }
        if (valid) points.push_back(point);
    }
    return points;
}

void SavePoints(std::string_view key, const std::vector<Vec3>& points) {
    std::vector<std::string> items;
    // The default float format of fmt gives the shortest text that reads back as the same float,
    // so repeated saves do not shift a point.
    for (const Vec3& point : points) items.push_back(fmt::format("{},{},{}", point.x, point.y, point.z));
    Store::SetText(key, fmt::format("{}", fmt::join(items, ";")));
}

/// "key,count;key,count", keyed by member; every member but `None` and those in `without` has an entry.
template <NamedEnum E>
std::map<E, int> LoadProgress(std::string_view key, std::initializer_list<E> without = {}) {
    std::map<E, int> progress;
    const std::string text = Store::GetText(key);
    for (const auto item : Split(text, ';')) {
        const auto parts = Split(item, ',');
        if (parts.size() != 2) continue;
        const auto member = Member<E>(ParseNumber<int>(parts[0]));
        const auto count = ParseNumber<int>(parts[1]);
        if (member && count && std::ranges::find(without, *member) == without.end()) {
            // A later entry for the same member replaces the earlier one, unlike in LoadMembers:
            // "4,2;4,7" ends as 7. A negative count becomes 0.
            progress[*member] = std::clamp(*count, 0, MostItems);
        }
    }
    // Fills the gaps only: try_emplace leaves a count that was read untouched and adds 0 for a
    // member the text did not mention.
    for (const E member : EnumValues<E>()) {
        if (static_cast<int>(member) != 0 && std::ranges::find(without, member) == without.end()) {
            progress.try_emplace(member, 0);
        }
    }
    return progress;
}

template <NamedEnum E>
void SaveProgress(std::string_view key, const std::map<E, int>& progress) {
    std::vector<std::string> items;
    for (const auto& [member, count] : progress) items.push_back(fmt::format("{},{}", static_cast<int>(member), count));
    Store::SetText(key, fmt::format("{}", fmt::join(items, ";")));
}

// The first row whose field equals the value decides, and a value with no row is not included.
template <class Row, class Field>
bool IsIncluded(const std::vector<Row>& rows, Field Row::* field, auto value) {
    const auto row = std::ranges::find(rows, value, field);
    return row != rows.end() && row->UnlockType == UnlockType::Included;
}

}  // namespace

// The sum is taken in 64 bits, so a huge change cannot overflow before the clamp: 5 plus the
// largest int gives 1,000,000, and 2 plus -5 gives 0.
int ChangedHeldCount(int count, int value) {
    return static_cast<int>(std::clamp(count + static_cast<long long>(value), 0LL, static_cast<long long>(MostItems)));
}

void OutfitProfiles::Load() {
    // Both fields start from the same stored skin, so Save can later tell whether this profile
    // changed it.
    skinEquip = loadedSkin = Saved::Enum(Key::SKIN_EQUIP, CharacterType::Default);
    choosedSkin = Saved::Int(Key::CHOOSED_SKIN, 0, 0, 1);
    skinUnlocked.clear();
    const std::string text = Store::GetText(Key::SKIN_UNLOCKED);
    for (const auto item : Split(text, ',')) {
        const auto number = ParseNumber<int>(item);
        // Entries may be numbers or names. SaveMembers writes numbers only, so a save that lists
        // names is turned into numbers the next time it is written.
        const auto skin = number ? EnumFromNumber<CharacterType>(*number) : EnumFromName<CharacterType>(Trim(item));
        if (skin) skinUnlocked.push_back(*skin);
    }
    // These two skins belong to everyone and are appended when the save does not list them, so the
    // list is never empty after a load.
    for (const CharacterType everyones : {CharacterType::Default, CharacterType::GirlDefault}) {
        if (std::ranges::find(skinUnlocked, everyones) == skinUnlocked.end()) skinUnlocked.push_back(everyones);
    }
    // GirlDefault gets no count, and a stored entry for it is dropped as well.
    skinInfoRewards = LoadProgress<CharacterType>(Key::SKIN_INFO_REWARDS, {CharacterType::GirlDefault});
}

void OutfitProfiles::Save() {
    if (skinEquip != loadedSkin) Saved::SetEnum(Key::SKIN_EQUIP, skinEquip);
    // The remembered skin moves along with each save, so a second save without a change leaves the
    // key alone. This is why Save is not const.
    loadedSkin = skinEquip;
    Store::SetInt(Key::CHOOSED_SKIN, choosedSkin);
    SaveMembers(Key::SKIN_UNLOCKED, skinUnlocked);
    SaveProgress(Key::SKIN_INFO_REWARDS, skinInfoRewards);
}

int OutfitProfiles::Watched(CharacterType type) const {
    const auto found = skinInfoRewards.find(type);
    return found == skinInfoRewards.end() ? 0 : found->second;
}

void MiniEventProfile::Load() {
    firstCollected = Saved::Int(Key::FIRST_COLLECTED, 0, 0, 1);
}

void MiniEventProfile::Save() const {
    Store::SetInt(Key::FIRST_COLLECTED, firstCollected);
}

void UpgradeBaseLevelProfiles::Load() {
    constexpr float Most = 1'000'000;
    profit = Saved::Float(Key::UPGRADE_PROFIT, 0, 0, Most);
    bonusLockTime = Saved::Float(Key::BONUS_LOCK_TIME, 0, 0, Most);
    luck = Saved::Float(Key::LUCK, 0, 0, Most);
    offlineEarn = Saved::Float(Key::OFFLINE_EARN, 0, 0, Most);
    const auto& levels = tables->rawUpgradeData.rawUpgrades;
    // The last row carries the highest level because the loader numbers levels upward. With ten
    // levels in the table the house may stand at 11, and with no levels it stays at 1.
    houseLevel = Saved::Int(Key::PLAYER_HOUSE_LEVEL, 1, 1, levels.empty() ? 1 : levels.back().BaseLevel + 1);
}

void UpgradeBaseLevelProfiles::Save() const {
    Store::SetFloat(Key::UPGRADE_PROFIT, profit);
    Store::SetFloat(Key::BONUS_LOCK_TIME, bonusLockTime);
    Store::SetFloat(Key::LUCK, luck);
    Store::SetFloat(Key::OFFLINE_EARN, offlineEarn);
    Store::SetInt(Key::PLAYER_HOUSE_LEVEL, houseLevel);
}

// Each bracket runs from its own Luck up to, but not including, the next one's. With brackets at
// 0, 10 and 20, a luck of 10 or 12 gives the second and 25 the last. This relies on the rising
// order that the table loader enforces. The pointer refers into the tables and is null only when
// there are no brackets.
const RawZibbitRateByLuck* UpgradeBaseLevelProfiles::GetRawZibbitRateByLuck() const {
    const auto& brackets = tables->rawZibbitRateByLuckData.rawZibbitRateByLucks;
    if (brackets.empty()) return nullptr;
    for (std::size_t i = 0; i + 1 < brackets.size(); ++i) {
        if (luck >= brackets[i].Luck && luck < brackets[i + 1].Luck) return &brackets[i];
    }
    return &brackets.back();
}

int UpgradeBaseLevelProfiles::CaculateRateByLuck(const RawZibbit& row) const {
    const RawZibbitRateByLuck* bracket = GetRawZibbitRateByLuck();
    if (!bracket) return row.Rate;
    float bonus;
    switch (row.RarityType) {
        case RarityType::Common: bonus = bracket->CommonRate; break;
        case RarityType::Rare: bonus = bracket->RareRate; break;
        case RarityType::Epic: bonus = bracket->EpicRate; break;
        case RarityType::Legend: bonus = bracket->LegendRate; break;
        case RarityType::Mythic: bonus = bracket->MythicRate; break;
        // A rarity without a bonus column keeps the table's rate. Returning here also means that
        // bonus is set on every path that goes on.
        default: return row.Rate;
    }
    // Halves go to the even neighbour. The bound stays well inside what a float turns back into an int.
    constexpr int MostRate = std::numeric_limits<int>::max() / 2;
    // The bonus is a percentage: a rate of 40 with a bonus of 25 becomes 50, and a rate of 10
    // becomes 12.5, which rounds to 12.
    const float rate = (bonus / 100 + 1) * static_cast<float>(row.Rate);
    return static_cast<int>(std::clamp(std::nearbyint(rate), 0.0f, static_cast<float>(MostRate)));
}

}  // namespace Ormund

namespace Shared {
using namespace Common;
using namespace Ormund;

// Reads only what Save writes, so goldRateBooster and speedRateAI keep whatever value they had
// before the load.
void BoosterProfiles::Load() {
    shield = Saved::Int(Key::SHIELD, 0, 0, MostItems);
    magicKey = Saved::Int(Key::MAGIC_KEY, 0, 0, MostItems);
    timeX2Gold = Saved::Float(Key::TIME_X2GOLD, 0, 0, MostBoosterSeconds);
    timeFreezeAI = Saved::Float(Key::TIME_FREEZE_AI, 0, 0, MostBoosterSeconds);
}

void BoosterProfiles::Save() const {
    Store::SetInt(Key::SHIELD, shield);
    Store::SetInt(Key::MAGIC_KEY, magicKey);
    Store::SetFloat(Key::TIME_X2GOLD, timeX2Gold);
    Store::SetFloat(Key::TIME_FREEZE_AI, timeFreezeAI);
}

void InventoryProfiles::Load(const Tables& tables) {
    bearTrap = Saved::Int(Key::BEAR_TRAP, 0, 0, MostItems);
    spikeTrap = Saved::Int(Key::SPIKE_TRAP, 0, 0, MostItems);
    gunTurret = Saved::Int(Key::GUN_TURRET, 0, 0, MostItems);
    vehicleEquip = Saved::Enum(Key::VEHICLE_EQUIP, VehicleType::None);
    petUnlocked = LoadMembers<PetType>(Key::PET_UNLOCKED);
    petEquip = LoadMembers<PetType>(Key::PET_USE, MostEquippedPets);
    vehicleUnlocked = LoadMembers<VehicleType>(Key::VEHICLE_UNLOCKED);
    posBearTrapUsed = LoadPoints(Key::BEAR_TRAP_USED);
    posSpikeTrapUsed = LoadPoints(Key::SPIKE_TRAP_USED);
    posGunTurretUsed = LoadPoints(Key::GUN_TURRET_USED);
    petInfoRewards = LoadProgress<PetType>(Key::PET_INFO_REWARDS);
    vehicleInfoRewards = LoadProgress<VehicleType>(Key::VEHICLE_INFO_REWARDS);

    // No list and an empty list are treated alike: the player starts with one sword and a count of
    // 0 for every other weapon.
    const auto weapons = PlayerPrefsExtension::GetListInt(Key::WEAPON_INVENTORY);
    if (!weapons || weapons->empty()) {
        Log::Info("<color>weapon inventory is empty</color>");
        weaponInventory.assign(EnumCount<WeaponType>(), 0);
        weaponInventory[static_cast<int>(WeaponType::Sword)] = 1;
    } else {
        // A short list is padded; a longer one keeps what follows, for a later weapon.
        weaponInventory = *weapons;
        // The padding has to come before the loop over the weapons below, which indexes this list
        // by weapon number without checking its size.
        if (std::ssize(weaponInventory) < EnumCount<WeaponType>()) weaponInventory.resize(EnumCount<WeaponType>());
        for (int& count : weaponInventory) count = std::clamp(count, 0, MostItems);
    }

    // Grants come after the saved lists are read, since LoadMembers replaces the whole list. The
    // search keeps a vehicle that was already saved from appearing twice.
    for (const RawVehicle& row : tables.rawVehicleData.rawVehicles) {
        if (row.UnlockType == UnlockType::Included && row.VehicleType != VehicleType::None &&
            std::ranges::find(vehicleUnlocked, row.VehicleType) == vehicleUnlocked.end()) {
            vehicleUnlocked.push_back(row.VehicleType);
        }
    }
    for (const WeaponType weapon : EnumValues<WeaponType>()) {
        int& count = weaponInventory[static_cast<int>(weapon)];
        // An included weapon is raised to at least one: a count of 0 becomes 1, and a count of 4
        // stays 4.
        if (IsIncluded(tables.rawWeaponData.rawWeapons, &RawWeapon::WeaponType, weapon)) count = std::max(count, 1);
    }
}

void InventoryProfiles::Save() const {
    Store::SetInt(Key::BEAR_TRAP, bearTrap);
    Store::SetInt(Key::SPIKE_TRAP, spikeTrap);
    Store::SetInt(Key::GUN_TURRET, gunTurret);
    Saved::SetEnum(Key::VEHICLE_EQUIP, vehicleEquip);
    // The list goes out whole, including the counts kept beyond the weapons known here.
    PlayerPrefsExtension::SetListInt(Key::WEAPON_INVENTORY, weaponInventory);
    SaveMembers(Key::PET_UNLOCKED, petUnlocked);
    SaveMembers(Key::PET_USE, petEquip);
    SaveMembers(Key::VEHICLE_UNLOCKED, vehicleUnlocked);
    SavePoints(Key::BEAR_TRAP_USED, posBearTrapUsed);
    SavePoints(Key::SPIKE_TRAP_USED, posSpikeTrapUsed);
    SavePoints(Key::GUN_TURRET_USED, posGunTurretUsed);
    SaveProgress(Key::PET_INFO_REWARDS, petInfoRewards);
    SaveProgress(Key::VEHICLE_INFO_REWARDS, vehicleInfoRewards);
}

// A negative value takes weapons away. A type past the end of the list first extends it with
// zeros, so the counts of the other weapons stay as they are.
void InventoryProfiles::AddWeaponInventory(WeaponType type, int value) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= weaponInventory.size()) weaponInventory.resize(index + 1);
    weaponInventory[index] = ChangedHeldCount(weaponInventory[index], value);
}

// A type past the end of the list counts as 0 and, unlike in AddWeaponInventory, does not extend
// it.
int InventoryProfiles::GetWeaponQuantity(WeaponType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < weaponInventory.size() ? weaponInventory[index] : 0;
}

}  // namespace Shared
