#pragma once

#include <optional>

#include "hub/tables/tables.h"
#include "modes/quarrow/data/enums.h"

namespace Quarrow {

/// An item of the equipment bar: what it takes to own it. Owning and wearing it is the shared profile's.
struct RawQWCashShop {
    Quarrow::CashShopItemType CashShopItemType{};
    std::string DisplayName;    // also the name of the slap row that the unlock panel is shown
    int VidCount = 0;           // rewarded videos to unlock
    Common::BuyType BuyType{};  // only a `Video` row is ever locked

    static RawQWCashShop Read(const Data& row);
};

/// One row for each item, each of them a coil or a slap of the hub's.
struct RawQWCashShopData : RawTable<RawQWCashShopData, RawQWCashShop, &RawQWCashShop::CashShopItemType> {
    std::vector<RawQWCashShop> rawQWCashShops;
    static constexpr auto Rows = &RawQWCashShopData::rawQWCashShops;
};
RawQWCashShopData LoadTable(TableOf<RawQWCashShopData>);

/// The rows of a file like data/quarrow/equipment.json.
RawQWCashShopData ReadCashShop(const Data& file);

// Between the hub's items and the table's, both ways; nothing for an item that the table does not know.
std::optional<CashShopItemType> CashShopItemOf(CoilType coil);
std::optional<CashShopItemType> CashShopItemOf(SlapType slap);
std::optional<CoilType> CoilTypeOf(CashShopItemType item);
std::optional<SlapType> SlapTypeOf(CashShopItemType item);

/// The mode's own list of skins and their terms. The skin shop goes by the hub's table, so this one stays empty.
struct RawQWCharacterType {
    Common::CharacterType CharacterType{};
    Common::BuyType BuyType{};
    int Cash = 0;
    int CountVid = 0;
    int DoubleVid = 0;
    bool ShowInShop = true;
};

struct RawQWCharacterTypeData
    : RawTable<RawQWCharacterTypeData, RawQWCharacterType, &RawQWCharacterType::CharacterType> {
    std::vector<RawQWCharacterType> rawQWCharacterTypes;
    static constexpr auto Rows = &RawQWCharacterTypeData::rawQWCharacterTypes;
};

}  // namespace Quarrow
