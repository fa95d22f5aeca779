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

/// What every table shares: the rows of one kind, in the order of their file, under the list name that the table
/// gives them (`Rows` points at it). `Key` is the field that `Find` looks up.
///
///     struct RawSpeed { int Level; double Price; };
///     struct RawSpeedData : RawTable<RawSpeedData, RawSpeed, &RawSpeed::Level> {
///         std::vector<RawSpeed> rawSpeeds;
///         static constexpr auto Rows = &RawSpeedData::rawSpeeds;
///     };
///     RawSpeedData LoadTable(TableOf<RawSpeedData>);  // beside the row, when the table knows where it comes from
///
///     const RawSpeed* next = RawSpeedData::Load().Find(level + 1);
template <class Table, class Row, auto Key = nullptr>
struct RawTable {
    /// The first row with that key, or null.
    template <class Value>
        requires(Key != nullptr)
    const Row* Find(const Value& key) const {
        return FindRow(static_cast<const Table&>(*this).*Table::Rows, Key, key);
    }

    /// Through the table's own `LoadTable`.
    static Table Load() { return LoadTable(TableOf<Table>{}); }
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

struct RawGameItemData : RawTable<RawGameItemData, RawGameItem, &RawGameItem::MiniGameID> {
    std::vector<RawGameItem> rawGameItems;
    static constexpr auto Rows = &RawGameItemData::rawGameItems;
};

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
struct RawCharacterTypeData : RawTable<RawCharacterTypeData, RawCharacterType, &RawCharacterType::CharacterType> {
    std::vector<RawCharacterType> rawCharacterTypes;
    static constexpr auto Rows = &RawCharacterTypeData::rawCharacterTypes;
};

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
struct RawSlapDataData : RawTable<RawSlapDataData, RawSlapData, &RawSlapData::SlapType> {
    std::vector<RawSlapData> rawSlapDatas;
    static constexpr auto Rows = &RawSlapDataData::rawSlapDatas;
};

struct RawCoilData {
    Common::CoilType CoilType{};
    std::string Name;
    Common::BuyType BuyType{};
    int VidCount = 0;

    static RawCoilData Read(const Data& row);
    bool operator==(const RawCoilData&) const = default;
};

/// The row of a coil is at the position of its number minus 1.
struct RawCoilDataData : RawTable<RawCoilDataData, RawCoilData, &RawCoilData::CoilType> {
    std::vector<RawCoilData> rawCoilDatas;
    static constexpr auto Rows = &RawCoilDataData::rawCoilDatas;
};

/// The terms of an offer that is not an item.
struct RawOffer {
    Common::BuyType BuyType{};
    int VidCount = 0;

    static RawOffer Read(const Data& row);
};

using RawAdmin = RawOffer;
using RawFinishObby = RawOffer;

struct RawAdminData : RawTable<RawAdminData, RawAdmin> {
    std::vector<RawAdmin> rawAdmins;
    static constexpr auto Rows = &RawAdminData::rawAdmins;
};
struct RawFinishObbyData : RawTable<RawFinishObbyData, RawFinishObby> {
    std::vector<RawFinishObby> rawFinishObbys;
    static constexpr auto Rows = &RawFinishObbyData::rawFinishObbys;
};

struct CommonRawBotName {
    std::string name;

    static CommonRawBotName Read(const Data& row) { return {row.As<std::string>()}; }
};

struct CommonRawBotNameData : RawTable<CommonRawBotNameData, CommonRawBotName> {
    std::vector<CommonRawBotName> commonRawBotNames;
    static constexpr auto Rows = &CommonRawBotNameData::commonRawBotNames;
};

/// A cash bonus of an ad-break panel.
struct RawInterData {
    int id = 0;
    int CashBonus = 0;

    static RawInterData Read(const Data& row) { return {row.Get<int>("id"), row.Get<int>("CashBonus")}; }
};

/// `Load` gives the bonuses that modes without a table of their own share.
struct RawInterDataData : RawTable<RawInterDataData, RawInterData> {
    std::vector<RawInterData> rawInterDatas;
    static constexpr auto Rows = &RawInterDataData::rawInterDatas;
};
RawInterDataData LoadTable(TableOf<RawInterDataData>);

}  // namespace Common
