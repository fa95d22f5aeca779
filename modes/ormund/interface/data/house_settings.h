/*
 * Reads the settings common to both house modes from a data file into either mode's configuration,
 * checking values as it goes. The reader is a template that takes its key and value types from the
 * configuration it is given, so the two modes need not share a type. A field read here must
 * therefore exist under that name in both configurations. Checks report through the data node
 * concerned, which ties the message to the bad entry.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/math/math.h"
#include "engine/platform/data.h"
#include "hub/tables/config_fields.h"

namespace Ormund {

/// A colour of a label's text, as "#FF00CC".
inline std::string ReadColor(const Data& hex) {
    auto text = hex.As<std::string>();
    // The length is tested first, so the later tests only see seven characters. "#CFE7FF" passes;
    // "#FFF" fails on length and "#GG00CC" on its digits.
    const bool valid = text.size() == 7 && text[0] == '#' &&
                       std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
    if (!valid) hex.Fail("is no colour like \"#FF00CC\"");
    return text;
}

/// Reads the settings that the two modes of houses and rivals (this one and Lunvik) both have, by the same names,
/// into either's configuration. Each mode then reads what is its own.
template <class Config>
void ReadHouseModeSettings(const Data& file, Config& config) {
    using namespace Common::ConfigFields;
    using Zibbit = typename decltype(config.zibbitPostionDict)::key_type;

    Read(file, "isHideAdsBreak", config.isHideAdsBreak);
    ReadAmount(file, "inter_start_level", config.inter_start_level);
    ReadAmount(file, "inter_capping", config.inter_capping);
    ReadAmount(file, "inter_after_reward_time", config.inter_after_reward_time);
    Read(file, "is_ios", config.is_ios);
    ReadMap(file, "vehicleInfoDict", config.vehicleInfoDict, [](const Data& info) {
        // The type is taken from the map's own values, as each mode may have its own. The braces
        // fill it by position, so its members must stay in this order: speed, then camera
        // distance.
        const decltype(config.vehicleInfoDict.begin()->second) read{info.Get<float>("MoveSpeed"),
                                                                    info.Get<float>("CameraDistance")};
        // Written as a negated "above 0" so that a value that is not a number fails too, since it
        // compares false; "at or below 0" would let it through.
        if (!(read.MoveSpeed > 0 && read.CameraDistance > 0)) info.Fail("needs a speed and a distance above 0");
        return read;
    });
    // This has to run before zibbitPostionDict is read. The shared offset is first given to every
    // kind, and the map's entries then overwrite theirs; in the other order the shared offset
    // would wipe out the single ones.
    if (file.Has("zibbitCarryOffset")) {
        // One offset for every kind; a kind listed in zibbitPostionDict keeps its own.
        for (const Zibbit type : EnumValues<Zibbit>())
            config.zibbitPostionDict[type] = file.Get<Vec3>("zibbitCarryOffset");
    }
    ReadMap(file, "zibbitPostionDict", config.zibbitPostionDict, [](const Data& at) { return at.As<Vec3>(); });
    Read(file, "playerHouseId", config.playerHouseId);
    // 0 is a valid house id; only negative ones are refused.
    if (config.playerHouseId < 0) file["playerHouseId"].Fail("is below 0");

    ReadAmount(file, "lockDurationSeconds", config.lockDurationSeconds);
    ReadAmount(file, "rateLockNormal", config.rateLockNormal);
    ReadAmount(file, "rateLockReward", config.rateLockReward);
    ReadAmount(file, "percentBotLockHouse", config.percentBotLockHouse);
    // A percentage, so 100 is still accepted and 101 is refused.
    if (config.percentBotLockHouse > 100) file["percentBotLockHouse"].Fail("is above 100");

    ReadAmount(file, "timeX2Gold", config.timeX2Gold);
    ReadAmount(file, "timeFreezeAI", config.timeFreezeAI);
    ReadAmount(file, "timeActiveChest", config.timeActiveChest);
    ReadAmount(file, "interStartTime", config.interStartTime);
    ReadAmount(file, "timeFrequency", config.timeFrequency);
    ReadAmount(file, "goldRateDefault", config.goldRateDefault);
    ReadAmount(file, "goldRateX2", config.goldRateX2);
    ReadAmount(file, "timeSpawnBooster", config.timeSpawnBooster);
    ReadAmount(file, "speedNormal", config.speedNormal);
    ReadAmount(file, "speedFreeze", config.speedFreeze);
    ReadAmount(file, "timeSpawnTrap", config.timeSpawnTrap);
    ReadAmount(file, "speedLow", config.speedLow);
    ReadAmount(file, "speedFast", config.speedFast);
    ReadAmount(file, "boosterMax", config.boosterMax);
    ReadAmount(file, "trapMax", config.trapMax);
    ReadAmount(file, "timeSpawnZibbitAtHouse", config.timeSpawnZibbitAtHouse);
    ReadAmount(file, "timeSpawnTrapAtBotHouse", config.timeSpawnTrapAtBotHouse);
    ReadAmount(file, "maxTrapAtBotHouse", config.maxTrapAtBotHouse);
    ReadAmount(file, "quantityBullet", config.quantityBullet);
    ReadAmount(file, "gunAttackSpeed", config.gunAttackSpeed);
    ReadAmount(file, "gunAttackRange", config.gunAttackRange);
    ReadAmount(file, "timeSpawnZibbitUpgrade", config.timeSpawnZibbitUpgrade);

    Read(file, "nonSpawnableZibbits", config.nonSpawnableZibbits);
    Read(file, "weaponInitInventory", config.weaponInitInventory);
    // Both colour maps go through ReadColor, so a malformed colour is reported while loading and
    // not when a label is drawn.
    ReadMap(file, "colorRarityDict", config.colorRarityDict, ReadColor);
    ReadMap(file, "zibbitColorRarityDict", config.zibbitColorRarityDict, ReadColor);
}

}  // namespace Ormund
