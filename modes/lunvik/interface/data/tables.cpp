/*
 * Turns the mode's three JSON files into tables and rejects bad values while reading. The zibbit
 * table is computed: each creature's place within its rarity, the rarity's base numbers and four
 * variant multipliers give four neighbouring rows. The strength table is computed from a linear
 * rule for strength and an exponential one for cost. Snow-shop offers are read row by row as
 * written. Rows are found by position, so the order of variants and the multiples of four must
 * hold.
 */
#include "modes/lunvik/interface/data/tables.h"

#include <cctype>
#include <cmath>

namespace Lunvik {
namespace {

constexpr std::string_view ZibbitFile = "lunvik/zibbits.json";
constexpr std::string_view StrengthFile = "lunvik/strength.json";
constexpr std::string_view SnowShopFile = "lunvik/snow_shop.json";

/// A whole number of the table that fits a row's 32 bits, and is not below 0.
int Whole(const Data& where, double value) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // The negated test also catches NaN, and it must precede the cast, which is undefined for
    // values an int can't hold.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= 0 && rounded <= std::numeric_limits<int>::max())) where.Fail("gives a number out of range");
    return static_cast<int>(rounded);
}

double Positive(const Data& item, std::string_view field) {
    const double value = item.Get<double>(field);
    // Written as a negation so that NaN is refused too.
    if (!(value > 0)) item[field].Fail("must be above 0");
    return value;
}

/// "BrBrBrPatapim" reads "Br Br Br Patapim".
std::string Spaced(std::string_view name) {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A space goes in only where a capital follows a small letter, so a run of capitals stays
        // together. The cast matters because the character functions are undefined for negative
        // char values.
        const bool upper = std::isupper(static_cast<unsigned char>(name[i])) != 0;
        if (i > 0 && upper && std::islower(static_cast<unsigned char>(name[i - 1]))) spaced += ' ';
        spaced += name[i];
    }
    return spaced;
}

// The four doubles multiply a creature's base numbers, while noise is added to the rarity's noise.
struct Variant {
    VariantType type;
    std::string name;  // before the creature's
    double rate, money, strength, cup;
    int noise;
};

}  // namespace

const RawLVZibbit* RawLVZibbitData::Row(int type) const {
    // The type is used directly as an index, so numbers outside the table must be turned away
    // first.
    if (type < 0 || type >= std::ssize(rawLVZibbits)) return nullptr;
    return &rawLVZibbits[type];
}

RawLVZibbitData LoadTable(TableOf<RawLVZibbitData>) {
    return RawLVZibbitData::FromRules(Data::Load(ZibbitFile));
}

RawLVZibbitData RawLVZibbitData::FromRules(const Data& file) {
    std::vector<Variant> variants;
    for (const Data& item : file["variants"].Items()) {
        const auto type = item.Get<VariantType>("VariantType");
        // The variant's number is later added to the creature's, so it must equal its position
        // here: the third entry has to be number 2.
        if (static_cast<int>(type) != std::ssize(variants)) item["VariantType"].Fail("is out of order");
        variants.push_back({type, item.Get<std::string>("name"), item.Get<double>("rate"), Positive(item, "money"),
                            Positive(item, "strength"), Positive(item, "cup"), item.Get<int>("noise")});
        if (variants.back().rate < 0) item["rate"].Fail("is below 0");
    }
    if (variants.size() != 4) file["variants"].Fail("needs Normal, Golden, Diamond and Rainbow");
    const double sellSeconds = Positive(file, "sellSeconds");

    RawLVZibbitData table;
    table.rawLVZibbits.resize(LVZibbitCount);
    std::vector<bool> filled(LVZibbitCount);
    // Writes the four rows of one creature, from its base number up: base 8 fills rows 8 to 11. A
    // null grade marks scenery, and place counts from 0 within the rarity.
    const auto fill = [&](const Data& where, LVZibbitType creature, RarityType rarity, const Data* grade, int place) {
        const int base = static_cast<int>(creature);
        if (base % 4 != 0) where.Fail("names a variant, not a creature");
        // Testing the base is enough, since a call marks all four rows together.
        if (filled[base]) where.Fail("is listed twice");
        const std::string creatureName = file["names"].Has(EnumName(creature))
                                             ? file["names"].Get<std::string>(EnumName(creature))
                                             : Spaced(EnumName(creature));
        for (const Variant& variant : variants) {
            const int number = base + static_cast<int>(variant.type);
            filled[number] = true;
            RawLVZibbit& row = table.rawLVZibbits[number];
            row.LVZibbitType = static_cast<LVZibbitType>(number);
            row.RarityType = rarity;
            row.VariantType = variant.type;
            row.Name = variant.name.empty() ? creatureName : fmt::format("{} {}", variant.name, creatureName);
            // Leaving here keeps the defaults, so the draw weight stays 0, yet the row already has
            // its name and counts as filled.
            if (!grade) continue;  // scenery: never drawn, and earns nothing
            // Later places in a rarity are rarer and earn more by the same factor. With a step of
            // 0.5, place 2 gives 1 + 0.5 * 2 = 2, so a weight of 100 becomes 50 and a gold rate of
            // 10 becomes 20, before the variant's multipliers. Strength instead grows by a fixed
            // amount a place.
            const double step = 1 + grade->Get<double>("step") * place;
            row.ApearRate = Whole(where, grade->Get<double>("ApearRate") / step * variant.rate);
            if (row.ApearRate < 1) where.Fail(fmt::format("{} would never be drawn", row.LVZibbitType));
            row.Strength = Whole(where, (grade->Get<double>("Strength") + grade->Get<double>("strengthStep") * place) *
                                            variant.strength);
            row.Dolar = Whole(where, grade->Get<double>("Dolar") * step * variant.money);
            row.Cup = Whole(where, grade->Get<double>("Cup") * variant.cup);
            // Uses the gold rate already rounded above, so the sale price is based on the whole
            // number stored in the row.
            row.Sell = Whole(where, row.Dolar * sellSeconds);
            row.NoisyArea = grade->Get<int>("NoisyArea") + variant.noise;
            if (row.NoisyArea < 1) where.Fail("gives a noise below 1");
        }
    };
    for (const auto& [rarityName, creatures] : file["creatures"].Fields()) {
        const auto rarity = EnumFromName<RarityType>(rarityName);
        if (!rarity) creatures.Fail(fmt::format("'{}' is no rarity", rarityName));
        const Data grade = file["rarities"][rarityName];
        // The place is the order in the file, so moving a creature within its rarity changes its
        // weight, strength and gold.
        for (int place = 0; const Data& creature : creatures.Items())
            fill(creature, creature.As<LVZibbitType>(), *rarity, &grade, place++);
    }
    for (const Data& scenery : file["scenery"].Items())
        fill(scenery, scenery.As<LVZibbitType>(), RarityType::Common, nullptr, 0);
    // Catches a creature added to the enum but not to the file; checking every fourth number
    // covers all rows because they are filled in fours.
    for (int type = 0; type < LVZibbitCount; type += 4) {
        if (!filled[type]) file["creatures"].Fail(fmt::format("{} has no row", static_cast<LVZibbitType>(type)));
    }
    return table;
}

