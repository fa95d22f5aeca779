/*
 * Reads the mode's JSON files into plain rows and draws a random creature from them. Load fills
 * the lists in file order and numbers the rows as it goes, and the index lookups in the header
 * depend on that numbering. Lookups and draws hand out pointers into these vectors, so rows must
 * not be added once the tables are in use.
 */
#include "modes/fendly/data/tables.h"

#include <map>

#include <fmt/format.h>

#include "core/weighted_randomizer.h"
#include "engine/platform/log.h"
#include "modes/shared/economy/price_scale.h"
#include "modes/shared/names.h"

namespace Fendly {
namespace {

/// Every creature in every variant.
std::vector<RawFyZibbit> ReadZibbits(const Data& file) {
    const int secondsInPrice = file.Get<int>("secondsOfIncomeInSellPrice");
    std::vector<RawFyZibbit> rows;
    for (const Data& creature : file["creatures"].Items()) {
        const auto name = creature.Get<std::string>("name");
        const int house = creature.Get<int>("house");
        for (const VariantType variant : EnumValues<VariantType>()) {
            // Rules are found by the enum's own names, so renaming a variant means renaming its
            // key in the file.
            const Data rule = file["variants"][EnumName(variant)];
            // The id is the row's index and also its type, which lets a type be looked up by
            // position. Creature 3 in variant 2, both counted from 0, gets 3 * 5 + 2 = 17.
            // Inserting a creature anywhere but at the end shifts the types of those after it.
            const int id = static_cast<int>(rows.size());
            // Income is rounded before the sale price is taken from it, so the two agree. An
            // income of 7 at a factor of 1.25 becomes 9, and 60 seconds of it sell for 540, not
            // 525.
            const int money = RoundToInt(creature.Get<double>("money") * rule.Get<double>("money"));
            rows.push_back({.ID = id,
                            .ZibbitType = static_cast<ZibbitType>(id),
                            .RarityType = creature.Get<RarityType>("rarity"),
                            .HouseSpawn = house,
                            .Rate = creature.Get<int>("rate") * rule.Get<int>("rate"),
                            .SellPrice = money * secondsInPrice,
                            .Money = money,
                            .VariantType = variant,
                            .Name = rule.Get<std::string>("prefix") + Shared::Spaced(name),
                            .takeData = true,
                            .look = {name, static_cast<Art::ZibbitVariant>(variant)}});
        }
    }
    return rows;
}

/// The speed rises fastest over the first levels, where a new player must feel each one.
std::vector<RawFySpeedPlayer> ReadSpeeds(const Data& curve, const std::vector<double>& prices) {
    std::vector<RawFySpeedPlayer> rows;
    for (int level = 1; level <= std::ssize(prices); ++level) {
        // Progress is 0 at level 1 and 1 at the last level, so the curve starts at "first" and
        // ends at "last". An exponent below 1 makes the early steps the big ones: with 101 levels
        // and an exponent of 0.5, level 26 has progress 0.25 but already half of the gain.
        const float progress = InverseLerp(1, static_cast<float>(prices.size()), static_cast<float>(level));
        const float share = std::pow(progress, curve.Get<float>("exponent"));
        rows.push_back({level, prices[level - 1], Shared::PriceScale::SpeedPlus(level),
                        Lerp(curve.Get<float>("first"), curve.Get<float>("last"), share)});
    }
    return rows;
}

template <NamedEnum Key>
std::map<Key, std::string> ReadColors(const Data& colors) {
    std::map<Key, std::string> map;
    for (const Key key : EnumValues<Key>()) map.emplace(key, colors.Get<std::string>(EnumName(key)));
    return map;
}

}  // namespace

std::string RawFyZibbit::TypeName() const {
    // Inside the struct, VariantType means the field, so the enum has to be written with its
    // namespace.
    return VariantType == Fendly::VariantType::Normal ? look.base : fmt::format("{}_{}", look.base, VariantType);
}

RawX2Offer RawX2Offer::Read(const Data& row) {
    return {row.Get<Fendly::UnlockType>("UnlockType"), row.Get<int>("Ads")};
}

fyTables fyTables::Load() {
    const Data file = Data::Load("fendly/tables.json");
    const auto prices = Shared::PriceScale::Load();
    fyTables tables{.rawFyZibbits = ReadZibbits(Data::Load("fendly/zibbits.json")),
                    .rawFySpeedPlayers = ReadSpeeds(file["trueSpeed"], prices.speedLevels),
                    .rawX2Golds = {file.Get<RawX2Gold>("x2Gold")},
                    .rawX2Speeds = {file.Get<RawX2Speed>("x2Speed")},
                    .fyRawInterDatas = RawInterDataData::Load().rawInterDatas,
                    .rawNameAiCollections = Data::Load("hub/bot_names.json").As<std::vector<std::string>>()};
    // Slot ids start at 0 and follow the file, because SlotRow uses the id as an index.
    for (int id = 0; const int videos : file.Get<std::vector<int>>("slotVideos")) {
        tables.rawFySlots.push_back({id++, videos});
    }
    for (int house = 0; const Data& guard : file["guards"].Items()) {
        tables.rawNpcs.push_back({house++, guard.Get<int>("speed"), guard.Get<std::string>("name")});
    }
    // Levels start at 1, and the bonus equals the level: the third cost gives level 3, a factor of
    // 3 and the text "x3 cash".
    for (int level = 1; const double cost : prices.rebirths) {
        tables.fyRawRebirthDatas.push_back({level, static_cast<float>(level), cost, fmt::format("x{} cash", level)});
        ++level;
    }
    for (const auto skin : file.Get<std::vector<CharacterType>>("skinsOnMap")) {
        tables.fyRawOutFitSpawns.push_back({skin, true});
    }
    return tables;
}

const RawFyZibbit* fyTables::Draw(int houseId) const {
    WeightedRandomizer<ZibbitType> randomizer(static_cast<int>(rawFyZibbits.size()));
    for (const RawFyZibbit& row : rawFyZibbits) {
        // Rates are weights, not percentages: with 6, 3 and 1 in a house, the second comes up
        // three times in ten. A rate of 0 keeps a row out of the draw.
        if (row.HouseSpawn == houseId && row.Rate > 0) randomizer.AddOrUpdateValue(row.ZibbitType, row.Rate);
    }
    // A house with nothing to draw must be caught before GetRandom, and callers have to expect the
    // null that it leads to.
    if (!randomizer.ElementList().empty()) return Zibbit(randomizer.GetRandom());
    Log::Warning("Không có Zibbit nào có Rate > 0 cho HouseSpawn = {}", houseId);
    return nullptr;
}

fyGameConfig fyGameConfig::Load() {
    const Data file = Data::Load("fendly/config.json");
    return {ReadColors<RarityType>(file["rarityColors"]), ReadColors<VariantType>(file["variantColors"])};
}

}  // namespace Fendly
