#pragma once

#include "core/weighted_randomizer.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "modes/lunvik/interface/data/tables.h"
#include "modes/lunvik/world/road/legend_zibbits.h"

// The road mode's zibbits, as a house of that kind seats them: a figure with a label of four lines, an outline while
// the player could take it, and the slot that holds it. The mode's own zone has zibbits of its own; these stand only
// where a map puts them.
namespace Lunvik {

class Slot;

class ZibbitMonster : public Component {
public:
    ZibbitType zibbitType{};
    Ref<Animator> animator;
    Ref<Outline> outline;
    Ref<Collider> triggerCollider;
    Ref<Slot> slot;  // whose it is; none in the wild
    Ref<WorldText> infoTxt;
    RawZibbit rawZibbit;
    bool isFree = false;
    bool isRate = false;  // the zibbit that asks for a rating

    /// The road mode's type in an object's name ("Zibbit_TimCheese_gold"); None when it names none.
    static ZibbitType ParseZibbitTypeFromName(std::string_view objName);
    static std::string NormalizeRarity(std::string_view r);

    void SetInfo(const RawZibbit& data);

    /// Name, rarity, income a second and price, each in its colour.
    void UpdateInfoText(int money, int cost, ZibbitType type, RarityType rarity, VariantType variant);
    void UpdateMoneyText(int newMoney);
    int GetMoneyPerSecond() const { return rawZibbit.Money; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The road of that kind of house: draws of kinds by weight, and the zibbits on it, one on each piece of the road.
class ZibbitSpawnManager : public Component {
public:
    using Randomizer = TessarGame::Core::Runtime::WeightedRandomization::WeightedRandomizer<ZibbitType>;

    Ref<Transform> spawnPoint, targetPoint, zibbitParent;
    int numberOfObjects = 10;
    Vec3 offsetPerObject{};
    std::vector<Ref<Object>> spawnedObjects;  // the road's pieces
    std::vector<Ref<ZibbitMonster>> zibbits;
    Randomizer zibbitTypeRandomizer, zibbitTypeLegendRandomizer, zibbitTypeMythicRandomizer, zibbitRandomizerIAP;
    int zibbitCount = 251;  // the road mode's kinds, None among them
    float spawnInterval = 3;

    void SetInfo();
    void InitZibbitWeightedRandomizerIAP();
    Task InitZibbitWeightedRandomizer();
    void InitZibbitLegendRandomizer();
    void LoadZibbitInventory() {}

    /// A draw for each piece of the road, one a frame, and a zibbit of the kind drawn on it.
    Task SpawnZibbitInit();

    /// Every `spawnInterval` seconds a piece whose zibbit was bought gets a new one.
    Task KeepStocked();

    void RemoveZibbit(const Ref<ZibbitMonster>& zibbit);
    bool IsOnRoad(const ZibbitMonster& zibbit) const;

    /// Of the zibbits on the road, the nearest to its start that is 50 to 220 m from it.
    Ref<ZibbitMonster> GetNearestZibbitToSpawnPoint() const;
    void DestroyAllSpawnedObjects();

private:
    /// A zibbit of a kind drawn from the lucky weights on that piece of the road.
    void Stock(const Object& piece);
    bool IsStocked(const Object& piece) const;
};

/// The rating's zibbit: a free one some minutes in, and the request for a rating at every tenth zibbit bought.
class SpawnZibbitRatting : public Component {
public:
    int zibbitCount = 0;  // bought since the last request

    void SetInfo();
    void CheckBuyZibbitRatting(const ZibbitMonster& zibbit);

private:
    static void OpenRating();
    Task WaitToSpawn(int seconds);
    void Spawn(ZibbitType) {}  // the road places no zibbit here
};

/// A marker of a place and its reach.
class Sphere : public Component {
public:
    float radius = 1;
    Color gizmoColor = Color::Hex(0xffeb04);
};

}  // namespace Lunvik
