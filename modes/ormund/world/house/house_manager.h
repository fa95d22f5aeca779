#pragma once

#include "modes/ormund/world/house/house.h"

namespace Ormund {

class PetController;

/// Every house of the map, and the rivals who live in six or seven of them.
class HouseManager : public Component {
public:
    Ref<Transform> botParent;
    Ref<Transform> zibbitBotParent;
    std::vector<Ref<House>> houseList;  // a house's id is its place here
    std::vector<Ref<BotController>> botLists;
    std::vector<int> botHouseIds;
    std::vector<Ref<PetController>> botPetLists;

    /// Names the houses, then brings the rivals in one by one.
    void SetInfo(int playerHouse);

    Ref<BotController> FindBotByHouseId(int targetHouseId) const;

    /// An open house of someone else's that holds a zibbit.
    Ref<House> GetRandomUnlockedHouseWithZibbit(int excludedHouseId) const;

    /// A rival's house is filled with a few zibbits as it moves in.
    Task SpawnZibbit(int houseId);

    void BotFreeze();
    void BotUnFreeze();
    void DespawnAllBots();

    /// A rival's look: a weighted draw from the outfits of the scene's world.
    CharacterType GetCharacterType() const;

private:
    Task SpawnBot(int playerHouse);
    void SpawnPet(Transform& bot);
    void SpawnVehicle(BotController& bot);

    TaskHandle spawnBot;
};

}  // namespace Ormund
