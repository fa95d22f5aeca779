/*
 * Keeps the road stocked with zibbits and puts the player's saved ones back into the house.
 * SetInfo has to run first: it fixes the world, fills the weighted draws and starts two
 * coroutines, one restoring the inventory and one spawning on the road. Both get their zibbits
 * from the ObjectPool, but just those for the road pass through SendDownTheRoad into `zibbits`,
 * the list that removal and the nearest search work on. `world` is read again at each spawn, so a
 * change to it takes effect with the next draw.
 */
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"

#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/map_manager.h"
#include "modes/ormund/world/season/halloween_season.h"

namespace Ormund {

namespace {

// Rows with a rate of zero or less stay out of the draw. With skipNone false, a None row keeps its
// weight, so the draw can come out as None.
void AddRows(WeightedRandomizer<ZibbitType>& randomizer, const RawZibbitData& table, bool skipNone) {
    for (const RawZibbit& row : table.rawZibbits)
        if (row.Rate > 0 && !(skipNone && row.ZibbitType == ZibbitType::None))
            randomizer.AddOrUpdateValue(row.ZibbitType, row.Rate);
}

}  // namespace

void ZibbitSpawnManager::SetInfo() {
    const Tables& tables = Manager().tables;
    // Set before the coroutines start, since both choose their tables and saved list by it.
    world = Root().sceneMode;
    AddRows(zibbitRandomizerLucky, tables.rawZibbitLucky, false);
    AddRows(zibbitSeason1Randomizer, tables.rawZibbitCursedData, true);
    InitZibbitWeightedRandomizer();
    Run(LoadZibbitInventory());
    // None rows are let in here and in the mythic draw: SpawnZibbit takes a None as "keep the
    // ordinary type".
    for (const auto& row : tables.legendZibbitData.zibbitLegendInfos)
        if (row.Rate > 0) zibbitTypeLegendRandomizer.AddOrUpdateValue(row.ZibbitType, row.Rate);
    for (const auto& row : tables.legendZibbitData.zibbitMythicInfos)
        if (row.Rate > 0) zibbitTypeMythicRandomizer.AddOrUpdateValue(row.ZibbitType, row.Rate);
    AddRows(zibbitCubelandTypeRandomizer, tables.rawZibbitCubelandData, true);
    Log::Info("<color=cyan>Zibbit cubeland count:{}</color>", tables.rawZibbitCubelandData.rawZibbits.size());
    Run(SpawnRoutine());
}

void ZibbitSpawnManager::InitZibbitWeightedRandomizer() {
    // Starts from an empty randomizer, so a type whose weight has dropped to zero does not linger
    // from the build before.
    zibbitTypeRandomizer.emplace();
    const auto& excluded = Manager().gameConfig.nonSpawnableZibbits;
    for (const RawZibbit& row : Manager().tables.rawZibbitData.rawZibbits) {
        if (row.ZibbitType == ZibbitType::None || std::ranges::find(excluded, row.ZibbitType) != excluded.end())
            continue;
        const int weight = Profile().upgradeBaseLevelProfiles.CaculateRateByLuck(row);
        if (weight > 0) zibbitTypeRandomizer->AddOrUpdateValue(row.ZibbitType, weight);
    }
}

// Cubeland would fall through to the lucky table here, so the spawning coroutines test for it
// before they call this.
ZibbitType ZibbitSpawnManager::GetZibbitType() const {
    return world == GameMode::Season1 ? zibbitSeason1Randomizer.GetRandom() : zibbitRandomizerLucky.GetRandom();
}

Task ZibbitSpawnManager::SpawnRoutine() {
    co_await NextFrame();
    spawnInterval = Manager().gameConfig.spawnZibbitInterval;
    // Not awaited: the fill places one zibbit a frame while this routine goes on, and the regular
    // spawns begin two seconds later whether or not it has finished.
    Run(SpawnZibbitInit());
    co_await Seconds(2);
    while (true) {
        Run(SpawnZibbit());
        // Read anew each round, so a changed interval counts from the next wait.
        co_await Seconds(spawnInterval);
    }
}

// Callers warp the agent to its starting place first. The collider and the agent are switched on
// explicitly, as the house load leaves its zibbits with the agent off.
void ZibbitSpawnManager::SendDownTheRoad(ZibbitMonster& zibbit, ZibbitType type) {
    zibbit.SetInfo(Manager().GetRawZibbit(type));
    if (zibbit.triggerCollider) zibbit.triggerCollider->SetEnabled(true);
    if (zibbit.agent) zibbit.agent->SetEnabled(true);
    zibbit.StartRoadWalk(targetPoint->position());
    zibbits.push_back(zibbit);
}

Task ZibbitSpawnManager::SpawnZibbitInit() {
    for (const auto& marker : spawnedObjects) {
        const ZibbitType type = world == GameMode::Cubeland ? GetRandomZibbitCubelandType() : GetZibbitType();
        if (const auto zibbit = ObjectPool::Instance().InstantiateZibbit(world, type, marker->position())) {
            zibbit->object().SetParent(zibbitParent);
            if (zibbit->agent) zibbit->agent->Warp(marker->position());
            SendDownTheRoad(*zibbit, type);
        }
        co_await NextFrame();
    }
}

// Later checks overwrite earlier ones. With a legend and a mythic both due, the mythic walks out,
// and both StartSpawn calls are still made.
Task ZibbitSpawnManager::SpawnZibbit() {
    ZibbitType type = world == GameMode::Cubeland ? GetRandomZibbitCubelandType() : GetZibbitType();
    // The clocks over the road promise a legendary or a mythic one; the second world has none.
    if (const auto map = Root()._mapManager; map && world != GameMode::Cubeland) {
        if (map->CanSpawnZibbitLegend) {
            if (const ZibbitType legend = zibbitTypeLegendRandomizer.GetRandom(); legend != ZibbitType::None)
                type = legend;
            map->StartSpawnLegend(2);
        }
        if (map->CanSpawnZibbitMythic) {
            if (const ZibbitType mythic = zibbitTypeMythicRandomizer.GetRandom(); mythic != ZibbitType::None)
                type = mythic;
            map->StartSpawnMythic(2);
        }
        // The season's secret zibbit comes once, when its countdown is over.
        if (const auto season = map->halloweenSeason; season && season->IsReadySpawnZibbit) {
            // Clearing the flag keeps the next round from sending a second one.
            season->IsReadySpawnZibbit = false;
            type = ZibbitType::JackoJackJack;
        }
    }
    const auto zibbit = ObjectPool::Instance().InstantiateZibbit(world, type, spawnPoint->position());
    if (!zibbit) co_return;
    zibbit->object().SetParent(zibbitParent);
    if (zibbit->agent) zibbit->agent->Warp(spawnPoint->position());
    SendDownTheRoad(*zibbit, type);
}

// Matches by address and only takes the zibbit off the list; the object itself is left as it is. A
// zibbit that is not listed is just logged.
void ZibbitSpawnManager::RemoveZibbit(ZibbitMonster& target) {
    if (std::erase_if(zibbits, [&](const auto& zibbit) { return zibbit.Get() == &target; }) == 0)
        Log::Info("Zibbit không có trong danh sách.");
}

// Both limits are inclusive, and on a tie the earlier entry wins. For distances 30, 80, 60 and
// 250, 30 is too near, 80 is taken, 60 replaces it and 250 is too far, so the one at 60 is
// returned. With no match the result is empty.
Ref<ZibbitMonster> ZibbitSpawnManager::GetNearestZibbitToSpawnPoint() const {
    constexpr float Nearest = 50, Farthest = 220;  // metres from the start
    Ref<ZibbitMonster> best;
    float bestDistance = Infinity;
    for (const auto& zibbit : zibbits) {
        if (!zibbit || !zibbit->IsForSale()) continue;
        const float distance = Distance(zibbit->transform().position(), spawnPoint->position());
        if (distance < Nearest || distance > Farthest || distance >= bestDistance) continue;
        best = zibbit;
        bestDistance = distance;
    }
    return best;
}

Task ZibbitSpawnManager::LoadZibbitInventory() {
    House& house = Root().PlayerHouse();
    const SharedIdList& saved =
        world == GameMode::Cubeland ? Profile().zibbitCubelandInventory : Profile().zibbitInventory;
    // Copied out before the first wait, so that changes to the saved list during the load do not
    // disturb the loop. Ids that match no type are dropped.
    std::vector<ZibbitType> types;
    for (const int id : saved.ids())
        if (const auto type = EnumFromNumber<ZibbitType>(id); type && *type != ZibbitType::None) types.push_back(*type);
    if (types.empty()) co_return Log::Info("No zibbit IDs found in inventory.");
    for (const ZibbitType type : types) {
        const Ref<Slot> slot = house.GetFirstFreeSlot();
        if (!slot) co_return Log::Info("<color=orange>No empty slot available in the house.</color>");
        const auto zibbit = ObjectPool::Instance().InstantiateZibbit(world, type, slot->_zibbitPos->position());
        if (!zibbit) continue;
        // Marked before the waits below, so the slot already counts as taken while this coroutine
        // is suspended. If no zibbit came from the pool, the slot stays unmarked for the next
        // type.
        slot->_state = SlotState::Full;
        zibbit->SetInfoInit(Manager().GetRawZibbit(type));
        if (zibbit->agent) zibbit->agent->SetEnabled(false);
        slot->FaceButton(*zibbit);
        zibbit->object().SetParent(zibbitParent);
        slot->SetInfo(*zibbit);
        // One a frame: a full house comes back over a few frames, each slot earning from its own.
        co_await NextFrame();
        // The slot may have changed hands during the frame's wait, so it starts earning only if it
        // still holds this zibbit.
        if (slot->_zibbitMonster == zibbit) slot->StartLoop();
        co_await NextFrame();
    }
}

void ZibbitSpawnManager::DestroyAllSpawnedObjects() {
    for (const auto& marker : spawnedObjects)
        if (marker) marker->object().Destroy();
    spawnedObjects.clear();
}

}  // namespace Ormund
