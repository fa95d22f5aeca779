#pragma once

#include "modes/lunvik/interface/data/tables.h"
#include "modes/lunvik/world/knockback.h"
#include "modes/shared/walker/walker.h"

namespace Ormund {
class VehicleController;
}

namespace Lunvik {

class FocusCamera;
class Slot;
class SlotButton;
class ZibbitChar;
class ZibbitMonster;
class pThirdPersonAction;

/// The player's body on the map: the stick, the jump and the walking speed that a carried zibbit cuts.
class pThirdPersonController : public Shared::Walker {
public:
    Ref<pThirdPersonAction> action;
    Ref<FocusCamera> _cameraFocus;  // the close-up while a full-screen panel is open
    int houseId = 0;
    float MoveSpeedZibbit = 6;  // metres a second, while taking a zibbit out of a road house's slot

    /// The speed that the stick asks for at full tilt.
    float BaseSpeed() const;

    void OnJump();

    /// On that platform the body is not drawn; it still moves.
    void SetInfoIOS(bool ios);

    void OnTickableUpdated(float dt) override;

private:
    Task CheckIOS();
    bool _isIos = false;

    void PlayFlashSound() override;
    void SetStepSound(bool isPlaying) override;
};

/// What the player does with zibbits: the pick-up in the zone, the carry at a speed that its strength decides, the
/// drop, and what a strike costs.
class pThirdPersonAction : public Shared::WalkerAction, public IKnockbackable {
public:
    static constexpr int NormalPose = 0, CarryPose = 1;

    Ref<pThirdPersonController> controller;
    Ref<Transform> _zibbitPoint;  // where a carried zibbit sits
    Ref<Object> _stunFx;
    Ref<Object> _energyNovaFx;   // while the freeze starts
    Ref<ZibbitChar> zibbitChar;  // the pick target while free; the load while carrying

    bool stealing = false;        // carrying a zibbit
    bool StealedNotDrop = false;  // the load has left the zone on this trip, or came from a rival's home
    bool StealZibbitBot = false;  // the load came from a rival's home
    float originalSpeed = 0;      // metres a second, on foot and empty-handed
    RawUpgradeStrength data;      // the strength row of the last check
    int ridePose = NormalPose;    // how he sits on the ride he is on; on foot, the normal pose

    /// The pose with empty hands: seated on a ride, standing on foot.
    int RestPose() const { return ridePose; }

    bool CanInteract() const { return !stealing && !IsStunned && !IsHit; }

    void SetPickZibbit(Ref<ZibbitChar> zibbit);
    void ClearPickZibbit() { zibbitChar = nullptr; }

    /// Takes the pick target in hand and leaves a noise ring where it stood.
    void OnStealZibbitMonster();

    /// The cut of a zibbit stronger than the player: a share of the speed by its rarity.
    void PlayerMoveSlow();
    static float ReductionRate(RarityType rarity);

    /// Puts the load down on the zone's side of the red carpet, wild again.
    void OnDropZibbit();

    /// Takes the pick target out of a rival's slot, and hands it back.
    void OnStealZibbitBot();
    void DropZibbitStealBot();

    /// The sweep took the load away.
    void HideZibbitWhenStealing();

    /// A boss's strike: thrown toward the home gate.
    void KnockBack(float force, float height, float duration) override;

    /// A blow from a point: thrown away from it, or toward it.
    void KnockBack2(Vec3 attacker, float force, float height, float duration, bool moveTowardTarget);

    void SetStun(float duration);
    void SetAttack();
    void EndAttack();
    void EndSwing() override { EndAttack(); }

    /// A blow or a stun cuts a swing short before its clip can end it: the hit box goes off and a new swing may
    /// begin.
    void InterruptSwing();

    /// A blow to the ride: the load is lost as a blow on foot would lose it, a rival's zibbit handed back.
    void LoseLoadToRide() { LoseLoad(true); }

    /// The walking speed, and any ridden vehicle's, as they are without a load.
    void RestoreSpeed();

    // For houses of the road mode's kind: the zibbit that the player takes from one, and the pad he stands on.
    Ref<ZibbitMonster> _stealZibbitMonster;
    Ref<SlotButton> _slotButton;
    bool IsMonsterValid(const Ref<ZibbitMonster>& zibbit, std::string_view label) const;
    void SetStealZibbitMonster(Ref<ZibbitMonster> zibbit);
    void TrySetMonster(Ref<ZibbitMonster>& target, Ref<ZibbitMonster> zibbit, std::string_view label) const;
    void ClearStealZibbitMonster(Ref<Slot> /*slot*/) { _stealZibbitMonster = nullptr; }
    /// Seats the zibbit taken in that slot of the player's own house.
    void OnPlaceStealZibbit(Slot& slot);
    /// What he was taking goes back to its slot.
    void RestoreZibabitMonster();
    void SetSlotButton(Ref<SlotButton> button);
    void ClearSlotButton() { _slotButton = nullptr; }

private:
    void OnEnable() override;
    void OnStart() override;
    void LoseLoad(bool evenOutsideTheZone);
    /// The ride is pushed by `strength` times its knock-back distance, with the hit sound, and the rider loses the load
    /// wherever he is: a bot home's zibbit goes back to its slot, any other drops.
    void HitOnTheRide(Ormund::VehicleController& ride, Vec3 attacker, float strength);
    /// Control comes back a second after the ride's push, where no hit clip's end gives it back first: a hidden
    /// figure plays no clip, and a blow in the very frame the last one let go finds the clip's flag still up, so the
    /// clip does not begin again.
    Task RecoverWithoutTheClip(Ref<Ormund::VehicleController> ride);
    Task Thrown(Vec3 away, float force, float height, float duration);
    Task Stun(float duration);

    TaskHandle knockBack;
};

}  // namespace Lunvik
