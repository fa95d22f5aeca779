#pragma once

#include <optional>
#include <variant>

#include "engine/render/texture.h"
#include "hub/tables/item_row.h"
#include "hub/tables/tables.h"

namespace Common {

/// A skin, a slap or a coil, seen through what the three have in common: one shop item, offer or reward handler can
/// serve them all. It reads and writes the hub's tables and the shared profile.
class SharedItem {
public:
    using Type = std::variant<CharacterType, SlapType, CoilType>;

    SharedItem(Type type) : itemType(type) {}

    /// The item of a reward event; nothing when the row is not of the table that the reward type names.
    static std::optional<SharedItem> Of(RewardType rewardType, const ItemRow& row);

    const Type& type() const { return itemType; }
    RewardType rewardType() const;

    /// Its enumeration member, as placements and analytics spell it.
    std::string name() const;
    Sprite icon() const;

    /// Empty when its table has no row for it. It then has no title, is `Free` and needs no video.
    ItemRow row() const;
    std::string title() const;
    BuyType buyType() const;
    int videosNeeded() const;

    int videosWatched() const;

    /// Counts one more video and returns the new count.
    int CountVideo() const;

    /// What the profile says; the rules for default skins and `Granted` rows are the caller's.
    bool IsUnlocked() const;
    bool IsEquipped() const;

    /// Does not save.
    void Unlock() const;

    bool operator==(const SharedItem&) const = default;

private:
    Type itemType;
};

}  // namespace Common
