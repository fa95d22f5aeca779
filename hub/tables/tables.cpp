/*
 * Turns the rows of the hub's tables into structs. A field read with a second argument may be left
 * out of its row and takes that value. The readers here pass their video counts through
 * `ReadVideoCount`, so the rule for rows won by videos is kept in one place.
 */
#include "hub/tables/tables.h"

namespace Common {
namespace {

/// A row that is won by videos must ask for at least one.
int ReadVideoCount(const Data& row, std::string_view field) {
    const int count = row.Get(field, 0);
    // A missing count has become 0 by now. That passes under another `BuyType`, while under
    // `Video` a missing count and a written 0 both fail.
    if (row.Get<BuyType>("BuyType") == BuyType::Video && count < 1) row.Fail(fmt::format("{} is below 1", field));
    return count;
}

}  // namespace

// Designated initializers must follow the order in which the struct declares its fields. The types
// need `Common::` because the members of the same name hide them.
RawGameItem RawGameItem::Read(const Data& row) {
    return {.MiniGameID = row.Get<Common::MiniGameID>("MiniGameID"),
            .GameName = row.Get<std::string>("GameName"),
            .BuyType = row.Get<Common::BuyType>("BuyType"),
            .VidCount = ReadVideoCount(row, "VidCount"),
            .timeCountDown = row.Get("timeCountDown", 0),
            .countDownThenOpen = row.Get("countDownThenOpen", false),
            .MinOnlineFake = row.Get<int>("MinOnlineFake"),
            .MaxOnlineFake = row.Get<int>("MaxOnlineFake")};
}

RawCharacterType RawCharacterType::Read(const Data& row) {
    // The video count of a skin is named `CountVid`, not `VidCount` as in the other rows. A skin
    // is shown in the shop unless its row says false.
    return {.CharacterType = row.Get<Common::CharacterType>("CharacterType"),
            .Name = row.Get<std::string>("Name"),
            .BuyType = row.Get<Common::BuyType>("BuyType"),
            .Cash = row.Get("Cash", 0),
            .CountVid = ReadVideoCount(row, "CountVid"),
            .ShowInShop = row.Get("ShowInShop", true)};
}

RawSlapData RawSlapData::Read(const Data& row) {
    return {.SlapType = row.Get<Common::SlapType>("SlapType"),
            .Name = row.Get<std::string>("Name"),
            .BuyType = row.Get<Common::BuyType>("BuyType"),
            .VidCount = ReadVideoCount(row, "VidCount"),
            .CoolDown = row.Get<int>("CoolDown")};
}

RawCoilData RawCoilData::Read(const Data& row) {
    return {.CoilType = row.Get<Common::CoilType>("CoilType"),
            .Name = row.Get<std::string>("Name"),
            .BuyType = row.Get<Common::BuyType>("BuyType"),
            .VidCount = ReadVideoCount(row, "VidCount")};
}

RawOffer RawOffer::Read(const Data& row) {
    return {row.Get<Common::BuyType>("BuyType"), ReadVideoCount(row, "VidCount")};
}

// The argument has no value to read: its type alone picks this overload when
// `RawInterDataData::Load` calls `LoadTable`.
RawInterDataData LoadTable(TableOf<RawInterDataData>) {
    return {.rawInterDatas = Data::Load("hub/offers.json").Get<std::vector<RawInterData>>("adBreakBonuses")};
}

}  // namespace Common
