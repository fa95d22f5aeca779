#pragma once

#include "modes/shared/runner/runner.h"
#include "modes/vannoch/player/player_animator.h"

namespace Engine {
class ParticleSystem;
}

namespace Pavrel {
class PlayerEffectController;
}

namespace Shared {
class HitStatuses;
}

namespace Vannoch {

class PlayerAction;
class PlayerCarryController;
class Vh_CoilController;
class Vh_PlayerHealth;
class Vh_PlayerMove;
class Vh_PlayerWeapon;
class ZibBitController;

/// The player's character: it wires its parts together, dies by waves and comes back at the start.
class Player : public Shared::Runner {
public:
    /// What outlasts a change of outfit, which replaces the character.
    struct Belongings {
        std::vector<Ref<ZibBitController>> load;
        double nextAttackTime = 0;
        bool isSlowMode = false;
        bool wasDead = false;
    };

    Ref<Vh_PlayerMove> playerMove;
    Ref<Vh_PlayerWeapon> playerWeapon;
    Ref<Vh_CoilController> coilController;
    Ref<Vh_PlayerHealth> playerHealth;
    Ref<Shared::HitStatuses> statuses;
    Ref<Pavrel::PlayerEffectController> effectController;
    Ref<PlayerCarryController> carryController;
    Ref<PlayerAction> playerAction;
    Ref<Transform> pointLookAt;  // what the camera follows
    Ref<ParticleSystem> revive;
    CharacterType characterType{};
    int _houseId = PlayerHouseId;

    /// Sets it up, new or fresh from the pool.
    void SetInfo();

    /// Drops the load and is thrown back; three seconds later it stands at the start.
    void DieByTsunami();
    void RespawnAtStart();

    void ApplyControlStatus(EffectType effect);

    /// The first is for before it goes back to the pool, the second for after its successor's `SetInfo`.
    Belongings HandOver();
    void TakeOver(const Belongings& belongings);

private:
    void OnEnable() override;
    void OnDisable() override;
    Task Die();

    TaskHandle dying;
};

/// Receives slaps. There are no hit points: a slap only takes control away.
class Vh_PlayerHealth : public Component {
public:
    Ref<Vannoch::Player> Player;

    void TakeDamageShowEffect(EffectType effect);
};

/// The player whose body that is; empty for any other collider, the player's hit box and sound zone included.
Ref<Player> PlayerOf(Collider& collider);

/// For a pad that a collider has entered. A change of outfit puts a new character on the pad, which is no step onto it.
bool IsPlayerSteppingOn(Collider& collider);

}  // namespace Vannoch
