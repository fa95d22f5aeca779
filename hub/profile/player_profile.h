#pragma once

#include "hub/profile/equip_profile.h"
#include "hub/profile/skin_profile.h"

namespace Common {

/// The part of the save that every mode sees. There is one, held by the hub's game manager.
class CommonPlayerProfile {
public:
    Common::CommonSkinProfile CommonSkinProfile;
    Common::CommonEquipProfile CommonEquipProfile;
    bool IsChooseCharacter = false;
    bool IsRemoveAds = true;

    CommonPlayerProfile() { Load(); }

    void Load();

    /// Writes all three profiles and flushes.
    void Save() const;

    /// The skin that is worn. Setting it does not save.
    CharacterType GetCharacterType() const { return CommonSkinProfile.skinEquip; }
    void SetCharacterType(CharacterType type) { CommonSkinProfile.skinEquip = type; }

    bool GetChooseCharacter() const { return IsChooseCharacter; }
    void SetChooseCharacter(bool chosen) { IsChooseCharacter = chosen; }

    bool GetRemoveAds() const { return IsRemoveAds; }

    /// Writes the store, without a flush.
    void SetRemoveAds(bool removed);

    /// Videos watched towards opening a mode.
    int GetGameIdVideoWatchedCount(MiniGameID mode) const { return modeVideos.Get(static_cast<int>(mode)); }

    /// Saves the counters and flushes.
    void IncrementGameItemWatchedCount(MiniGameID mode);

private:
    VideoCounter<int> modeVideos{PlayerPrefKey::GAME_ID_VIDEO_WATCHED};
};

}  // namespace Common
