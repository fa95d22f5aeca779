#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/houses/settings.h"

namespace Ormund {

/// The mode's numbers. The defaults are a new configuration's; data/ormund/config.json replaces what it names.
/// Seconds are of game time.
struct GameConfig : HouseModeSettings {
    bool isHideUI = false;
    std::map<VehicleType, Vec3> vehicleBotPostionDict;  // where a rival sits on it
    std::vector<CharacterType> girlCharacters;
    int zibbitLegendSpawnInterval = 60;
    int zibbitMythicSpawnInterval = 90;
    std::map<RarityType, std::string> colorRarityDict = {
        {RarityType::Common, "#FFFFFF"}, {RarityType::Rare, "#CFE7FF"},   {RarityType::Epic, "#5E2A91"},
        {RarityType::Legend, "#FF0000"}, {RarityType::Mythic, "#FF00CC"}, {RarityType::ZibbitGod, "#FF00CC"},
        {RarityType::Secret, "#FF00CC"}, {RarityType::Cursed, "#FF00CC"}};
    std::map<VariantType, std::string> zibbitColorRarityDict = {
        {VariantType::Normal, "#FFFFFF"},  {VariantType::Golden, "#CFE7FF"},    {VariantType::Diamond, "#5E2A91"},
        {VariantType::Rainbow, "#FF0000"}, {VariantType::ZibbitGod, "#FF00CC"}, {VariantType::Secect, "#FF00CC"},
        {VariantType::Cursed, "#FF00CC"}};
    float spawnZibbitInterval = 3;

    /// The defaults, with what the file names in their place.
    static GameConfig Load(std::string_view file = "ormund/config.json");

    /// Hands the interstitial intervals to the ad service.
    void GetRemoteConfig();
};

}  // namespace Ormund
