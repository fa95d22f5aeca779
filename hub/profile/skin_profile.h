#pragma once

#include <vector>

#include "hub/enums.h"
#include "hub/profile/pref_keys.h"
#include "hub/save/video_counter.h"

namespace Common {

/// The skins that the player owns and wears. Nothing here saves unless it says so.
class CommonSkinProfile {
public:
    std::vector<int> Skins;  // by `CharacterType`; 1: owned
    CharacterType skinEquip = CharacterType::Default;

    void Load();
    void SetShopInfo();

    /// Writes the store, without a flush.
    void Save() const;

    bool GetSkinUnlock(CharacterType type) const { return Skins.at(static_cast<int>(type)) == 1; }
    bool IsSkinUnlocked(CharacterType type) const { return GetSkinUnlock(type); }
    void SetUnlockSkin(CharacterType type) { Skins.at(static_cast<int>(type)) = 1; }

    CharacterType GetChoosedSkin() const { return skinEquip; }
    void SetChoosedSkin(CharacterType type) { skinEquip = type; }
    static CharacterType GetDefaultSkinByGender();

    /// Wears the skin, or the gender's default when it is worn already. Saves.
    void ToggleEquipSkin(CharacterType type);

    int GetOutfitVideoWatchedCount(CharacterType type) const { return videos.Get(type); }

    /// Saves the counters and flushes.
    void IncrementOutfitVideoWatchedCount(CharacterType type);

private:
    VideoCounter<CharacterType> videos{PlayerPrefKey::SKIN_VIDEO_WATCHED};
};

/// The choice of the first run; `Man` until it is made.
SexType SavedGender();

}  // namespace Common
