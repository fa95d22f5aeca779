/*
 * Turns the mode's JSON files into typed tables. Health, speed, money bonus and rebirth rows are
 * computed from a few numbers of a rule, while worlds, enemies, rivals and offers are read from
 * lists. The unnamed TableOf argument carries no data and only picks the overload for a table
 * type. Each loader opens its files itself, so the tables can be loaded in any order. Values out
 * of range are reported through Fail on the field that holds them.
 */
#include "modes/pavrel/data/tables.h"

#include <cmath>
#include <limits>

#include "modes/shared/economy/price_scale.h"

namespace Pavrel {

namespace {

constexpr std::string_view UpgradeFile = "pavrel/upgrades.json";
constexpr std::string_view WorldFile = "pavrel/worlds.json";
constexpr std::string_view OfferFile = "pavrel/offers.json";

/// Two significant digits, as a price tag would show it.
double RoundPrice(double price) {
    // Below 100 a whole number has at most two digits already. This branch also keeps 0 away from
    // the logarithm, which has no finite value there.
    if (price < 100) return std::round(price);
    // The unit is the place of the second digit. For 1234 the logarithm is 3.09, so the unit is 10
    // to the power 2, and 12.34 units round to 12, which gives 1200.
    const double unit = std::pow(10.0, std::floor(std::log10(price)) - 1);
    return std::round(price / unit) * unit;
}

/// The `step`-th price of a rule that starts at `first` and grows by `growth` a step.
int Price(const Data& rule, std::string_view first, std::string_view growth, int step) {
    // Step 0 gives the first price itself, rounded. With a first price of 50 and a growth of 1.5,
    // step 3 gives 168.75, rounded to 170.
    const double price = RoundPrice(rule.Get<double>(first) * std::pow(rule.Get<double>(growth), step));
    // Written as a negation so that NaN, which fails every comparison, is caught too. The check
    // must come before the cast, which is undefined for a value that an int cannot hold.
    if (!(price >= 0 && price <= std::numeric_limits<int>::max())) {
        rule[growth].Fail(fmt::format("step {} would cost {}, which a price cannot hold", step, price));
    }
    return static_cast<int>(price);
}

// The health, speed and money bonus tables all take their count from here, so they have the same
// number of levels.
int LevelCount(const Data& file) {
    const int levels = file.Get<int>("levels");
    if (levels < 1) file["levels"].Fail("there must be a level 1");
    return levels;
}

/// A level's price: nothing for level 1, then the rule from level 2.
int LevelPrice(const Data& rule, int level) {
    // Level 2 is step 0 of the rule and costs the first price; level 5 is step 3.
    return level == 1 ? 0 : Price(rule, "firstPrice", "priceGrowth", level - 2);
}

void RequireAtLeast(const Data& row, std::string_view field, int least) {
    if (row.Get<int>(field) < least) row[field].Fail(fmt::format("must be {} or more", least));
}

}  // namespace

RawHealthDataData LoadTable(TableOf<RawHealthDataData>) {
    const Data file = Data::Load(UpgradeFile);
    const Data rule = file["health"];
    const int levels = LevelCount(file);
    RawHealthDataData table;
    for (int level = 1; level <= levels; ++level) {
        // Goes from 0 at level 1 to 1 at the last level: with 11 levels, level 6 gets 0.5. The max
        // keeps the range from being empty when there is a single level, which then gets the first
        // value.
        const float share = InverseLerp(1, std::max(levels, 2), level);
        // Rounded to whole tens: 325 is 32.5 tens, which round to 33 and give 330.
        const int health =
            static_cast<int>(std::round(Lerp(rule.Get<float>("first"), rule.Get<float>("last"), share) / 10)) * 10;
        // Anything under 5 has been rounded to 0 by now, and the max raises it to 1, so that no
        // level leaves a runner without health.
        table.rawHealthDatas.push_back({level, LevelPrice(rule, level), std::max(health, 1)});
    }
    return table;
}

RawSpeedDataData LoadTable(TableOf<RawSpeedDataData>) {
    const Data file = Data::Load(UpgradeFile);
    const Data rule = file["speed"];
    const int levels = LevelCount(file);
    RawSpeedDataData table;
    for (int level = 1; level <= levels; ++level) {
        // Steepest at first, so that the first few levels can be felt.
        const float share = std::pow(InverseLerp(1, std::max(levels, 2), level), rule.Get<float>("curve"));
        // A curve below 1 lifts the early shares: with 0.5, a share of 0.25 becomes 0.5. Shares 0
        // and 1 stay put for any positive curve, so the first and last speeds hold. The third
        // value is the number shown, the fourth the speed in metres a second.
        table.rawSpeedDatas.push_back({level, LevelPrice(rule, level), Shared::PriceScale::SpeedPlus(level),
                                       Lerp(rule.Get<float>("firstSpeed"), rule.Get<float>("lastSpeed"), share)});
    }
    return table;
}

RawMonneyBonusDataData LoadTable(TableOf<RawMonneyBonusDataData>) {
    const Data file = Data::Load(UpgradeFile);
    const Data rule = file["moneyBonus"];
    // The first cost is the divisor of each bonus below, so it must not be 0.
    RequireAtLeast(rule, "firstCost", 1);
    const int levels = LevelCount(file);
    const int first = Price(rule, "firstCost", "costGrowth", 0);
    RawMonneyBonusDataData table;
    for (int level = 1; level <= levels; ++level) {
        // Counts from level 1, unlike LevelPrice, because the reward is based on this cost and
        // level 1 must earn something too.
        const int cost = Price(rule, "firstCost", "costGrowth", level - 1);
        // Both costs are already rounded, so the bonus matches the prices shown: 100 against a
        // first cost of 40 gives 2.5, and level 1 gives exactly 1.
        table.rawMonneyBonusDatas.push_back({level, cost, static_cast<float>(cost) / static_cast<float>(first)});
    }
    return table;
}

RawRebirthDataData LoadTable(TableOf<RawRebirthDataData>) {
    const Data rule = Data::Load(UpgradeFile)["rebirths"];
    const auto elsewhere = Shared::PriceScale::Load().rebirths;  // by count, from 0
    const double growth = rule.Get<double>("priceGrowth");
    RawRebirthDataData table;
    // Carries the last price from one rebirth to the next. At 0 it adds nothing to the first,
    // which is set by the other two terms.
    double price = 0;
    for (int count = 1; count <= rule.Get<int>("count"); ++count) {
        // Each at least its own rule, as dear as elsewhere, and dearer than the one before.
        price = std::max({static_cast<double>(Price(rule, "firstPrice", "priceGrowth", count - 1)), price * growth,
                          count < std::ssize(elsewhere) ? elsewhere[count] : 0.0});
        // The rounded price is the one carried on, so the next rebirth grows from what is really
        // charged.
        price = RoundPrice(price);
        // Keeps the cast to 64 bits defined and leaves room above the dearest price. The rule's
        // own price must fit an int, as Price checks, but the carried price may grow past that.
        if (!(price <= static_cast<double>(std::numeric_limits<std::int64_t>::max()) / 4)) {
            rule["count"].Fail(fmt::format("rebirth {} would cost {}, which cash cannot hold", count, price));
        }
        table.rawRebirthDatas.push_back({count, static_cast<float>(count), static_cast<std::int64_t>(price)});
    }
    return table;
}

RawWorldData RawWorldData::Read(const Data& row) {
    RequireAtLeast(row, "reBirthNeed", 0);
    RequireAtLeast(row, "vidCount", 0);
    // This is a factor of the race reward, so 0 would wipe the reward out.
    RequireAtLeast(row, "monneyBonus", 1);
    return {row.Get<Pavrel::WordType>("WordType"), row.Get<int>("reBirthNeed"), row.Get<int>("vidCount"),
            row.Get<std::string>("WorldName"), row.Get<int>("monneyBonus")};
}

RawWorldDataData LoadTable(TableOf<RawWorldDataData>) {
    // The empty braces stand for the RawTable base, which aggregate initialisation expects before
    // the rows.
    return {{}, Data::Load(WorldFile).As<std::vector<RawWorldData>>()};
}

RawEnemyDataData LoadTable(TableOf<RawEnemyDataData>) {
    RawEnemyDataData table;
    // Flattens the lists of all worlds into one table, so each row carries the world it came from.
    for (const Data& world : Data::Load(WorldFile).Items()) {
        for (const Data& row : world["enemies"].Items()) {
            const auto type = row.Get<EnemyType>("EnemyType");
            // None has no sound of its name either, so the lookup below would find nothing for it.
            if (type == EnemyType::None) row["EnemyType"].Fail("an enemy needs a template");
            RequireAtLeast(row, "EnemyDamage", 0);
            RequireAtLeast(row, "EnenmySpeed", 1);
            RequireAtLeast(row, "RateAppear", 0);
            // Each kind has the sound of its own name.
            table.rawEnemyDatas.push_back({world.Get<WordType>("WordType"), type, row.Get<int>("EnemyDamage"),
                                           row.Get<int>("EnenmySpeed"), row.Get<int>("RateAppear"),
                                           row.Get<std::string>("Name"),
                                           EnumFromName<pz67_SoundType>(EnumName(type)).value()});
        }
    }
    return table;
}

RawAIDataData LoadTable(TableOf<RawAIDataData>) {
    RawAIDataData table;
    for (const Data& world : Data::Load(WorldFile).Items()) {
        const Data bots = world["bots"];
        RequireAtLeast(bots, "AIHPMin", 1);
        // The upper end is checked against the lower one, so a range cannot be inverted. Equal
        // ends are allowed and give a fixed value.
        RequireAtLeast(bots, "AIHPMax", bots.Get<int>("AIHPMin"));
        RequireAtLeast(bots, "AISpeedMin", 1);
        RequireAtLeast(bots, "AISpeedMax", bots.Get<int>("AISpeedMin"));
        table.rawAIDatas.push_back({world.Get<WordType>("WordType"), bots.Get<int>("AIHPMin"), bots.Get<int>("AIHPMax"),
                                    bots.Get<int>("AISpeedMin"), bots.Get<int>("AISpeedMax")});
    }
    return table;
}

PzRawOutFitSpawn PzRawOutFitSpawn::Read(const Data& row) {
    // The row is a bare character name and not an object with fields, so ShouldSpawn keeps its
    // default of true.
    return {row.As<Common::CharacterType>()};
}

PzRawOutFitSpawnData LoadTable(TableOf<PzRawOutFitSpawnData>) {
    return {{}, Data::Load(OfferFile).Get<std::vector<PzRawOutFitSpawn>>("outfits")};
}

RawIAPShop RawIAPShop::Read(const Data& row) {
    const RawIAPShop boost{row.Get<Pavrel::IapType>("IapType"), row.Get<Common::BuyType>("BuyType"),
                           row.Get<int>("VidCount")};
    // The count matters just for boosts opened by videos, where 0 would ask for nothing. For other
    // ways to buy it is read but not checked.
    if (boost.BuyType == BuyType::Video) RequireAtLeast(row, "VidCount", 1);
    return boost;
}

RawIAPShopData LoadTable(TableOf<RawIAPShopData>) {
    return {{}, Data::Load(OfferFile).Get<std::vector<RawIAPShop>>("boosts")};
}

RawInterDataData LoadAdBreaks() {
    return {{}, Data::Load(OfferFile).Get<std::vector<RawInterData>>("adBreaks")};
}

const SkyInfo* MaterialCollection::GetSky(WordType world) const {
    // The pointer leads into this collection's own map, so it must not be kept longer than the
    // collection.
    const auto entry = materials.find(world);
    return entry == materials.end() ? nullptr : &entry->second;
}

MaterialCollection MaterialCollection::Load() {
    MaterialCollection collection;
    for (const Data& world : Data::Load(WorldFile).Items()) {
        const Data sky = world["sky"];
        // emplace does not overwrite, so a world listed twice keeps its first sky, just as Find
        // gives the first row that matches.
        collection.materials.emplace(world.Get<WordType>("WordType"),
                                     SkyInfo{sky.Get<std::string>("mat_sky"), sky.Get<float>("Indentify_light")});
    }
    return collection;
}

}  // namespace Pavrel
