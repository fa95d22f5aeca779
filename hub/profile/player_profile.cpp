/*
 * Reads and writes the shared part of the save, partly itself and partly through the skin and
 * equip profiles it holds. Load fills the fields from the store, and setters change them in
 * memory. Save writes every part, then flushes once.
 */
#include "hub/profile/player_profile.h"

#include "hub/save/saved.h"

namespace Common {

void CommonPlayerProfile::Load() {
    IsChooseCharacter = Saved::Flag(PlayerPrefKey::IS_CHOOSE_CHARACTER);
    IsRemoveAds = Saved::Flag(PlayerPrefKey::NO_ADS, true);
    modeVideos.Load();
    // The worn skin is written under two keys; the skin profile's, which some modes write too, decides.
    CommonSkinProfile.Load();
    CommonEquipProfile.Load();
}

void CommonPlayerProfile::Save() const {
    Saved::SetFlag(PlayerPrefKey::IS_CHOOSE_CHARACTER, IsChooseCharacter);
    Saved::SetFlag(PlayerPrefKey::NO_ADS, IsRemoveAds);
    // A second copy of the worn skin. Load takes the skin from SKIN_EQUIP, so changing this key
    // alone has no effect here.
    Saved::SetEnum(PlayerPrefKey::CHOOSE_CHARACTER_TYPE, GetCharacterType());
    modeVideos.Save();
    CommonSkinProfile.Save();
    CommonEquipProfile.Save();
    Store::Flush();
}

void CommonPlayerProfile::SetRemoveAds(bool removed) {
    IsRemoveAds = removed;
    Saved::SetFlag(PlayerPrefKey::NO_ADS, removed);
}

void CommonPlayerProfile::IncrementGameItemWatchedCount(MiniGameID mode) {
    modeVideos.Increment(static_cast<int>(mode));
    Store::Flush();
}

}  // namespace Common
