#pragma once

#include "hub/tables/tables.h"
#include "modes/quarrow/data/enums.h"

namespace Quarrow {

/// What the coils do to the player. Only the three multipliers that the coil effect uses are read by it.
struct CoilConfig {
    float speedCoilSpeedMultiplier = 1.5f;
    float gravityCoilJumpHeightMultiplier = 1.5f;
    bool gravityCoilEnableDoubleJump = true;
    float fusionCoilSpeedMultiplier = 1.5f;
    float fusionCoilJumpHeightMultiplier = 1.5f;
    bool fusionCoilEnableDoubleJump = true;

    static CoilConfig Read(const Data& record);
};

/// The mode's tuning, from data/quarrow/config.json.
struct GameConfig {
    float interStartTime = 90;  // seconds to the first bonus board
    float timeFrequency = 60;   // seconds between the later ones
    Quarrow::CoilConfig coilConfig;
    int inter_capping = 0;            // seconds between interstitials
    int inter_after_reward_time = 0;  // seconds from a rewarded video to the next interstitial

    static GameConfig Read(const Data& file);
    static GameConfig Load() { return Read(Data::Load("quarrow/config.json")); }

    /// Hands both spacings to the advertising layer.
    void GetRemoteConfig() const;
    /// Hands it the spacing between interstitials alone.
    void SetAdsInterCappingNormal() const;
};

/// A made-up runner's name on the boards of the courses.
struct RawNameAiCollection {
    std::string Name;

    static RawNameAiCollection Read(const Data& row);
};

/// The names that every mode's boards draw from.
struct RawNameAiCollectionData : RawTable<RawNameAiCollectionData, RawNameAiCollection> {
    std::vector<RawNameAiCollection> rawNameAiCollections;
    static constexpr auto Rows = &RawNameAiCollectionData::rawNameAiCollections;
};
RawNameAiCollectionData LoadTable(TableOf<RawNameAiCollectionData>);

}  // namespace Quarrow
