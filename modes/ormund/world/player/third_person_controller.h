#pragma once

#include "modes/ormund/interface/data/game_config.h"
#include "modes/shared/camera/focus_camera.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/guide/guide_arrow.h"
#include "modes/shared/walker/walker.h"

namespace Ormund {

class PlayerSkin;
class Slot;
class SlotButton;
class ZibbitMonster;
class pThirdPersonController;

/// What the player does: buy from the road, sell at home, steal from rivals and carry home, swing, and what harms
/// him. A carried zibbit is never lost: every harm gives it back to its slot first.
class pThirdPersonAction : public Shared::WalkerAction {
public:
    Ref<pThirdPersonController> controller;
    Ref<Transform> _zibbitPoint;  // over the head, where a stolen zibbit rides
    Ref<Object> _stunFx;
    Ref<ZibbitMonster> _buyZibbitMonster;
    Ref<ZibbitMonster> _stealZibbitMonster;  // in reach of a rival's slot, or carried
    Ref<SlotButton> _slotButton;             // at home, in reach of one's own slot

    void SetBuyZibbitMonster(Ref<ZibbitMonster> zibbit) { _buyZibbitMonster = zibbit; }

    /// That zibbit is no longer for sale: its Buy button goes.
    void ForgetBuyTarget(const ZibbitMonster& zibbit);
    void SetStealZibbitMonster(Ref<ZibbitMonster> zibbit);
    void ClearStealZibbitMonster() { _stealZibbitMonster = nullptr; }
    void SetSlotButton(Ref<SlotButton> button) { _slotButton = button; }
    void ClearSlotButton() { _slotButton = nullptr; }

    /// Whether a stolen zibbit rides on the player.
    bool IsCarrying() const;

    /// The pose with empty hands: seated on a ride, standing on foot.
    int RestPose() const;

    void OnBuyZibbitMonster();
    void OnSellZibbitMonster();
    void OnStealZibbitMonster();

    /// The carried zibbit into that empty slot of the player's house.
    void OnPlaceStealZibbit(Slot& slot);

    /// The carried zibbit back to the slot that it was taken from.
    void RestoreZibabitMonster();

    void SetAttack();
    using WalkerAction::SetAttack;

    /// A shield, if one is held, takes the hit.
    bool CheckHasShield();

    /// Thrown back, the player gets up a second after his hit clip has ended, not before the push is over; should the
    /// clip never end, a second after the push.
    void KnockBack(Vec3 attackerPosition, float horizontalForce, float upwardForce, float duration);
    Task SetStun(float duration);
    Task SetSpikeTrap();

    bool CanRecover() const override { return !pushed; }
    void OnHitClipOver() override;

    /// On a ride the walking controller is off, and the rider's pose is shown from here.
    void OnUpdate() override;

private:
    bool CheckCanBuyZibbit(const ZibbitMonster& zibbit);
    Task Knocked(Vec3 away, float horizontalForce, float upwardForce, float duration);

    int hitCount = 0;       // knock-backs so far: a late end of an old one leaves a new one be
    bool pushed = false;    // the push of a knock-back runs
    bool clipOver = false;  // of the knock-back under way
    double hitSince = 0;    // game seconds
};

/// The hit volume of a weapon in the player's hands: live from the swing's striking moment to its end.
class PlayerTakeDamage : public Shared::Weapon {
private:
    void OnStrike(Collider& other) override;
};

/// The shop view: it flies from the main camera round to the character's front while a full-screen panel is open.
class FocusCamera : public Shared::FocusCamera {
private:
    void ShowJoystick(bool isShown) override;
};

/// The player's character: the stick, the Jump button, gravity, and the slower walk while a stolen zibbit is carried.
class pThirdPersonController : public Shared::Walker {
public:
    static constexpr const char* Joystick = "Move";

    Ref<pThirdPersonAction> _pThirdPersonAction;
    Ref<Shared::GuideArrow> _scrollingArrow;  // home, while a stolen zibbit is carried
    Ref<Object> _shieldFx;
    Ref<Object> _energyNovaFx;
    Ref<Transform> posTrap;
    Ref<FocusCamera> _cameraFocus;
    Ref<Camera> _shopCamera;           // at the eyes, for the view from them
    Ref<Shared::WeaponRack> _weapons;  // the models in the hands, one shown
    Ref<PlayerSkin> _playerSkin;
    CharacterType _characterType{};
    SexType _playerSexType = SexType::Man;
    int _houseId = 2;
    float MoveSpeedZibbit = 6;  // metres a second, while carrying

    void OnJump() { input.jump = true; }

    /// The swing that the skin's sex calls for, and the effects as they should stand. A guide line stays while a
    /// stolen zibbit is carried: a change of skin keeps the load.
    void SetInfo(SexType sexType);

    /// The same, and the shop view is handed the main camera: at every spawn.
    void SetInfo3(SexType sexType);

    void OnTickableUpdated(float dt) override;

private:
    void PlayFlashSound() override;
    void SetStepSound(bool isPlaying) override;
};

/// The player whose body that is; empty for any other collider.
Ref<pThirdPersonController> PlayerOf(Collider& collider);

}  // namespace Ormund
