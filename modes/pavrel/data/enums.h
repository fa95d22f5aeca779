#pragma once

#include <cstdint>

#include "engine/base/named_enum.h"

namespace Pavrel {

/// The three courses. A world's own scene comes after the mode's at this number plus 5.
NAMED_ENUM(WordType, std::uint8_t, World1, World2, World3);

/// The templates of the sweeping enemies, four to a world.
NAMED_ENUM(EnemyType, std::uint8_t, None, Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8, Enemy9,
           Enemy10, Enemy11, Enemy12);

/// The boosts of the item bar; their numbers index the stored unlock list.
NAMED_ENUM(IapType, std::uint8_t, None, DoubleCash, DoubleHealth, DoubleSpeed);

/// The pictures of the item bar's boosts.
NAMED_ENUM(ItemBarType, std::uint8_t, None, DoubleCash, DoubleHealth, DoubleSpeed);

/// The buttons on the course.
NAMED_ENUM(ButtonOnMapType, std::uint8_t, None, SummonAll67, Summon67, NukeAll);

/// The three lines of the upgrade panel.
NAMED_ENUM(UpgradeType, std::uint8_t, None, Speed, Health, MonneyBonus);

/// The mode's sounds. Two pairs share a number, and so a clip: `Enemy12` and `Enemy13`, `Flash_StartRun` and
/// `Rebirth`.
NAMED_ENUM(pz67_SoundType, std::int32_t, Attack, Move, Jump, GetHit, Trap, Enemy1, Enemy2, Enemy3, Enemy4, Enemy5,
           Enemy6, Enemy7, Enemy8, Enemy9, Enemy10, Enemy11, Enemy12 = 16, Enemy13 = 16, Enemy14 = 17, Button = 30,
           MonneyCollect = 31, Flash_StartRun = 32, Rebirth = 32);

}  // namespace Pavrel
