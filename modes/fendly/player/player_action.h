#pragma once

#include "modes/fendly/data/enums.h"
#include "modes/shared/walker/walker_action.h"

namespace Fendly {

class FyZibbit;
class fyPlayerController;

/// What happens to the player: the box ride, the catch, the escape, carrying a zibbit home, and slaps.
class fyPlayerAction : public Shared::WalkerAction {
public:
    Ref<fyPlayerController> playerController;
    Ref<Object> boxObject;  // shown in place of the model from the start of a ride until the draw
    Ref<Object> _stunFx;
    float boxStopDistance = 0.05f;  // metres

    /// Rides from one point to the other at the gauge's speed. Refused while riding, caught, escaping or dead.
    Task MoveAsBox(Vec3 from, Vec3 to);

    /// Starts the ride along the road.
    void TestMoveBox();
    void CancelMoveAsBox();
    bool IsBoxMoving() const { return _isBoxMoving; }

    /// While caught, the player's collider is off and the camera is close.
    void SetCaughtByNpc(bool caught);

    /// The end of a draw: releases the player, as that zibbit or with none as itself, and gives the controls back.
    void BeginEscape(Ref<FyZibbit> zibbit);

    /// A guard's hit. It counts only during an escape: the zibbit is lost and the player respawns.
    void AttackedByBoss();

    /// Ends any ride, catch, escape or knock-back: the player is itself again, empty-handed and in control.
    void ResetToWalking();

    void DestroyHoldingZibbitBeforeMoveBox();
    void BringZibbitToZone();
    void PutZibbitToPlayerHouse();
    static bool CanPlayerHouseReceiveZibbit();
    void SpawnRatingZibbitForPlayer(ZibbitType type);

    /// Ignored while the player reels from another.
    void KnockBack2(Vec3 attackerPosition, float horizontalForce, float upwardForce, float duration);
    void StopKnockBack();
    bool isKnockBacking() const { return knockBack.IsRunning(); }
    bool CanRecover() const override { return !isKnockBacking(); }

    /// The attack button.
    void SetAttack();
    using WalkerAction::SetAttack;

private:
    enum class Look { Self, Box, Zibbit };

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Show(Look look);
    void ClearActions();
    void BeginRide(Vec3 from, Vec3 to);
    void ReachSafeZone();
    void EndEscape();
    void TakeFreeZibbit();
    void Carry();

    TaskHandle knockBack;
    bool _isBoxMoving = false;
    float hopPhase = 0;  // 0..1
};

}  // namespace Fendly