const RawUpgradeStrength& RawUpgradeStrengthData::AtLevel(int level) const {
    // Needs at least one row, because the upper bound would otherwise be -1; FromRule guarantees
    // that by refusing fewer than one level.
    return rawUpgradeStrengths[std::clamp(level, 0, TopLevel())];
}

RawUpgradeStrengthData LoadTable(TableOf<RawUpgradeStrengthData>) {
    return RawUpgradeStrengthData::FromRule(Data::Load(StrengthFile));
}

RawUpgradeStrengthData RawUpgradeStrengthData::FromRule(const Data& file) {
    const int levels = file.Get<int>("levels");
    if (levels < 1) file["levels"].Fail("must be 1 or more");
    const double first = file.Get<double>("first"), step = Positive(file, "step");
    const double firstCost = Positive(file, "firstCost"), growth = Positive(file, "growth");
    RawUpgradeStrengthData table;
    for (int level = 0; level < levels; ++level) {
        // Cost is rounded to tens. With a first cost of 50 and growth of 1.5, levels 0 to 2 cost
        // 50, 80 (from 75) and 110 (from 112.5). Each is computed from the first cost, so rounding
        // errors don't build up.
        table.rawUpgradeStrengths.push_back(
            {level, Whole(file, first + step * level),
             Whole(file, std::nearbyint(firstCost * std::pow(growth, level) / 10) * 10)});
    }
    return table;
}

RawChristmasShop RawChristmasShop::Read(const Data& row) {
    RawChristmasShop offer{.ID = row.Get<int>("ID"),
                           .ShopChristmasType = row.Get<Lunvik::ShopChristmasType>("ShopChristmasType")};
    // Only the field that matches the kind is read; the other type fields keep their defaults and
    // must not be used.
    switch (offer.ShopChristmasType) {
        case ShopChristmasType::Zibbit:
            offer.LVZibbitType = row.Get<Lunvik::LVZibbitType>("LVZibbitType");
            if (IsTree(offer.LVZibbitType)) row["LVZibbitType"].Fail("is scenery");
            break;
        case ShopChristmasType::Skin: offer.CharacterType = row.Get<Ormund::CharacterType>("CharacterType"); break;
        case ShopChristmasType::Pet:
            offer.PetType = row.Get<Ormund::PetType>("PetType");
            if (offer.PetType == PetType::None) row["PetType"].Fail("is no pet");
            break;
        case ShopChristmasType::Weapon:
            offer.WeaponType = row.Get<Ormund::WeaponType>("WeaponType");
            if (offer.WeaponType == WeaponType::None) row["WeaponType"].Fail("is no weapon");
            break;
    }
    offer.Price = row.Get<int>("Price");
    if (offer.ID < 1) row["ID"].Fail("must be 1 or more");
    if (offer.Price < 1) row["Price"].Fail("must be 1 or more");
    return offer;
}

RawChristmasShopData LoadTable(TableOf<RawChristmasShopData>) {
    // The empty braces initialise the RawTable base, which comes before the vector in aggregate
    // initialisation.
    return {{}, Data::Load(SnowShopFile).Get<std::vector<RawChristmasShop>>("offers")};
}

}  // namespace Lunvik
