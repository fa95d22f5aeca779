/*
 * Reads the mode's tuning and the runners' names, checking the numbers as they are read, and
 * passes the advertising spacings on. The readers report a bad value against the field or row that
 * holds it. GetRemoteConfig and SetAdsInterCappingNormal then copy from an already filled
 * GameConfig into the ad manager's settings.
 */
#include "modes/quarrow/data/config.h"

#include "services/ads/ad_manager.h"

namespace Quarrow {
namespace {

/// A length of time or a factor: finite, and above nothing.
float Positive(const Data& record, std::string_view field) {
    const auto value = record.Get<float>(field);
    // Written as !(value > 0) because a comparison with NaN is false: NaN is caught here together
    // with 0 and negatives, while infinity passes that test and is caught by isfinite.
    if (!(value > 0) || !std::isfinite(value)) record[field].Fail("it must be above 0");
    return value;
}

int NotNegative(const Data& record, std::string_view field) {
    // Zero is allowed, unlike in Positive.
    const auto value = record.Get<int>(field);
    if (value < 0) record[field].Fail("it must not be below 0");
    return value;
}

}  // namespace

CoilConfig CoilConfig::Read(const Data& record) {
    return {.speedCoilSpeedMultiplier = Positive(record, "speedCoilSpeedMultiplier"),
            .gravityCoilJumpHeightMultiplier = Positive(record, "gravityCoilJumpHeightMultiplier"),
            .gravityCoilEnableDoubleJump = record.Get<bool>("gravityCoilEnableDoubleJump"),
            .fusionCoilSpeedMultiplier = Positive(record, "fusionCoilSpeedMultiplier"),
            .fusionCoilJumpHeightMultiplier = Positive(record, "fusionCoilJumpHeightMultiplier"),
            .fusionCoilEnableDoubleJump = record.Get<bool>("fusionCoilEnableDoubleJump")};
}

GameConfig GameConfig::Read(const Data& file) {
    return {.interStartTime = Positive(file, "interStartTime"),
            .timeFrequency = Positive(file, "timeFrequency"),
            .coilConfig = file.Get<CoilConfig>("coilConfig"),
            .inter_capping = NotNegative(file, "inter_capping"),
            .inter_after_reward_time = NotNegative(file, "inter_after_reward_time")};
}

RawNameAiCollection RawNameAiCollection::Read(const Data& row) {
    auto name = row.As<std::string>();
    if (name.empty()) row.Fail("the name is empty");
    return {std::move(name)};
}

RawNameAiCollectionData LoadTable(TableOf<RawNameAiCollectionData>) {
    const Data file = Data::Load("hub/bot_names.json");
    // The empty braces initialise the RawTable base; the names follow as the table's own member.
    RawNameAiCollectionData table{{}, file.As<std::vector<RawNameAiCollection>>()};
    if (table.rawNameAiCollections.empty()) file.Fail("there are no names");
    return table;
}

// Fetches nothing itself: it writes this config's values into the ad manager. Without an instance
// it does nothing and remembers nothing, so it has to be called again once there is one.
void GameConfig::GetRemoteConfig() const {
    if (const auto ads = Orl::Ads::AdManager::Instance()) {
        ads->adsConfig.interAdsIntervalTime = static_cast<float>(inter_capping);
        ads->adsConfig.interAfterRewardTime = static_cast<float>(inter_after_reward_time);
    }
}

void GameConfig::SetAdsInterCappingNormal() const {
    if (const auto ads = Orl::Ads::AdManager::Instance()) {
        // The spacing after a rewarded video keeps whatever value it had.
        ads->adsConfig.interAdsIntervalTime = static_cast<float>(inter_capping);
    }
}

}  // namespace Quarrow
