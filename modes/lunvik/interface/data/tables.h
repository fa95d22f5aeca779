#pragma once

#include <string>
#include <vector>

#include "hub/tables/tables.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/houses/tables.h"

namespace Lunvik {

/// A zibbit of the mode. The table holds one row per `LVZibbitType`, at the position of its number.
struct RawLVZibbit {
    Lunvik::LVZibbitType LVZibbitType{};
    Ormund::RarityType RarityType{};
    int ApearRate = 0;  // weight of the draw; 0 for what is never drawn
    int Strength = 0;   // carried at full speed from this strength up
    int Dolar = 0;      // gold a second in a home slot
    int Cup = 0;        // on its first arrival home
    Ormund::VariantType VariantType{};
    int Sell = 0;
    int NoisyArea = 1;  // the noise ring of its pick-up is this many times as wide
    std::string Name;   // as the player reads it
};

struct RawLVZibbitData : RawTable<RawLVZibbitData, RawLVZibbit, &RawLVZibbit::LVZibbitType> {
    std::vector<RawLVZibbit> rawLVZibbits;
    static constexpr auto Rows = &RawLVZibbitData::rawLVZibbits;

    /// The row of the type; null for a number that is no type.
    const RawLVZibbit* Row(int type) const;

    /// The rows from the rules of data/lunvik/zibbits.json.
    static RawLVZibbitData FromRules(const Data& file);
};
RawLVZibbitData LoadTable(TableOf<RawLVZibbitData>);

/// A strength level: the strength it gives, and the gold that the next level costs.
struct RawUpgradeStrength {
    int Level = 0;
    int Strength = 0;
    int Cost = 0;
};

/// Level i at position i, from 0.
struct RawUpgradeStrengthData : RawTable<RawUpgradeStrengthData, RawUpgradeStrength, &RawUpgradeStrength::Level> {
    std::vector<RawUpgradeStrength> rawUpgradeStrengths;
    static constexpr auto Rows = &RawUpgradeStrengthData::rawUpgradeStrengths;

    /// The row of a level; the nearest row for a level outside the table.
    const RawUpgradeStrength& AtLevel(int level) const;
    int TopLevel() const { return static_cast<int>(rawUpgradeStrengths.size()) - 1; }

    /// The levels from the rule of data/lunvik/strength.json.
    static RawUpgradeStrengthData FromRule(const Data& file);
};
RawUpgradeStrengthData LoadTable(TableOf<RawUpgradeStrengthData>);

/// An offer of the snow shop. Only the type field of its kind means anything.
struct RawChristmasShop {
    int ID = 0;  // the set it belongs to, from 1
    Lunvik::ShopChristmasType ShopChristmasType{};
    Lunvik::LVZibbitType LVZibbitType{};
    Ormund::CharacterType CharacterType{};
    Ormund::PetType PetType{};
    Ormund::WeaponType WeaponType{};
    int Price = 0;  // snow

    static RawChristmasShop Read(const Data& row);
};

struct RawChristmasShopData : RawTable<RawChristmasShopData, RawChristmasShop, &RawChristmasShop::ID> {
    std::vector<RawChristmasShop> rawChristmasShops;
    static constexpr auto Rows = &RawChristmasShopData::rawChristmasShops;
};
RawChristmasShopData LoadTable(TableOf<RawChristmasShopData>);

/// Every table of the mode: its own three, and the road mode's, which both modes read.
struct Tables : Ormund::Tables {
    RawLVZibbitData rawLVZibbitData = RawLVZibbitData::Load();
    RawUpgradeStrengthData rawUpgradeStrengthData = RawUpgradeStrengthData::Load();
    RawChristmasShopData rawChristmasShopData = RawChristmasShopData::Load();

    /// The lucky server's weights of the road mode's zibbits, for the tree rivals' road.
    const RawZibbitData& rawZibbitIAP() const { return rawZibbitLucky; }
};

}  // namespace Lunvik
