/*
 * Sets up the road houses at the start, then checks each frame whether the player stands in the
 * wake area. Wake runs its body once: it starts the road's two stocking coroutines and switches on
 * the rivals with their trees. SeatRoadZibbit links a pooled zibbit and a slot to fill the rivals'
 * first seats.
 */
#include "modes/lunvik/world/road/road_street.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/tree_bots/bot_controller.h"
#include "modes/lunvik/world/turning.h"

namespace Lunvik {

Ref<ZibbitMonster> SeatRoadZibbit(Slot& slot, ZibbitType type) {
    const RawZibbit* row = GameManager02::Instance()->tables.rawZibbitData.Find(type);
    // A kind needs both a table row and a pool; failing either, the slot stays untouched and the
    // result is empty.
    if (!row || !Pool().zibbitMonsters.Has(type)) return {};
    const auto zibbit = Pool().zibbitMonsters.Take(type, slot._zibbitPos->position());
    if (!zibbit) return {};
    zibbit->SetInfo(*row);
    slot.SetInfo(zibbit);
    slot.SetState(SlotState::Full);
    TransformExtensions::LookAtFlat(zibbit->transform(), slot._button.Get());
    if (slot._house && slot._house->IsPlayerHouse()) slot.StartLoop();
    return zibbit;
}

void RoadStreet::OnStart() {
    for (std::size_t index = 0; index < houses.size(); ++index) {
        const auto& house = houses[index];
        if (!house) continue;
        // A house beyond the end of the name list gets an empty name.
        house->SetInfo(index < houseNames.size() ? houseNames[index] : std::string(), house->IsPlayerHouse());
    }
    for (const auto& [slot, type] : rivalSeats) {
        if (slot) SeatRoadZibbit(*slot, type);
    }
}

void RoadStreet::OnUpdate() {
    if (awake) return;
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController) return;
    const Vec3 at = controller->Player().transform().position();
    // Height is ignored and the edges count as inside.
    if (at.x >= wakeArea.min.x && at.x <= wakeArea.max.x && at.z >= wakeArea.min.z && at.z <= wakeArea.max.z) Wake();
}

void RoadStreet::Wake() {
    // A second call finds the flag already set, so the coroutines cannot be started twice.
    if (std::exchange(awake, true)) return;
    if (road) {
        road->SetInfo();
        road->Run(road->SpawnZibbitInit());
        road->Run(road->KeepStocked());
    }
    for (const auto& rival : rivals) {
        if (!rival.bot) continue;
        rival.bot->object().SetActive(true);
        rival.bot->SetInfo(rival.houseId, rival.name);
        rival.bot->_behaviorTree.SetRoot(MakeRivalTree(*rival.bot, rival.street));
    }
}

}  // namespace Lunvik
