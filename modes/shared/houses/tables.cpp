/*
 * Builds the game's tables from JSON files and checks them while reading. ZibbitTables::Load
 * crosses every creature with every variant into one main table, then derives the lucky, cursed,
 * cubeland and bot tables from it. The LoadTable overloads are told apart by their TableOf tag,
 * and several leave the fields of a single row to that row type's Read. Bad data is reported
 * through Fail, and the code after such a call uses the value as valid, so it counts on Fail not
 * returning. The Tables constructor runs last and adds the rival outfits and the legend and mythic
 * lists.
 */
#include "modes/shared/houses/tables.h"

#include <cmath>

namespace {

using namespace Common;
using namespace Ormund;
using Common::TableOf;
using Engine::Data;

constexpr std::string_view ZibbitFile = "ormund/zibbits.json";
constexpr std::string_view ItemFile = "ormund/items.json";
constexpr std::string_view UpgradeFile = "ormund/upgrades.json";

/// A whole number of the table that fits a row's 32 bits.
int Whole(const Data& where, double value) {
    // In the default rounding mode halves go to the even neighbour, so 2.5 becomes 2 and 3.5
    // becomes 4.
    const double rounded = std::nearbyint(value);
    // Written as a negated comparison so that a NaN, which compares false, fails too. The check
    // must come before the cast, because casting a double that does not fit an int is undefined.
    if (!(std::abs(rounded) <= std::numeric_limits<int>::max())) where.Fail("the product is out of range");
    return static_cast<int>(rounded);
}

int NonNegative(const Data& row, std::string_view field) {
    const int value = row.Get<int>(field);
    if (value < 0) row[field].Fail("is below 0");
    return value;
}

/// A video unlock must ask for at least one video.
int VideoPrice(const Data& row, UnlockType unlock) {
    // A row without a Price counts as 0, which a video unlock refuses and other unlocks accept.
    const int price = row.Get("Price", 0);
    if (price < 0 || (unlock == UnlockType::Video && price < 1)) row.Fail("Price is below what its UnlockType needs");
    return price;
}

// One set of multipliers that is applied to every creature in the file.
struct Variant {
    VariantType type;
    std::string name;  // before the creature's, as the player reads it
    // Multiplies the creature's own Rate in the main table.
    int rate;
    int price;  // multiplies cost, income and sale
    // Multiplies the Cup of the creature's rarity, not a number of the creature itself.
    int cup;
};

std::vector<Variant> ReadVariants(const Data& file) {
    std::vector<Variant> variants;
    for (const Data& item : file["variants"].Items()) {
        variants.push_back({item.Get<VariantType>("VariantType"), item.Get<std::string>("name"),
                            NonNegative(item, "rate"), NonNegative(item, "price"), NonNegative(item, "cup")});
    }
    return variants;
}

/// "TimCheese" with "Golden" is `TimCheese_Golden`.
std::optional<ZibbitType> VariantOf(std::string_view creature, VariantType variant) {
    return EnumFromName<ZibbitType>(variant == VariantType::Normal ? std::string(creature)
                                                                   : fmt::format("{}_{}", creature, variant));
}

}  // namespace

