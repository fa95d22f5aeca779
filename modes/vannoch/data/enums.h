/*
 * Lists the mode's kinds of wave, booster, bonus and sound.
 */
#pragma once

#include "modes/shared/book/zibbit_grades.h"
#include "modes/vannoch/data/zibbit_type.h"

namespace Vannoch {

using Shared::RarityType;
using Shared::VariantType;

/// The kinds of wave.
NAMED_ENUM(EnemyType, std::uint8_t, None, Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8, Enemy9,
           Enemy10, Enemy11, Enemy12);

/// The kinds of booster.
NAMED_ENUM(IapType, std::uint8_t, None, DoubleCash, DoubleSpeed = 3);
// DoubleCash is 1 and DoubleSpeed 3 here as in IapType, which skips 2, the number of DoubleHealth.
NAMED_ENUM(ItemBarType, std::uint8_t, None, DoubleCash, DoubleHealth, DoubleSpeed);

// No sound has the number 5: getHit is 4 and Caschier 6.
NAMED_ENUM(SoundType, std::int32_t, buttonClick, attack, move, jump, getHit, Caschier = 6, CollectCoin, GetHit_1,
           putItem, ReBirth, Upgrade, Wave, Flash_StartRun);

}  // namespace Vannoch
