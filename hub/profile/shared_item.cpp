/*
 * Gives skins, slaps and coils one interface by passing each SharedItem call to a small adapter
 * for the kind it holds. WithKind selects the adapter from the variant, and the adapter reaches
 * the matching table, sprites and profile. An item keeps only its type, so rows, counts and unlock
 * state are looked up again on each call. A further kind needs a variant alternative, a Kind
 * specialisation and a line in Of.
 */
#include "hub/profile/shared_item.h"

#include "hub/game_manager.h"

namespace Common {
namespace {

/// What differs between the kinds: one specialisation each.
template <class Type>
struct Kind;

template <>
struct Kind<CharacterType> {
    static constexpr RewardType Reward = RewardType::Skin;
    // A pointer to member, because this table calls its column CountVid and the other two call it
    // VidCount. videosNeeded applies it to the row.
    static constexpr auto Videos = &RawCharacterType::CountVid;
    CharacterType type;

    auto* row() const { return Hub().rawCharacterTypeData.Find(type); }
    Sprite icon() const { return Hub().commonSpriteCollection.GetOutfit(type); }
    int watched() const { return SkinProfile().GetOutfitVideoWatchedCount(type); }
    void CountVideo() const { SkinProfile().IncrementOutfitVideoWatchedCount(type); }
    bool IsUnlocked() const { return SkinProfile().GetSkinUnlock(type); }
    bool IsEquipped() const { return SkinProfile().skinEquip == type; }
    // Marks the skin in memory only, unlike CountVideo, which writes and flushes. The caller has
    // to save the profile.
    void Unlock() const { SkinProfile().SetUnlockSkin(type); }
};

template <>
struct Kind<SlapType> {
    static constexpr RewardType Reward = RewardType::Slap;
    static constexpr auto Videos = &RawSlapData::VidCount;
    SlapType type;

    auto* row() const { return Hub().rawSlapData.Find(type); }
    Sprite icon() const { return Hub().commonSpriteCollection.GetSlapSprite(type); }
    int watched() const { return EquipProfile().GetSlapVideoWatchedCount(type); }
    void CountVideo() const { EquipProfile().IncrementSlapVideoWatchedCount(type); }
    bool IsUnlocked() const { return EquipProfile().GetSlapUnlock(type); }
    bool IsEquipped() const { return EquipProfile().slapEquip == type; }
    void Unlock() const { EquipProfile().SetUnlockSlap(type); }
};

template <>
struct Kind<CoilType> {
    static constexpr RewardType Reward = RewardType::Coil;
    static constexpr auto Videos = &RawCoilData::VidCount;
    CoilType type;

    auto* row() const { return Hub().rawCoilData.Find(type); }
    Sprite icon() const { return Hub().commonSpriteCollection.GetCoilSprite(type); }
    int watched() const { return EquipProfile().GetCoilVideoWatchedCount(type); }
    void CountVideo() const { EquipProfile().IncrementCoilVideoWatchedCount(type); }
    bool IsUnlocked() const { return EquipProfile().GetCoilUnlock(type); }
    // Asks the profile instead of comparing with one value, since several coils can be equipped
    // together.
    bool IsEquipped() const { return EquipProfile().IsCoilEquipped(type); }
    void Unlock() const { EquipProfile().SetUnlockCoil(type); }
};

template <class Action>
auto WithKind(const SharedItem::Type& item, Action action) {
    // The type held by the variant selects the Kind. std::visit requires the action to return the
    // same type for all three kinds.
    return std::visit([&]<class Type>(Type type) { return action(Kind<Type>{type}); }, item);
}

}  // namespace

std::optional<SharedItem> SharedItem::Of(RewardType rewardType, const ItemRow& row) {
    std::optional<SharedItem> item;
    if (const auto* skin = row.As<RawCharacterType>()) item.emplace(skin->CharacterType);
    if (const auto* slap = row.As<RawSlapData>()) item.emplace(slap->SlapType);
    if (const auto* coil = row.As<RawCoilData>()) item.emplace(coil->CoilType);
    // A Skin reward that comes with a RawSlapData row builds a slap here. Its rewardType() is
    // Slap, so the comparison fails and the result is empty.
    return item && item->rewardType() == rewardType ? item : std::nullopt;
}

RewardType SharedItem::rewardType() const {
    return WithKind(itemType, [](auto kind) { return kind.Reward; });
}

std::string SharedItem::name() const {
    return WithKind(itemType, [](auto kind) { return EnumName(kind.type); });
}

Sprite SharedItem::icon() const {
    return WithKind(itemType, [](auto kind) { return kind.icon(); });
}

ItemRow SharedItem::row() const {
    // Find gives null for a type without a row, so each reader of the row tests it first and
    // supplies a neutral value.
    return WithKind(itemType, [](auto kind) { return kind.row() ? ItemRow(*kind.row()) : ItemRow(); });
}

std::string SharedItem::title() const {
    return WithKind(itemType, [](auto kind) { return kind.row() ? kind.row()->Name : ""; });
}

BuyType SharedItem::buyType() const {
    return WithKind(itemType, [](auto kind) { return kind.row() ? kind.row()->BuyType : BuyType::Free; });
}

int SharedItem::videosNeeded() const {
    // The call and the member access bind tighter than ->*, so this reads the column that Videos
    // points to in the row found.
    return WithKind(itemType, [](auto kind) { return kind.row() ? kind.row()->*kind.Videos : 0; });
}

int SharedItem::videosWatched() const {
    return WithKind(itemType, [](auto kind) { return kind.watched(); });
}

// Const because the count lives in the profile. It is read back, not added up here, so a limit
// applied by the counter shows in the result.
int SharedItem::CountVideo() const {
    WithKind(itemType, [](auto kind) { kind.CountVideo(); });
    return videosWatched();
}

bool SharedItem::IsUnlocked() const {
    return WithKind(itemType, [](auto kind) { return kind.IsUnlocked(); });
}

bool SharedItem::IsEquipped() const {
    return WithKind(itemType, [](auto kind) { return kind.IsEquipped(); });
}

void SharedItem::Unlock() const {
    WithKind(itemType, [](auto kind) { kind.Unlock(); });
}

}  // namespace Common