// The order of the steps matters, because one working list of rows is reused. The main table is
// copied from it first, then its rates are changed for the lucky table, and then the cursed rates
// are put in for the season's table.
ZibbitTables ZibbitTables::Load() {
    const Data file = Data::Load(ZibbitFile);
    const auto variants = ReadVariants(file);
    const double sellShare = file.Get<double>("sellShare");
    const Data season = file["season"];

    // The main table: every type at the position of its number; row 0 stands for `None`.
    std::vector<RawZibbit> rows(EnumCount<ZibbitType>());
    // Marks the numbers that have received a row, which serves both the check for duplicates and
    // the check for gaps below.
    std::vector<bool> filled(rows.size());
    // Kept apart from the rows until the lucky table is done, so that the lucky weights do not
    // touch these rates.
    std::vector<int> cursedRates(rows.size());
    for (const Data& creature : file["creatures"].Items()) {
        const auto name = creature.Get<std::string>("ZibbitType");
        const auto rarity = creature.Get<RarityType>("RarityType");
        const Data grade = file["rarities"][EnumName(rarity)];
        for (const Variant& variant : variants) {
            const auto type = VariantOf(name, variant.type);
            if (!type) creature["ZibbitType"].Fail(fmt::format("has no {} variant", variant.type));
            const int number = static_cast<int>(*type);
            if (filled[number]) creature["ZibbitType"].Fail("is listed twice");
            filled[number] = true;
            // The product is taken in double, so it cannot overflow an int before Whole checks it.
            // The sale price starts from this multiplied cost: a BuyCost of 100, a price of 3 and
            // a sellShare of 0.5 give a cost of 300 and a sale at 150.
            const int cost = Whole(creature, double(NonNegative(creature, "BuyCost")) * variant.price);
            rows[number] = {.ID = number,
                            .ZibbitType = *type,
                            .RarityType = rarity,
                            .UnlockType = UnlockType::Gold,
                            .Rate = Whole(creature, double(NonNegative(creature, "Rate")) * variant.rate),
                            .BuyCost = cost,
                            .Money = Whole(creature, double(NonNegative(creature, "Money")) * variant.price),
                            .SellPrice = Whole(creature, cost * sellShare),
                            .Cup = Whole(creature, double(grade.Get<int>("Cup")) * variant.cup),
                            .VariantType = variant.type,
                            .Name = variant.name.empty()
                                        ? creature.Get<std::string>("Name")
                                        : fmt::format("{} {}", variant.name, creature.Get<std::string>("Name")),
                            .Reward = NonNegative(grade, "Reward")};
            // The season's rate takes the place of the variant's own multiplier: a creature with
            // Rate 20 and a cursedRate of 3 gets 60, whatever the variant's rate is.
            if (variant.type == VariantType::Cursed) {
                cursedRates[number] =
                    Whole(creature, double(creature.Get<int>("Rate")) * season.Get<int>("cursedRate"));
            }
        }
    }
    // Starts at 1 because no row is expected for None. Later code finds a row by its type's
    // number, so a gap would hand out an empty row.
    for (std::size_t type = 1; type < rows.size(); ++type) {
        if (!filled[type]) file["creatures"].Fail(fmt::format("{} has no row", static_cast<ZibbitType>(type)));
    }

    ZibbitTables tables;
    // This has to be a copy, since the loops below overwrite the rates in rows.
    tables.rawZibbitData.rawZibbits = rows;

    // The lucky server weighs the rarer kinds up; the season adds the cursed variants to that road.
    for (RawZibbit& row : rows) {
        // The weight is chosen by rarity and the result is rounded: a Rate of 7 with a weight of
        // 1.5 gives 10.5, which becomes 10.
        row.Rate = Whole(file["lucky"], row.Rate * file["lucky"].Get<double>(EnumName(row.RarityType)));
    }
    tables.rawZibbitLucky.rawZibbits = rows;
    for (RawZibbit& row : rows) {
        // Only cursed variants change here. The other rows keep their lucky rates, so this table
        // is the lucky one with the season's cursed rates in it.
        if (row.VariantType == VariantType::Cursed) row.Rate = cursedRates[static_cast<int>(row.ZibbitType)];
    }
    tables.rawZibbitCursedData.rawZibbits = std::move(rows);

    // Refers to the finished main table, so the two tables below take its rates and not the lucky
    // ones.
    const auto& main = tables.rawZibbitData.rawZibbits;
    for (const Data& creature : file["cubeland"].Items()) {
        for (const Variant& variant : variants) {
            if (variant.type == VariantType::Cursed) continue;
            const auto type = VariantOf(creature.As<std::string>(), variant.type);
            if (!type) creature.Fail("is no creature");
            // Rows are added creature by creature in file order, so in this table a row's position
            // is not its type's number.
            tables.rawZibbitCubelandData.rawZibbits.push_back(main[static_cast<int>(*type)]);
        }
    }

    const auto highest = file["botHouses"].Get<RarityType>("highestRarity");
    for (const RawZibbit& row : main) {
        // A kind with a Rate of 0 never reaches the bots. Rarities are compared by their order in
        // the enum, and the highest one named in the file is still allowed.
        if (row.Rate <= 0 || row.RarityType > highest || row.VariantType == VariantType::Cursed) continue;
        tables.rawBotZibbitData.rawBotZibbits.push_back(
            {row.ID, row.ZibbitType, row.RarityType, row.Rate, row.VariantType, row.Name});
    }
    return tables;
}

// The values are matched to the struct's fields by position, so a change in the order of the
// fields must be repeated here.
RawZibbitRateByLuck RawZibbitRateByLuck::Read(const Data& row) {
    return {row.Get<int>("Luck"),       row.Get<float>("CommonRate"), row.Get<float>("RareRate"),
            row.Get<float>("EpicRate"), row.Get<float>("LegendRate"), row.Get<float>("MythicRate")};
}

RawZibbitRateByLuckData LoadTable(TableOf<RawZibbitRateByLuckData>) {
    const Data brackets = Data::Load(UpgradeFile)["luck"];
    RawZibbitRateByLuckData table{{}, brackets.As<std::vector<RawZibbitRateByLuck>>()};
    // Equal neighbours fail as well: 0, 10, 10 is refused at the third bracket.
    // GetRawZibbitRateByLuck compares each bracket with the next and would never pick one of zero
    // width.
    for (std::size_t i = 1; i < table.rawZibbitRateByLucks.size(); ++i) {
        if (table.rawZibbitRateByLucks[i].Luck <= table.rawZibbitRateByLucks[i - 1].Luck)
            brackets.Items()[i].Fail("Luck does not rise");
    }
    return table;
}

