#pragma once

#include <vector>

#include "hub/enums.h"
#include "hub/profile/pref_keys.h"
#include "hub/save/video_counter.h"

namespace Common {

/// The slaps and coils that the player owns and carries. Nothing here saves unless it says so, and nothing flushes.
class CommonEquipProfile {
public:
    static constexpr int MostToggledCoils = 3;

    std::vector<int> Slaps;  // by `SlapType`; 1: owned
    std::vector<int> Coils;  // by `CoilType`; 1: owned
    SlapType slapEquip = SlapType::NormalSlap;
    std::vector<CoilType> equippedCoils;  // in the order they were put on; a claim may add a fourth

    void Load();
    void SetShopInfo();
    void Save() const;

    bool GetSlapUnlock(SlapType type) const { return Slaps.at(static_cast<int>(type)) == 1; }
    bool IsSlapUnlocked(SlapType type) const { return static_cast<size_t>(type) < Slaps.size() && GetSlapUnlock(type); }
    bool GetCoilUnlock(CoilType type) const { return Coils.at(static_cast<int>(type)) == 1; }
    void SetUnlockSlap(SlapType type) { Slaps.at(static_cast<int>(type)) = 1; }
    void SetUnlockCoil(CoilType type) { Coils.at(static_cast<int>(type)) = 1; }

    SlapType GetCurrentSlapID() const { return slapEquip; }

    /// Equips the slap, raises `EquipChangeWeaponEvent` and saves.
    void UseChange(SlapType slap);

    bool IsCoilEquipped(CoilType type) const;

    /// Takes the coil off or puts it on, and saves. False when three are on already.
    bool ToggleEquipCoil(CoilType type);

    int GetSlapVideoWatchedCount(SlapType type) const { return slapVideos.Get(type); }
    int GetCoilVideoWatchedCount(CoilType type) const { return coilVideos.Get(type); }

    /// Each saves its counters.
    void IncrementSlapVideoWatchedCount(SlapType type) { slapVideos.Increment(type); }
    void IncrementCoilVideoWatchedCount(CoilType type) { coilVideos.Increment(type); }

private:
    VideoCounter<SlapType> slapVideos{PlayerPrefKey::SLAP_VIDEO_WATCHED};
    VideoCounter<CoilType> coilVideos{PlayerPrefKey::COIL_VIDEO_WATCHED};
};

}  // namespace Common
