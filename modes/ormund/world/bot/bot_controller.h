#pragma once

#include "core/behaviour_tree/behaviour_tree.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/ui/world_text.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/combat/target.h"
#include "modes/shared/combat/weapon.h"

namespace Ormund {

class BotAnimation;
class BotController;
class PlayerTakeDamage;
class Slot;
class ZibbitMonster;

/// What a rival does with its hands and feet: walk, swing, and carry a stolen zibbit.
class BotAction : public Component {
public:
    Ref<Animator> _Animator;
    bool _IsMove = false, _IsAttack = false, _IsAttack2 = false, _IsHit = false;
    int _IdleId = 0, _MoveId = 0;
    float _ViewRange = 14;   // metres
    float _AttackRange = 2;  // metres
    Ref<NavAgent> _Agent;
    Ref<BotController> _BotController;
    Ref<Shared::Weapon> _SwordGo;     // the hit volume of the weapon in its hands
    SexType _SexType = SexType::Man;  // a woman swings by "IsAttack2"
    Ref<Slot> _StealSlot;             // whose zibbit it carries
    Ref<Object> _stunFx;
    PlayerAnimType _ridePose = PlayerAnimType::Normal;  // how it sits its ride, or stands with none
    bool _rideHidesWalk = false;                        // a carpet or a broom carries it: its legs keep still

    bool IsCarrying() const;

    /// On a ride of that kind, or on foot for `None`: the pose, and whether it walks.
    void SetRide(VehicleType type);

    /// The swing flag of its sex: a raised one swings until the clip ends it.
    void SetAttack(bool isAttack) { (_SexType == SexType::Woman ? _IsAttack2 : _IsAttack) = isAttack; }
    bool IsAttacking() const { return _IsAttack || _IsAttack2; }

    /// Takes the slot's zibbit onto its back; the slot is `Steal` until the zibbit is placed or given back.
    bool PickUp(Slot& slot);

    /// Into that empty slot of its own house.
    void PlaceStealZibbit(Slot& slot);

    /// The carried zibbit back to the slot that it was taken from; at the player's house it earns again from 0.
    void RestoreStealSlot();

    void SetAnimation();

private:
    void OnUpdate() override { SetAnimation(); }
};

/// A rival: it buys from the road, steals from other houses and carries home, locks its house, and fights the
/// player when it sees him. It has no hit points: a hit knocks it back and sits it down for a while.
class BotController : public TickableBehaviour, public ITarget {
public:
    static constexpr float BaseSpeed = 11;   // metres a second, before the freeze booster
    static constexpr float ViewAngle = 120;  // degrees: the whole cone before its eyes

    int _houseId = 0;
    Ref<WorldText> _nameTxt;
    CharacterType _characterType{};
    Ref<BotAction> _botAction;
    Ref<Transform> _zibbitPoint;  // where a stolen zibbit rides
    Ref<Object> _IceFloorFx;
    std::vector<Ref<Object>> _fxHits;   // what a hit shows, by the `WeaponType` that dealt it; some are empty
    std::vector<Ref<Object>> _fxHit2;   // what lingers after it, the same way; fewer still
    std::vector<Ref<Object>> _weapons;  // in its hands: one is shown
    Ref<BotAnimation> _botAnimation;
    bool _isReturningToLock = false;
    bool _canBuyZibbit = true;
    bool _canStealZibbit = true;
    bool _isStunned = false;
    bool _isSeenPlayer = false;
    float knockbackDistance = 13;    // metres, outwards, in the whole of a knock-back
    float knockbackDuration = 0.4f;  // seconds
    float timeToStandUp = 3;         // seconds
    bool isBeingKnockedBack = false;
    double blindUntil = 0;  // game time: it looks for no fight before then

    Core::Bt::Tree tree{"Rival"};

    void SetInfo(int houseId, std::string name);

    /// Its mind runs from the next frame, also for a rival that comes later.
    void StartTree();
    void StopTree() { tree.Stop(); }

    /// Where it stands now; the mind works on it.
    Vec3 Position() const { return transform().position(); }

    /// Whether that point lies within its sight range, in the cone before its eyes; walls do not hide it.
    bool CanSee(Vec3 point) const;

    /// Puts it there, off any path, with whatever it carried given back.
    void ThrowOutTo(Vec3 position);

    /// A bear trap: it stands still for that long.
    void Stun(float seconds);

    bool IsHitAttack() const override { return _botAction->_IsHit; }
    void SetHitAttack(bool isHit) override { _botAction->_IsHit = isHit; }

    /// A hit, answered by the weapon that the player holds, whoever swung it: a sword, a bat or a turret throws it
    /// away from the attacker, an ice or vine slap freezes it where it stands, and an infinity or cosmic slap holds
    /// it still and then launches it. Whatever it carried goes back first.
    void TakeDamage(Ref<Transform> attacker, bool isFromPlayer) override;

    /// Shows the hit effect of that weapon, and no other.
    void ActivateFxHit(int index);

    /// Whether its mind is to sit out a hit: the tree's "IsHit", which getting up clears.
    bool IsHitInTree() const { return tree.blackboard.Get<bool>("IsHit"); }
    void SetHitInTree(bool isHit) { tree.blackboard.Set("IsHit", isHit); }

    /// A plain push away, then the stand-up wait: from a locked house, or a turret's bullet. None while one runs.
    void TakeDamage2(Transform& attacker);
    void TakeDamage2(Vec3 from);

    void OnTickableUpdated(float dt) override;

private:
    void OnTickableDisabled() override {
        TickableBehaviour::OnTickableDisabled();
        tree.Stop();
    }
    Task KnockBack(Vec3 away);
    Task TakeDamageIceSlapAsync();
    Task TakeDamageInfinitySlapAsync(Ref<Transform> attacker);
    void SetRandomWeapon();
    /// Stands still where it is, and gives back what it carried.
    void Freeze();

    TaskHandle knockBack, stun, reel, fxHide;
};

/// On a rival's model: the events of its swing. The clip's striking moment makes the weapon in its hands live, and
/// the swing's end puts it out and lowers the swing flag.
class BotAnimation : public Component, public ClipListener {
public:
    Ref<BotController> _botController;
    Ref<Shared::Weapon> _playerTakeDamage;  // the weapon that it holds

    void TakeDamage();
    void OnEndAttack();
    void OnClipEvent(std::string_view name) override;

private:
    void OnDisable() override;
};

/// The ride under a rival: only a look, which goes where the rival walks.
class VehicleForBot : public Component {
public:
    VehicleType vehicleType = VehicleType::None;
};

/// The rival whose body that is.
Ref<BotController> BotOf(Collider& collider);

/// Its mind, for a rival of that house.
Core::Bt::NodePtr MakeBotMind(BotController& bot);

}  // namespace Ormund
