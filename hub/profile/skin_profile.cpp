/*
 * Holds the owned skins, the worn skin and the video counts in memory, and moves them to and from
 * the store.
 */
#include "hub/profile/skin_profile.h"

#include "hub/save/saved.h"

namespace Common {

void CommonSkinProfile::Load() {
    skinEquip = Saved::Enum(PlayerPrefKey::SKIN_EQUIP, CharacterType::Default);
    SetShopInfo();
    videos.Load();
}

// A short or missing list is filled with 0 up to one entry per CharacterType, which keeps the at()
// calls in range.
void CommonSkinProfile::SetShopInfo() {
    Skins = Saved::LoadOrInitializeItemList<CharacterType>(PlayerPrefKey::SKIN_SHOP);
}

// The video counts are left out because each increment writes them itself.
void CommonSkinProfile::Save() const {
    CommonPlayerPrefsExtension::SetListInt(PlayerPrefKey::SKIN_SHOP, Skins);
    Saved::SetEnum(PlayerPrefKey::SKIN_EQUIP, skinEquip);
}

CharacterType CommonSkinProfile::GetDefaultSkinByGender() {
    return SavedGender() == SexType::Woman ? CharacterType::GirlDefault : CharacterType::Default;
}

void CommonSkinProfile::ToggleEquipSkin(CharacterType type) {
    // Tapping the worn skin falls back to the default. If that default is the worn one, next
    // equals skinEquip and nothing is written.
    const CharacterType next = type == skinEquip ? GetDefaultSkinByGender() : type;
    if (next == skinEquip) return;
    skinEquip = next;
    Save();
}

void CommonSkinProfile::IncrementOutfitVideoWatchedCount(CharacterType type) {
    videos.Increment(type);
    Store::Flush();
}

SexType SavedGender() {
    return Saved::Enum(PlayerPrefKey::SAVED_GENDER, SexType::Man);
}

}  // namespace Common
