/*
 * Names the houses, then moves rivals into them one by one, each with a possible ride and pet and
 * a first stock of zibbits, and finally has their houses armed with traps. `SetInfo` must prepare
 * the houses first, because the spawning coroutine changes their names and floors afterwards.
 * House ids double as indices into `houseList`. The list of rivals filled on the way serves the
 * later searches and the ice effect.
 */
#include "modes/ormund/world/house/house_manager.h"

#include "core/weighted_randomizer.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/pet/pet_controller.h"

namespace Ormund {

void HouseManager::SetInfo(int playerHouse) {
    for (const auto& house : houseList) {
        const bool isPlayerHouse = house->houseID == playerHouse;
        if (house->myHouseTxt) house->myHouseTxt->SetActive(isPlayerHouse);
        // Ids count from 0 and labels from 1, so house 0 reads "House 1" until a rival moves in
        // and puts his name there.
        house->SetInfo(isPlayerHouse ? "My House" : fmt::format("House {}", house->houseID + 1), isPlayerHouse);
    }
    // A repeated set-up ends the earlier round of arrivals, so two rounds never run together.
    spawnBot.Stop();
    spawnBot = Run(SpawnBot(playerHouse));
}

Task HouseManager::SpawnBot(int playerHouse) {
    constexpr float BotInterval = 4.5f;  // seconds between two rivals moving in
    co_await NextFrame();
    std::vector<int> available;
    for (const auto& house : houseList)
        if (house->houseID != playerHouse) available.push_back(house->houseID);
    for (int i = std::ssize(available) - 1; i > 0; --i) std::swap(available[i], available[Random().Range(0, i + 1)]);
    // The upper bound is excluded, so 6 or 7 rivals come, or fewer when fewer houses are left:
    // with 5 houses available, 5 come.
    const int count = std::min(Random().Range(6, 8), static_cast<int>(available.size()));

    std::vector<std::string> names;
    for (const auto& row : Manager().tables.rawNameAiData.rawNameAiCollections) names.push_back(row.Name);
    for (int i = std::ssize(names) - 1; i > 0; --i) std::swap(names[i], names[Random().Range(0, i + 1)]);
    co_await NextFrame();

    ObjectPool& pool = ObjectPool::Instance();
    for (int i = 0; i < count; ++i) {
        const auto& house = houseList.at(available[i]);
        const auto bot = pool.bots.Take(static_cast<int>(GetCharacterType()), house->GetPlayerPoint());
        // A failed take leaves that house without a rival and goes straight on to the next one,
        // with no pause.
        if (!bot) continue;
        // Names come from a shuffled list and do not repeat unless the table does. With three
        // names, the fourth rival becomes "Rival 4".
        const std::string name = i < std::ssize(names) ? names[i] : fmt::format("Rival {}", i + 1);
        bot->SetInfo(house->houseID, name);
        bot->object().SetName(fmt::format("{} (_{})", name, EnumName(bot->_characterType)));
        house->SetHouseName(name);
        bot->object().SetParent(botParent);
        botLists.push_back(bot);
        // Remembers who really moved in, so that only those houses are armed at the end.
        botHouseIds.push_back(house->houseID);
        SpawnVehicle(*bot);
        SpawnPet(bot->transform());
        // Not awaited: the house fills over the next frames while the rival already starts to act.
        Run(SpawnZibbit(house->houseID));
        bot->StartTree();
        // The last rival is waited for as well, so with seven of them the traps begin about 31.5
        // seconds after the first arrival.
        co_await Seconds(BotInterval);
    }
    // Once all have moved in, the rivals arm their houses.
    for (const int id : botHouseIds) houseList.at(id)->InitTrapInHouse();
}

CharacterType HouseManager::GetCharacterType() const {
    // Each world dresses its rivals from its own table; a season's are the normal world's.
    const Tables& tables = Manager().tables;
    const auto& rows = Root().sceneMode == GameMode::Cubeland ? tables.rawAIOCubelandutfit.rawAIOutfits
                                                              : tables.rawAIOutfit.rawAIOutfits;
    WeightedRandomizer<CharacterType> draw;
    // Rows without a positive rate never enter the draw. The ride, pet and zibbit draws keep the
    // same rule.
    for (const auto& row : rows)
        if (row.Rate > 0) draw.AddOrUpdateValue(row.CharacterType, row.Rate);
    return draw.GetRandom();  // Default when the table is empty
}

void HouseManager::SpawnVehicle(BotController& bot) {
    WeightedRandomizer<VehicleType> draw;
    for (const auto& row : Manager().tables.rawAIVehicle.rawAIVehicles)
        if (row.Rate > 0) draw.AddOrUpdateValue(row.VehicleType, row.Rate);
    const VehicleType type = draw.GetRandom();
    // Cleared first, so that each early return below leaves the rival on foot. The real type is
    // set only once a ride has been obtained.
    bot._botAction->SetRide(VehicleType::None);
    if (type == VehicleType::None) return;
    const auto ride = ObjectPool::Instance().botVehicles.Take(type, bot.Position(), bot.transform().rotation());
    if (!ride) return;
    ride->object().SetParent(bot.transform(), Keep::LocalPose);
    // The ride sits exactly at the rival's origin; it is the model that moves up, not the ride
    // that moves down.
    ride->transform().SetLocalPose({});
    bot._botAction->SetRide(type);
    // The rider sits up on it, and his name with him.
    const auto seat = Manager().gameConfig.vehicleBotPostionDict.find(type);
    // A ride without an entry lifts its rider by nothing.
    const Vec3 lift = seat == Manager().gameConfig.vehicleBotPostionDict.end() ? Vec3{} : seat->second;
    // The lift is added to the present height, so this must run once for each rival; a second call
    // would raise him again.
    if (const auto model = bot.object().FindChild("Model")) model->SetLocalPosition(model->localPosition() + lift);
    if (bot._nameTxt) bot._nameTxt->transform().SetLocalPosition(bot._nameTxt->transform().localPosition() + lift);
}

void HouseManager::SpawnPet(Transform& bot) {
    // Every other rival, about, brings a pet.
    if (Random().Range(0, 2) != 0) return;
    WeightedRandomizer<PetType> draw;
    for (const auto& row : Manager().tables.rawAIPetData.rawAIPets)
        if (row.Rate > 0 && row.PetType != PetType::None) draw.AddOrUpdateValue(row.PetType, row.Rate);
    const PetType type = draw.GetRandom();
    if (type == PetType::None) return;
    const auto pet = ObjectPool::Instance().pets.Take(type, bot.position());
    if (!pet) return;
    // Owner and speeds are in place before `OnPet` starts the pet.
    pet->owner = bot;
    pet->speedLow = Manager().gameConfig.speedLow;
    pet->speedFast = Manager().gameConfig.speedFast;
    // The pet hangs under the manager, not under its owner, so it is not carried along rigidly by
    // the rival's transform.
    pet->object().SetParent(transform());
    pet->OnPet();
    botPetLists.push_back(pet);
}

Task HouseManager::SpawnZibbit(int houseId) {
    // Three to five zibbits, as the upper bound is excluded.
    const int count = Random().Range(3, 6);
    House& house = *houseList.at(houseId);
    FloorManager& upper = *house.floors[1];
    // Flag and slots change together. `FloorManager::SetInfo` may have opened this floor by the
    // player's profile, but a rival starts with floor 1 alone.
    upper.isUnlocked = false;
    upper.SetActiveSlot(false);
    co_await NextFrame();

    const GameMode world = Root().sceneMode;
    const Tables& tables = Manager().tables;
    WeightedRandomizer<ZibbitType> draw;
    for (const auto& row : tables.rawBotZibbitData.rawBotZibbits)
        if (row.Rate > 0) draw.AddOrUpdateValue(row.ZibbitType, row.Rate);
    for (int i = 0; i < count; ++i) {
        const auto& floor = house.floors[0];
        // Asked anew each round, since the slot filled in the round before is no longer empty.
        const int index = floor->GetSlotEmpty();
        if (index < 0) co_return Log::Info("No empty slot available in the house.");
        Slot& slot = *floor->floorSlots[index];
        const ZibbitType type = world == GameMode::Cubeland && Root()._zibbitSpawnManager
                                    ? Root()._zibbitSpawnManager->GetRandomZibbitCubelandType()
                                    : draw.GetRandom();
        const auto zibbit = ObjectPool::Instance().InstantiateZibbit(world, type, slot._zibbitPos->position());
        // The slot stays empty and the round is used up, so the house may end with fewer than
        // `count`.
        if (!zibbit) continue;
        // Taken before the wait at the end of the round, so that nothing running in between finds
        // the slot empty.
        slot._state = SlotState::Full;
        zibbit->SetInfoInit(Manager().GetRawZibbit(type));
        if (zibbit->agent) zibbit->agent->SetEnabled(false);
        slot.FaceButton(*zibbit);
        zibbit->object().SetParent(zibbitBotParent);
        slot.SetInfo(*zibbit);
        // One zibbit a frame spreads the cost of creating them.
        co_await NextFrame();
    }
}

// Empty for the player's house and for a house that no rival has moved into, so callers must test
// the result.
Ref<BotController> HouseManager::FindBotByHouseId(int targetHouseId) const {
    for (const auto& bot : botLists)
        if (bot && bot->_houseId == targetHouseId) return bot;
    return {};
}

// The player's house is a candidate like the others unless its id is the one excluded.
Ref<House> HouseManager::GetRandomUnlockedHouseWithZibbit(int excludedHouseId) const {
    std::vector<Ref<House>> candidates;
    for (const auto& house : houseList)
        if (house && house->houseID != excludedHouseId && house->IsUnlocked() && house->HasZibbit())
            candidates.push_back(house);
    return candidates.empty() ? Ref<House>{} : Random().Pick(candidates);
}

void HouseManager::BotFreeze() {
    // Only the ice effect is switched; nothing here stops the rival from moving.
    for (const auto& bot : botLists)
        if (bot && bot->_IceFloorFx) bot->_IceFloorFx->SetActive(true);
}

void HouseManager::BotUnFreeze() {
    for (const auto& bot : botLists)
        if (bot && bot->_IceFloorFx) bot->_IceFloorFx->SetActive(false);
}

void HouseManager::DespawnAllBots() {
    for (const auto& bot : botLists)
        if (bot) bot->object().Destroy();
    // Emptied at once, so later searches do not go through destroyed rivals.
    botLists.clear();
}

}  // namespace Ormund
