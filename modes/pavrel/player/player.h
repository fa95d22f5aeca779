#pragma once

#include "modes/pavrel/data/player_config.h"
#include "modes/shared/runner/runner.h"

namespace Shared {
class HitStatuses;
}

namespace Pavrel {

class CoilController;
class PlayerEffectController;
class PlayerHealth;
class PlayerMove;
class PlayerWeapon;

/// The runner of the race: it is set up from the tables, hurt by enemies, frozen or pulled by slaps, and goes back
/// to the start after a death or a finish.
class Player : public Shared::Runner {
public:
    Ref<PlayerMove> playerMove;
    Ref<PlayerHealth> playerHealth;
    Ref<PlayerWeapon> playerWeapon;
    Ref<CoilController> coilController;
    Ref<Shared::HitStatuses> statuses;
    Ref<PlayerEffectController> effectController;
    Ref<Transform> pointLookAt;  // what the camera follows
    CharacterType characterType{};
    bool isReachedFinish = false;

    /// Speed and most health from the tables, coils, stick and gravity. An upgrade refills health this way.
    void SetInfo();

    void ReachFinish();
    void Die();
    void RespawnAtStart();

    /// A slap's status. It never costs health.
    void ApplyControlStatus(EffectType effect);

    /// "Kitty_Skin_02" gives `Kitty`: for naming templates after their skins.
    static CharacterType ParseCharacterTypeFromName(std::string_view name);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    CancelToken pending;  // the return to the start; ends when the player goes back to its pool
};

/// The player's health, its bar on the HUD, and what survives leaving the race.
class PlayerHealth : public Component {
public:
    static constexpr int HealthWithoutRow = 20;

    Ref<Pavrel::Player> Player;
    int health = HealthWithoutRow;  // the most
    int healthCur = HealthWithoutRow;

    /// From the tables, and from the health kept in the profile, which it takes once.
    void SetInfo();
    void UpdateMaxHealth(int value);

    /// Clamped to what the player can hold.
    void SyncHealth(int saved);

    void TakeDamage(int damage) { ApplyDamage(damage); }
    void ApplyDamage(int damage);

    /// A slap's hit: a status and its look, never a loss of health.
    void TakeDamageShowEffect(EffectType effect);

private:
    static constexpr float KnockBackTime = 1;  // seconds without control after a hit

    void OnDisable() override { recovery.Cancel(); }
    void RefreshBar() const;

    CancelToken recovery;
};

/// The most health of the player's level, doubled while doubled health is held.
int MaxHealthOfLevel();

/// The player whose body that is; empty for any other collider.
Ref<Player> PlayerOf(Collider& collider);

/// For a pad that a collider has entered. A change of skin puts a new player on the pad, which is no step onto it.
bool IsPlayerSteppingOn(Collider& collider);

}  // namespace Pavrel
