/*
 * Hands out zibbits, guards, rivals and effects by passing a key and a position to the matching
 * template pool.
 */
#include "modes/fendly/pool.h"

#include "modes/fendly/rivals/bot.h"
#include "modes/fendly/rivals/guard.h"
#include "modes/fendly/world/zibbit.h"

namespace Fendly {

Ref<FyZibbit> fyPool::SpawnZibbit(int type, Vec3 position) {
    return allZibbits.Take(type, position);
}

Ref<NpcController> fyPool::SpawnNpc(int id, Vec3 position) {
    return AllNpcs.Take(id, position);
}

Ref<fyBotController> fyPool::SpawnBot(Vec3 position) {
    // The look is drawn at random, so botLookCount has to agree with the keys filled into allBots.
    return allBots.Take(Random().Range(0, botLookCount), position);
}

Ref<fyEffect> fyPool::SpawnEffect(EffectType type, Vec3 position) {
    return effectDict.Take(type, position);
}

}  // namespace Fendly
