#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/book/zibbit_grades.h"

namespace Fendly {

using Shared::RarityType;
using Shared::VariantType;

NAMED_ENUM(UnlockType, std::uint8_t, Video, Granted);
NAMED_ENUM(EffectType, std::uint8_t, collect, rollLight, smoke, rollSmoke, won);
NAMED_ENUM(FendlySoundType, std::int32_t, SFX_Attack, SFX_Booster, SFX_Button, SFX_Gethit, SFX_Gethit1, SFX_Jump,
           SFX_Move, SFX_Rebirt, SFX_Upgrade, SFX_CollectCoin, SFX_Cashier, SFX_GachaComplete, SFX_Gacha, SFX_Warning,
           SFX_Flash, PutItem, Complete);

/// Five times the creature's place in data/fendly/zibbits.json, plus its variant. Its row has its name.
enum class ZibbitType : std::int32_t {};

/// What the triggers of the map, and the characters that meet them, are tagged.
namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Bot = "LvBotAi";
inline constexpr const char* Box = "TranformerBox";
inline constexpr const char* SafeLine = "ZonePlayer";
inline constexpr const char* PlayerHouse = "PlayerHouse";
inline constexpr const char* BotHouse = "FyBotHouse";
inline constexpr const char* FreeZibbit = "FyZibbitRating";
}  // namespace Tags

}  // namespace Fendly
