/*
 * Turns the mode's JSON files and the shared price scale into tables of rows. There is one
 * LoadTable for each table, and its unnamed argument only selects the overload. Plain lists of
 * prices or counts get their level or id from their place in the list, while lists of records are
 * read field by field. The zibbit table is multiplied out from kinds and variants.
 */
#include "modes/vannoch/data/tables.h"

#include <map>

#include <fmt/format.h>

#include "modes/shared/economy/price_scale.h"

namespace Vannoch {

namespace {

constexpr std::string_view UpgradeFile = "vannoch/upgrades.json";
constexpr std::string_view OfferFile = "vannoch/offers.json";

/// One row for each price, from level 1.
template <class MakeRow>
auto Levels(const std::vector<double>& prices, MakeRow makeRow) {
    // The row type is whatever makeRow returns; inside decltype the call is never run. Prices of
    // 10 and 25 give level 1 at 10 and level 2 at 25, and an empty list gives no rows.
    std::vector<decltype(makeRow(1, 0.0))> rows;
    for (int level = 1; const double price : prices) rows.push_back(makeRow(level++, price));
    return rows;
}

VhRawZibbit Variant(const Data& rarity, const Data& kind, const Data& variant) {
    const auto variantType = variant.Get<VariantType>("VariantType");
    const auto name = kind.Get<std::string>("Name");
    // A variant's type is the kind's number plus the number of its VariantType, so ZibbitType has
    // to keep its numbering in step with VariantType. Renumbering either one would pair rows with
    // the wrong creature.
    const int number = static_cast<int>(kind.Get<ZibbitType>("ZibbitType")) + static_cast<int>(variantType);
    // Rate and Money are products: a kind with Money 5 and a variant with income 3 give 15.
    // AliveTime comes from the rarity, so its kinds and variants share it.
    return {.ZibbitType = static_cast<ZibbitType>(number),
            .RarityType = rarity.Get<RarityType>("RarityType"),
            .Rate = kind.Get<int>("Rate") * variant.Get<int>("rate"),
            .Money = kind.Get<int>("Money") * variant.Get<int>("income"),
            .VariantType = variantType,
            .Name = variantType == VariantType::Normal ? name : fmt::format("{} {}", variantType, name),
            .AliveTime = rarity.Get<int>("AliveTime"),
            .takeData = true};
}

template <NamedEnum Key>
std::map<Key, std::string> ColorsOf(const Data& record) {
    std::map<Key, std::string> colors;
    // Asks for every value of the enum by name, so the record needs an entry for each, and a new
    // value needs a new entry.
    for (const Key key : EnumValues<Key>()) colors[key] = record.Get<std::string>(EnumName(key));
    return colors;
}

}  // namespace

VhRawZibbitData LoadTable(TableOf<VhRawZibbitData>) {
    const Data file = Data::Load("vannoch/zibbits.json");
    // Row 0 is a blank, so that a row's ID is also its index: the first real row makes the size 2
    // and gets ID 1.
    std::vector<VhRawZibbit> rows(1);
    for (const Data& rarity : file["rarities"].Items()) {
        for (const Data& kind : rarity["kinds"].Items()) {
            for (const Data& variant : file["variants"].Items()) {
                auto& row = rows.emplace_back(Variant(rarity, kind, variant));
                row.ID = static_cast<int>(rows.size()) - 1;
                // A fixed multiple of the row's own Money, after the variant's factor: Money 15
                // and sellSeconds 60 would give 900.
                row.SellPrice = row.Money * file.Get<int>("sellSeconds");
            }
        }
    }
    return {.vhRawZibbits = rows};
}

VhRawCarryDataData LoadTable(TableOf<VhRawCarryDataData>) {
    // The level is also the last value of the row, so the third cost makes level 3 with a value of
    // 3. The income table below does the same.
    return {.vhRawCarryDatas = Levels(Data::Load(UpgradeFile).Get<std::vector<double>>("carryCosts"),
                                      [](int level, double cost) { return VhRawCarryData{level, cost, level}; })};
}

VhRawSpeedDataData LoadTable(TableOf<VhRawSpeedDataData>) {
    const Data run = Data::Load(UpgradeFile)["runSpeed"];
    const auto prices = Shared::PriceScale::Load().speedLevels;
    // InverseLerp gives 0 at level 1 and 1 at the last level, so the speeds begin at `first` and
    // end at `last` whatever the curve. With 5 levels and a curve of 0.5, level 2 is a quarter of
    // the way, and its root, 0.5, already gives half of the whole gain.
    return {.vhRawSpeedDatas = Levels(prices, [&](int level, double cost) {
                // The curve is steepest at first, so that the first few levels can be felt.
                const float share = std::pow(InverseLerp(1, prices.size(), level), run.Get<float>("curve"));
                return VhRawSpeedData{level, cost, Shared::PriceScale::SpeedPlus(level),
                                      Lerp(run.Get<float>("first"), run.Get<float>("last"), share)};
            })};
}

VhRawMonneyBonusDataData LoadTable(TableOf<VhRawMonneyBonusDataData>) {
    return {.vhRawMonneyBonusDatas = Levels(
                Data::Load(UpgradeFile).Get<std::vector<double>>("incomeCosts"),
                [](int level, double cost) { return VhRawMonneyBonusData{level, cost, static_cast<float>(level)}; })};
}

VhRawRebirthDataData LoadTable(TableOf<VhRawRebirthDataData>) {
    // The shared scale counts from the level a player starts at, which is free; here the count of rebirths starts
    // at 0, so rebirth N is the scale's step N and the first one costs as much as in every other mode. The scale
    // doubles from step to step, and so does the last rebirth, which keeps as many levels as before.
    const auto prices = Shared::PriceScale::Load().rebirths;
    VhRawRebirthDataData table;
    for (int level = 1; level <= std::ssize(prices); ++level) {
        // Prices of 0, 100 and 200 give rebirth 1 at 100, rebirth 2 at 200 and rebirth 3 at 400.
        // With an empty scale the loop never runs, so back() is not reached.
        const double cost = level < std::ssize(prices) ? prices[level] : 2 * prices.back();
        table.vhRawRebirthDatas.push_back({level, static_cast<float>(level), cost});
    }
    return table;
}

VhRawEnemyData VhRawEnemyData::Read(const Data& row) {
    // The values are given by position, so their order has to match the order of the struct's
    // fields. The enum is written with its namespace because the field of the same name hides it
    // here.
    return {row.Get<Vannoch::EnemyType>("EnemyType"), row.Get<int>("EnemyDamage"), row.Get<int>("EnenmySpeed"),
            row.Get<int>("RateAppear"), row.Get<std::string>("Name")};
}

VhRawEnemyDataData LoadTable(TableOf<VhRawEnemyDataData>) {
    return {.vhRawEnemyDatas = Data::Load("vannoch/waves.json").As<std::vector<VhRawEnemyData>>()};
}

VhRawIAPShop VhRawIAPShop::Read(const Data& row) {
    return {row.Get<Vannoch::IapType>("IapType"), row.Get<std::string>("Name"), row.Get<Common::BuyType>("BuyType"),
            row.Get<int>("VidCount")};
}

VhRawIAPShopData LoadTable(TableOf<VhRawIAPShopData>) {
    return {.vhRawIAPShops = Data::Load(OfferFile).Get<std::vector<VhRawIAPShop>>("boosters")};
}

RawZibBitHolderData LoadTable(TableOf<RawZibBitHolderData>) {
    RawZibBitHolderData table;
    // Ids count from 1 in the order of the list, so inserting a number in the middle shifts the
    // ids after it.
    for (int id = 1; const int videos : Data::Load(OfferFile).Get<std::vector<int>>("holderVideos")) {
        table.rawZibBitHolders.push_back({id++, videos});
    }
    return table;
}

RawHidingSpot RawHidingSpot::Read(const Data& row) {
    return {row.Get<int>("id"), row.Get<int>("VidCount"), row.Get<Common::BuyType>("BuyType")};
}

RawHidingSpotData LoadTable(TableOf<RawHidingSpotData>) {
    return {.rawHidingSpots = Data::Load(OfferFile).Get<std::vector<RawHidingSpot>>("hidingSpots")};
}

RawOutFitSpawnData LoadTable(TableOf<RawOutFitSpawnData>) {
    return {.rawOutFitSpawns = Data::Load(OfferFile).Get<std::vector<RawOutFitSpawn>>("outfits")};
}

Vh_GameConfig Vh_GameConfig::Load() {
    const Data file = Data::Load("vannoch/colors.json");
    // Both groups are keyed by the names of their enum's values.
    return {ColorsOf<RarityType>(file["rarities"]), ColorsOf<VariantType>(file["variants"])};
}

}  // namespace Vannoch
