#pragma once

#include <algorithm>
#include <string>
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

struct RawGameItemData {
    std::vector<RawGameItem> rawGameItems;

    const RawGameItem* Find(MiniGameID id) const { return FindRow(rawGameItems, &RawGameItem::MiniGameID, id); }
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
struct RawCharacterTypeData {
    std::vector<RawCharacterType> rawCharacterTypes;

    const RawCharacterType* Find(CharacterType type) const {
        return FindRow(rawCharacterTypes, &RawCharacterType::CharacterType, type);
    }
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
struct RawSlapDataData {
    std::vector<RawSlapData> rawSlapDatas;

    const RawSlapData* Find(SlapType type) const { return FindRow(rawSlapDatas, &RawSlapData::SlapType, type); }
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
struct RawCoilDataData {
    std::vector<RawCoilData> rawCoilDatas;

    const RawCoilData* Find(CoilType type) const { return FindRow(rawCoilDatas, &RawCoilData::CoilType, type); }
};

/// The terms of an offer that is not an item.
struct RawOffer {
    Common::BuyType BuyType{};
    int VidCount = 0;

    static RawOffer Read(const Data& row);
};

using RawAdmin = RawOffer;
using RawFinishObby = RawOffer;

struct RawAdminData {
    std::vector<RawAdmin> rawAdmins;
};

struct RawFinishObbyData {
    std::vector<RawFinishObby> rawFinishObbys;
};

struct CommonRawBotName {
    std::string name;

    static CommonRawBotName Read(const Data& row) { return {row.As<std::string>()}; }
};

struct CommonRawBotNameData {
    std::vector<CommonRawBotName> commonRawBotNames;
};

/// A cash bonus of an ad-break panel.
struct RawInterData {
    int id = 0;
    int CashBonus = 0;

    static RawInterData Read(const Data& row) { return {row.Get<int>("id"), row.Get<int>("CashBonus")}; }
};

struct RawInterDataData {
    std::vector<RawInterData> rawInterDatas;

    /// The bonuses that modes without a table of their own share.
    static RawInterDataData Load();
};

}  // namespace Common
