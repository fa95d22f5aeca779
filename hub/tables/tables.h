#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/data.h"
#include "hub/enums.h"

// The rows of data/hub/. `Find` gives the first row of a type, or null.
namespace Common {

/// The first row whose `field` holds `value`, or null.
template <class Row, class Field, class Value>
const Row* FindRow(const std::vector<Row>& rows, Field Row::* field, const Value& value) {
    const auto row = std::ranges::find(rows, value, field);
    return row == rows.end() ? nullptr : &*row;
}

/// Names a table to its loader.
template <class Table>
using TableOf = std::type_identity<Table>;

/// A table: the rows of one kind, in the order of their file. `Key` is the field that `Find` looks up.
///
///     struct RawSpeed { int Level; double Price; };
///     using RawSpeedData = RawTable<RawSpeed, &RawSpeed::Level>;
///     RawSpeedData LoadTable(TableOf<RawSpeedData>);  // beside the row, when the table knows where it comes from
///
///     const RawSpeed* next = RawSpeedData::Load().Find(level + 1);
template <class Row, auto Key = nullptr>
struct RawTable {
    std::vector<Row> rows;

    /// The first row with that key, or null.
    template <class Value>
        requires(Key != nullptr)
    const Row* Find(const Value& key) const {
        return FindRow(rows, Key, key);
    }

    /// Through the table's own `LoadTable`.
    static RawTable Load() { return LoadTable(TableOf<RawTable>{}); }
};

/// One entry of the mode list.
struct RawGameItem {
    Common::MiniGameID MiniGameID{};
    std::string GameName;
    Common::BuyType BuyType{};
    int VidCount = 0;
    int timeCountDown = 0;  // hours from the first showing; 0 or less: no countdown
    bool countDownThenOpen = false;
    int MinOnlineFake = 0;
    int MaxOnlineFake = 0;

    static RawGameItem Read(const Data& row);
};

using RawGameItemData = RawTable<RawGameItem, &RawGameItem::MiniGameID>;

/// One skin.
struct RawCharacterType {
    Common::CharacterType CharacterType{};
    std::string Name;  // as the player reads it
    Common::BuyType BuyType{};
    int Cash = 0;
    int CountVid = 0;
    bool ShowInShop = true;

    static RawCharacterType Read(const Data& row);
    bool operator==(const RawCharacterType&) const = default;
};

/// The row of a skin is at the position of its number.
using RawCharacterTypeData = RawTable<RawCharacterType, &RawCharacterType::CharacterType>;

struct RawSlapData {
    Common::SlapType SlapType{};
    std::string Name;
    Common::BuyType BuyType{};
    int VidCount = 0;
    int CoolDown = 0;  // seconds between attacks

    static RawSlapData Read(const Data& row);
    bool operator==(const RawSlapData&) const = default;
};

/// The row of a slap is at the position of its number minus 1.
using RawSlapDataData = RawTable<RawSlapData, &RawSlapData::SlapType>;

struct RawCoilData {
    Common::CoilType CoilType{};
    std::string Name;
    Common::BuyType BuyType{};
    int VidCount = 0;

    static RawCoilData Read(const Data& row);
    bool operator==(const RawCoilData&) const = default;
};

/// The row of a coil is at the position of its number minus 1.
using RawCoilDataData = RawTable<RawCoilData, &RawCoilData::CoilType>;

/// The terms of an offer that is not an item.
struct RawOffer {
    Common::BuyType BuyType{};
    int VidCount = 0;

    static RawOffer Read(const Data& row);
};

using RawAdmin = RawOffer;
using RawFinishObby = RawOffer;

using RawAdminData = RawTable<RawAdmin>;
using RawFinishObbyData = RawTable<RawFinishObby>;

struct CommonRawBotName {
    std::string name;

    static CommonRawBotName Read(const Data& row) { return {row.As<std::string>()}; }
};

using CommonRawBotNameData = RawTable<CommonRawBotName>;

/// A cash bonus of an ad-break panel.
struct RawInterData {
    int id = 0;
    int CashBonus = 0;

    static RawInterData Read(const Data& row) { return {row.Get<int>("id"), row.Get<int>("CashBonus")}; }
};

/// `Load` gives the bonuses that modes without a table of their own share.
using RawInterDataData = RawTable<RawInterData>;
RawInterDataData LoadTable(TableOf<RawInterDataData>);

}  // namespace Common
