/*
 * Gathers the zibbits of the open scenes and destroys them, first undoing what slots and rivals
 * hold of each, so that neither is left pointing at a destroyed one.
 */
#include "modes/ormund/world/tools/scene_tools.h"

#include "engine/scene/scene.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/house/slot.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"
#include "modes/shared/pool/template_pool.h"

namespace Ormund {

namespace {

void LetGo(ZibbitMonster& zibbit) {
    const auto slot = zibbit.slot;
    // A zibbit can name a slot that does not hold it; such a slot is left as it is.
    if (!slot || slot->_zibbitMonster.Get() != &zibbit) return;
    for (const auto& rival : Scenes::FindAll<BotAction>(Inactive::Include)) {
        if (rival->_StealSlot == slot) rival->_StealSlot = nullptr;
    }
    slot->Cancel();
    slot->ShowMoneyText(false);
    slot->_zibbitMonster = nullptr;
    slot->SetState(SlotState::Empty);
}

}  // namespace

void DestroyZibbitInMap::Validate() {
    zibbitMonsters = Scenes::FindAll<ZibbitMonster>(Inactive::Include);
}

void DestroyZibbitInMap::DestroyAll() {
    for (const auto& zibbit : zibbitMonsters) {
        // The list may be older than the scene: entries already gone are skipped.
        if (!zibbit) continue;
        LetGo(*zibbit);
        Shared::DestroyNow(Ref(zibbit->object()));
    }
    zibbitMonsters.clear();
}

}  // namespace Ormund