namespace {

/// Pets and vehicles are laid out alike, but for the name of their type.
template <class Row, class Type>
Row ReadCompanion(const Data& row, std::string_view typeField) {
    // Pet and vehicle rows are filled by position, so both structs must keep the same field order.
    // SpeedBonus may be left out and is then 0, while ProfitBonus has no default.
    const auto unlock = row.Get<Ormund::UnlockType>("UnlockType");
    return {row.Get<Type>(typeField),
            row.Get<Ormund::RarityType>("RarityType"),
            unlock,
            VideoPrice(row, unlock),
            row.Get<float>("ProfitBonus"),
            row.Get("SpeedBonus", 0)};
}

}  // namespace

RawPet RawPet::Read(const Data& row) {
    return ReadCompanion<RawPet, Ormund::PetType>(row, "PetType");
}

RawVehicle RawVehicle::Read(const Data& row) {
    return ReadCompanion<RawVehicle, Ormund::VehicleType>(row, "VehicleType");
}

RawPetData LoadTable(TableOf<RawPetData>) {
    return {{}, Data::Load(ItemFile).Get<std::vector<RawPet>>("pets")};
}

RawVehicleData LoadTable(TableOf<RawVehicleData>) {
    return {{}, Data::Load(ItemFile).Get<std::vector<RawVehicle>>("vehicles")};
}

// Stun and KnockBack are optional and count as 0 when the row leaves them out.
RawWeapon RawWeapon::Read(const Data& row) {
    const auto unlock = row.Get<Ormund::UnlockType>("UnlockType");
    return {row.Get<Ormund::WeaponType>("WeaponType"),
            row.Get<Ormund::RarityType>("RarityType"),
            unlock,
            VideoPrice(row, unlock),
            row.Get("Stun", 0.0f),
            row.Get("KnockBack", 0)};
}

RawWeaponData LoadTable(TableOf<RawWeaponData>) {
    return {{}, Data::Load(ItemFile).Get<std::vector<RawWeapon>>("weapons")};
}

/// Each skin's row follows from its rarity; a skin that is not listed is not sold here.
RawOutfitData LoadTable(TableOf<RawOutfitData>) {
    const Data outfits = Data::Load(ItemFile)["outfits"];
    RawOutfitData table;
    for (const auto& [rarityName, skins] : outfits["byRarity"].Fields()) {
        const auto rarity = EnumFromName<RarityType>(rarityName);
        if (!rarity) skins.Fail("is no rarity");
        // Unlock, price and cups are set once for a rarity and shared by the skins under it, so a
        // single skin cannot have terms of its own.
        const Data terms = outfits["terms"][rarityName];
        const auto unlock = terms.Get<UnlockType>("UnlockType");
        for (const Data& skin : skins.Items()) {
            table.rawOutfits.push_back(
                {skin.As<CharacterType>(), unlock, VideoPrice(terms, unlock), NonNegative(terms, "Cup"), *rarity});
        }
    }
    // The file groups skins by rarity; sorting makes the table follow the order of CharacterType
    // instead.
    std::ranges::sort(table.rawOutfits, {}, &RawOutfit::CharacterType);
    return table;
}

RawTreasure RawTreasure::Read(const Data& row) {
    return {row.Get<Ormund::ChestType>("ChestType"), row.Get<Ormund::RarityType>("RarityType"),
            row.Get<Ormund::UnlockType>("UnlockType"), NonNegative(row, "DropRate"), NonNegative(row, "Gold")};
}

RawTreasureData LoadTable(TableOf<RawTreasureData>) {
    return {{}, Data::Load(ItemFile).Get<std::vector<RawTreasure>>("chests")};
}

namespace {

/// A map of weights by member name, as {"None": 5, "Fox": 1}.
template <class Row, NamedEnum Key>
std::vector<Row> Weights(const Data& weights) {
    std::vector<Row> rows;
    for (const auto& [name, rate] : weights.Fields()) {
        const auto key = EnumFromName<Key>(name);
        // Only unknown names are refused. None passes as a key, which gives a weight to having
        // nothing, and a weight of 0 is allowed.
        if (!key) rate.Fail("is no member");
        if (rate.As<int>() < 0) rate.Fail("is below 0");
        rows.push_back({*key, rate.As<int>()});
    }
    return rows;
}

}  // namespace

RawAIPetData LoadTable(TableOf<RawAIPetData>) {
    return {{}, Weights<RawAIPet, PetType>(Data::Load(ItemFile)["rivals"]["pets"])};
}

