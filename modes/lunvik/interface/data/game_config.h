#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/houses/settings.h"

namespace Lunvik {

/// How a vehicle is ridden, and the player's walk, as the road mode has them.
using Ormund::PlayerConfig;
using Ormund::VehicleInfo;

/// The mode's numbers: the road mode's shared ones and its own. The defaults are a new configuration's;
/// data/lunvik/config.json replaces what it names. Seconds are of game time.
struct GameConfig : Ormund::HouseModeSettings {
    int timeEventChristmas = 600;
    int timeWaitEventChristmas = 600;
    float TimeDie = 120;  // seconds before the wild zibbits are cleared and drawn again
    // No colour for `Cursed`: the mode has none.
    std::map<RarityType, std::string> colorRarityDict = {
        {RarityType::Common, "#FFFFFF"}, {RarityType::Rare, "#CFE7FF"},   {RarityType::Epic, "#5E2A91"},
        {RarityType::Legend, "#FF0000"}, {RarityType::Mythic, "#FF00CC"}, {RarityType::ZibbitGod, "#FF00CC"},
        {RarityType::Secret, "#FF00CC"}};
    std::map<VariantType, std::string> zibbitColorRarityDict = {
        {VariantType::Normal, "#FFFFFF"},  {VariantType::Golden, "#CFE7FF"},    {VariantType::Diamond, "#5E2A91"},
        {VariantType::Rainbow, "#FF0000"}, {VariantType::ZibbitGod, "#FF00CC"}, {VariantType::Secect, "#FF00CC"}};

    /// The defaults, with what the file names in their place.
    static GameConfig Load(std::string_view file = "lunvik/config.json");

    /// Hands the interstitial intervals to the ad service, and shows what the remote switches may hide.
    void GetRemoteConfig();

    /// The label colour of a rarity or a variant; empty when it has none.
    std::string RarityColor(RarityType rarity) const;
    std::string VariantColor(VariantType variant) const;
};

/// The names of the remote switches. The hub reads the values; the mode keeps the names.
namespace RemoteKey {
inline constexpr const char* ADS_BREAK = "ads_break";
inline constexpr const char* UNLOCK_MODE_GAME_GOLD = "unlock_mode_game_gold";
inline constexpr const char* IS_SHOW_BANNER = "is_show_banner";
inline constexpr const char* IS_SHOW_BONUS_ITEM = "is_show_bonus_item";
inline constexpr const char* INTER_START_LEVEL = "inter_start_level";
inline constexpr const char* INTER_CAPPING = "inter_capping";
inline constexpr const char* IS_SHOW_BOOSTER = "is_show_booster";
inline constexpr const char* GAME_MODE_UNLOCK = "game_mode_unlock";
inline constexpr const char* IS_TURN_OFF_MODE = "is_turn_off_mode";
inline constexpr const char* INTER_AFTER_REWARD_TIME = "inter_after_reward_time";
inline constexpr const char* NEW_MODE_INDEX = "new_mode_index";
inline constexpr const char* IS_IOS = "is_ios";
inline constexpr const char* BANNER_POSITION = "banner_position";
inline constexpr const char* MAINMENU_TYPE = "mainmenu_type";
inline constexpr const char* CHECK_INTERNET = "checkInternet";
inline constexpr const char* SHOW_AOA = "showAOA";
inline constexpr const char* COUNT_OPEN_APP_SHOW_AOA = "count_open_app_showAOA";
}  // namespace RemoteKey

}  // namespace Lunvik
