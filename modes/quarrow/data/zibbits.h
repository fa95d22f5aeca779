#pragma once

#include "art/zibbits/zibbit.h"
#include "hub/tables/tables.h"
#include "modes/quarrow/data/enums.h"

namespace Quarrow {

/// A zibbit of the collection, in one variant.
struct RawQWZibbit {
    int ID = 0;  // its type's number
    Quarrow::ZibbitType ZibbitType{};
    Quarrow::RarityType RarityType{};
    std::string Name;  // as the player reads it: "Golden Tim Cheese"
    Art::ZibbitLook look;

    /// "TimCheese" or "TimCheese_Golden": the name of its type.
    std::string TypeName() const;
};

/// Every creature in every variant that it comes in, in the order of the types. Each type has one row, and every row
/// a picture.
struct RawQWZibbitData : RawTable<RawQWZibbitData, RawQWZibbit, &RawQWZibbit::ZibbitType> {
    std::vector<RawQWZibbit> rawQWZibbits;
    static constexpr auto Rows = &RawQWZibbitData::rawQWZibbits;
};
RawQWZibbitData LoadTable(TableOf<RawQWZibbitData>);

/// The rows that a file like data/quarrow/zibbits.json gives: its creatures, and the rule for their variants.
RawQWZibbitData ReadZibbits(const Data& file);

/// The name of a type, or its number when no row has it.
std::string ZibbitTypeName(const RawQWZibbitData& table, ZibbitType type);

}  // namespace Quarrow