RawAIVehicleData LoadTable(TableOf<RawAIVehicleData>) {
    return {{}, Weights<RawAIVehicle, VehicleType>(Data::Load(ItemFile)["rivals"]["vehicles"])};
}

// An entry is a bare string in the list, not an object with fields.
RawNameAiCollection RawNameAiCollection::Read(const Data& row) {
    return {row.As<std::string>()};
}

RawNameAiCollectionData LoadTable(TableOf<RawNameAiCollectionData>) {
    return {{}, Data::Load("ormund/names.json").As<std::vector<RawNameAiCollection>>()};
}

RawRewardInter RawRewardInter::Read(const Data& row) {
    return {row.Get<int>("id"), row.Get<Lunvik::RewardType>("RewardType"), NonNegative(row, "Award")};
}

RawRewardInterData LoadTable(TableOf<RawRewardInterData>) {
    return {{}, Data::Load(ItemFile)["adBreak"].Get<std::vector<RawRewardInter>>("bonuses")};
}

RawRewardRemoveData LoadTable(TableOf<RawRewardRemoveData>) {
    return {{}, Data::Load(ItemFile)["adBreak"].Get<std::vector<RawRewardRemove>>("board")};
}

/// A level and its requirements are one record; each requirement becomes a row that carries the level's terms.
RawUpgradeData LoadTable(TableOf<RawUpgradeData>) {
    RawUpgradeData table;
    // Levels are numbered from 1 by their place in the file, so inserting a record shifts every
    // level after it.
    for (int level = 1; const Data& record : Data::Load(UpgradeFile)["levels"].Items()) {
        const auto needs = record["zibbits"].Fields();
        // A level without requirements would add no row and so vanish from the table.
        // UpgradeBaseLevelProfiles::Load takes the highest level from the last row, so a gap at
        // the end would lower it.
        if (needs.empty()) record["zibbits"].Fail("lists no zibbit");
        for (const auto& [name, count] : needs) {
            const auto type = EnumFromName<ZibbitType>(name);
            if (!type || *type == ZibbitType::None) count.Fail("is no zibbit");
            if (count.As<int>() < 1) count.Fail("is below 1");
            // A level that asks for two kinds gives two rows with the same BaseLevel, each
            // carrying the full gold and benefits of the level and not a share of them.
            table.rawUpgrades.push_back({.BaseLevel = level,
                                         .RequireCash = NonNegative(record, "gold"),
                                         .ZibbitType = *type,
                                         .RequireZibbitQty = count.As<int>(),
                                         .Benefit = record.Get<float>("profit"),
                                         .LockTime = NonNegative(record, "lockTime"),
                                         .Luck = NonNegative(record, "luck"),
                                         .OfflineEarn = NonNegative(record, "offlineEarn")});
        }
        ++level;
    }
    return table;
}

namespace Ormund {
namespace {

// Keeps the table's order and copies the rate, so a later change to the table does not reach these
// lists.
std::vector<ZibbitLegendInfo> OfRarity(const RawZibbitData& table, RarityType rarity) {
    std::vector<ZibbitLegendInfo> infos;
    for (const RawZibbit& row : table.rawZibbits) {
        if (row.RarityType == rarity) infos.push_back({row.ZibbitType, row.RarityType, row.Rate});
    }
    return infos;
}

}  // namespace

// With no table set, or an empty one, the list keeps what it held before and is not cleared.
// ConvertMythicZibbitInfo does the same.
void LegendZibbitData::ConvertLegendZibbitInfo() {
    if (rawZibbitData && !rawZibbitData->rawZibbits.empty())
        zibbitLegendInfos = OfRarity(*rawZibbitData, RarityType::Legend);
}

void LegendZibbitData::ConvertMythicZibbitInfo() {
    if (rawZibbitData && !rawZibbitData->rawZibbits.empty())
        zibbitMythicInfos = OfRarity(*rawZibbitData, RarityType::Mythic);
}

// The base class is built first, so the zibbit tables are already filled when the body runs.
Tables::Tables() : ZibbitTables(ZibbitTables::Load()) {
    const Data rivals = Data::Load(ItemFile)["rivals"];
    rawAIOutfit.rawAIOutfits = Weights<RawAIOutfit, CharacterType>(rivals["outfits"]);
    rawAIOCubelandutfit.rawAIOutfits = Weights<RawAIOutfit, CharacterType>(rivals["cubelandOutfits"]);
    // The pointer must be set before the two conversions, which do nothing without it. It refers
    // to this object's own table, so it holds only as long as this object lives at the same place.
    legendZibbitData.rawZibbitData = &rawZibbitData;
    legendZibbitData.ConvertLegendZibbitInfo();
    legendZibbitData.ConvertMythicZibbitInfo();
}

}  // namespace Ormund
