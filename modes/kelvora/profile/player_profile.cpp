/*
 * Loads and saves what the mode remembers: skins, purchased packs, checkpoint, gold and climbs.
 * Most setters change memory only and rely on a later Save, but a purchase is written and flushed
 * at once. The main profile's Save also writes the shop and purchase profiles, whereas its Load
 * reads just its own five values.
 */
#include "modes/kelvora/profile/player_profile.h"

#include "hub/save/list_formats.h"
#include "hub/save/saved.h"
#include "modes/kelvora/events.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/profile/pref_keys.h"
#include "modes/kelvora/world/check_point.h"

namespace Kelvora {

namespace Keys = kvPlayerPrefKey;

void ShopProfile::Load() {
    SkinUsing = Saved::Enum(Keys::SKIN_TYPE, CharacterType::Default);
    listShopSkin = Saved::LoadOrInitializeItemList<CharacterType>(Keys::SKIN_SHOP);
}

void ShopProfile::Save() const {
    Saved::SetEnum(Keys::SKIN_TYPE, SkinUsing);
    CommonPlayerPrefsExtension::SetListInt(Keys::SKIN_SHOP, listShopSkin);
}

bool ShopProfile::GetSkinUnlocked(CharacterType type) const {
    const RawShopOutfit& row = Game().rawShopOutfitData.rawShopOutfits.at(static_cast<int>(type));
    // For a video skin the number counts videos watched: with Ads at 3, a count of 2 is locked and
    // 3 is unlocked. For other skins it is a flag, and only 1 means owned.
    return row.UnlockType == Ormund::UnlockType::Video ? GetAdsSkin(type) >= row.Ads : GetAdsSkin(type) == 1;
}

void ShopProfile::OnChangeSkin(CharacterType type) {
    SkinUsing = type;
    // Raised after SkinUsing is set, so listeners can read the new skin.
    Raise(SelectSkinEvent{});
}

void IapProfile::Load() {
    shopIAPPurchased = Saved::List(Keys::IAP_PURCHASED, PackCount);
}

void IapProfile::Save() const {
    CommonPlayerPrefsExtension::SetListInt(Keys::IAP_PURCHASED, shopIAPPurchased);
}

void IapProfile::SetShopIAPPurchasedAtIndex(int index, int value) {
    // An index outside the list changes and saves nothing.
    if (!Has(index)) return Log::Warning("Invalid index when trying to set shopIAPPurchased.");
    shopIAPPurchased[index] = value;
    Save();
    Store::Flush();
}

int IapProfile::GetShopIAPPurchasedAtIndex(int index) const {
    if (Has(index)) return shopIAPPurchased[index];
    Log::Warning("Invalid index when trying to get shopIAPPurchased.");
    return 0;
}

void kv_PlayerProfiles::Load() {
    CurCheckPoint = Saved::Count(Keys::CurCheckPoint);
    CharacterUsing = Saved::Enum(Keys::kvCharacterUsing, CharacterType::Default);
    Gold = Saved::Count(Keys::Gold);
    Completed = Saved::Count(Keys::Completed);
    firstOpenGame = Saved::Flag(Keys::firstOpenGame, true);
}

void kv_PlayerProfiles::Save() const {
    Store::SetInt(Keys::CurCheckPoint, CurCheckPoint);
    Saved::SetEnum(Keys::kvCharacterUsing, CharacterUsing);
    Store::SetInt(Keys::Gold, Gold);
    Store::SetInt(Keys::Completed, Completed);
    Saved::SetFlag(Keys::firstOpenGame, firstOpenGame);
    // The two inner profiles must be loaded before this runs, or their unloaded values replace the
    // saved ones.
    shopProfile.Save();
    iapProfile.Save();
}

void kv_PlayerProfiles::ReSetCheckPoint() {
    CurCheckPoint = 0;
    // The checkpoint is set to 0 first, so that each checkpoint refreshes against the new value.
    for (const auto& checkPoint : Level().checkPointController->allCheckPoints) checkPoint->SetInfo();
}

void kv_PlayerProfiles::ChangGold(int amount) {
    // Added as doubles, so the sum itself cannot overflow an int. A negative amount spends gold,
    // 500 and -200 giving 300, and nothing here stops the total at 0.
    Gold = RoundToInt(static_cast<double>(Gold) + amount);
}

}  // namespace Kelvora
