#pragma once

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/houses/tables.h"

namespace Ormund {

class Slot;

/// A zibbit wherever it is: walking down the road, walking to the slot of whoever bought it, standing in a slot, or
/// carried off by a thief. Whoever takes it from the pool gives it back.
class ZibbitMonster : public Component {
public:
    static constexpr float RoadSpeed = 3.2f, HomeSpeed = 7;  // metres a second

    ZibbitType zibbitType{};
    Ref<NavAgent> agent;
    Ref<Outline> outline;  // on while the player could buy it
    Ref<Slot> slot;        // whose it is; a carried one keeps the slot that it was taken from
    Ref<Collider> triggerCollider;
    Ref<WorldText> infoTxt;
    RawZibbit rawZibbit;
    bool IsMove = false;
    bool isMoveToSlot = false;
    bool isFree = false;  // costs nothing to buy
    bool isRate = false;  // the zibbit that asks for a rating

    /// Bound to its row and ready for the road: not sold, not carried, label written.
    void SetInfo(const RawZibbit& data);

    /// The same for one that goes straight into a slot: it has no reach.
    void SetInfoInit(const RawZibbit& data);

    void UpdateInfoText(int money, int cost, ZibbitType type, RarityType rarity, VariantType variant);
    int GetMoneyPerSecond() const { return rawZibbit.Money; }

    /// Whether it can still be bought: on the road or waiting at the house, and nobody's yet.
    bool IsForSale() const;

    /// Walks on the mesh; nothing happens off it.
    void MoveTo(Vec3 target);

    /// Reserves the slot, and walks there. Only the player's purchase pays cups, the inventory and income.
    void OnBuy(Vec3 target, TargetMoveType targetType, Slot& slotInfo, bool isGetMoney);

    /// The player's purchase, not yet home: the cups of a new kind and the entry in the world's list, once.
    void FileAsArrived(GameMode world);

    /// Down the road to its end, where it goes back to the pool.
    void StartRoadWalk(Vec3 roadEnd);

    void StopAgent();

    /// Leaves the road for its world's pool.
    void ReturnToPool();

private:
    void OnDisable() override { StopAgent(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Task MoveToAndWait(Vec3 target, TargetMoveType targetType, bool isGetMoney);
    void MoveToAndWaitComplete(bool isGetMoney);
    void ReachedDestination(TargetMoveType targetType);

    TaskHandle walk;
    bool paidFor = false;  // bought by the player and not yet filed
};

/// On a carrier's carry point, raised by its kind's offset, at its own size.
void CarryAt(ZibbitMonster& zibbit, Transform& carryPoint);

/// The zibbit that this collider belongs to, if any.
Ref<ZibbitMonster> ZibbitOf(Collider& collider);

}  // namespace Ormund
