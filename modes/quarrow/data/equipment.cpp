/*
 * Reads the equipment table and translates between its items and the hub's coils and slaps.
 * ReadCashShop accepts a file with exactly one row for each item except None. The conversions work
 * in two ways: coils are cast, since their numbers agree in both enums, and slaps are looked up in
 * Slaps.
 */
#include "modes/quarrow/data/equipment.h"

namespace Quarrow {
namespace {

struct Pair {
    CashShopItemType item;
    SlapType slap;
};

// Searched from either side, so an item or a slap may stand here once; a repeat would never be
// found, as the search stops at the first match.
constexpr Pair Slaps[] = {{CashShopItemType::NormalSlap, SlapType::NormalSlap},
                          {CashShopItemType::InfinitySlap, SlapType::InfinitySlap},
                          {CashShopItemType::CosmicSlap, SlapType::CosmicSlap},
                          {CashShopItemType::GrapplingHook, SlapType::Hook}};

}  // namespace

RawQWCashShop RawQWCashShop::Read(const Data& row) {
    // The terms are read from the same row as the item, and two of their fields are kept.
    const RawOffer terms = RawOffer::Read(row);
    return {.CashShopItemType = row.Get<Quarrow::CashShopItemType>("CashShopItemType"),
            .DisplayName = row.Get<std::string>("DisplayName"),
            .VidCount = terms.VidCount,
            .BuyType = terms.BuyType};
}

RawQWCashShopData ReadCashShop(const Data& file) {
    RawQWCashShopData table;
    for (const Data& item : file.Items()) {
        const RawQWCashShop row = RawQWCashShop::Read(item);
        const Data type = item["CashShopItemType"];
        if (row.CashShopItemType == CashShopItemType::None) type.Fail("None is no item");
        if (table.Find(row.CashShopItemType)) type.Fail("the item has a row already");
        table.rawQWCashShops.push_back(row);
    }
    // None and repeats were refused above, so the count alone shows completeness: the enum has 8
    // members, less None makes 7, and 7 distinct rows must cover them all.
    if (std::ssize(table.rawQWCashShops) != EnumCount<CashShopItemType>() - 1) file.Fail("an item has no row");
    return table;
}

RawQWCashShopData LoadTable(TableOf<RawQWCashShopData>) {
    return ReadCashShop(Data::Load("quarrow/equipment.json"));
}

std::optional<CashShopItemType> CashShopItemOf(CoilType coil) {
    switch (coil) {
        case CoilType::SpeedCoil:
        case CoilType::GravityCoil:
        case CoilType::FusionCoil: return static_cast<CashShopItemType>(coil);  // the coils keep their numbers
        default: return std::nullopt;
    }
}

std::optional<CashShopItemType> CashShopItemOf(SlapType slap) {
    const auto pair = std::ranges::find(Slaps, slap, &Pair::slap);
    return pair == std::end(Slaps) ? std::nullopt : std::optional(pair->item);
}

std::optional<CoilType> CoilTypeOf(CashShopItemType item) {
    // The way back relies on the same equal numbers, so renumbering the coils in one enum alone
    // would give the wrong coil without an error. For any item but None, either this function or
    // SlapTypeOf has an answer, not both.
    switch (item) {
        case CashShopItemType::SpeedCoil:
        case CashShopItemType::GravityCoil:
        case CashShopItemType::FusionCoil: return static_cast<CoilType>(item);
        default: return std::nullopt;
    }
}

std::optional<SlapType> SlapTypeOf(CashShopItemType item) {
    const auto pair = std::ranges::find(Slaps, item, &Pair::item);
    return pair == std::end(Slaps) ? std::nullopt : std::optional(pair->slap);
}

}  // namespace Quarrow
