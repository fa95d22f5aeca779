#pragma once

#include "engine/anim/animator.h"
#include "modes/vannoch/player/coil_controller.h"

// What a rival has on it: health, a coil and a slap.
namespace Vannoch {

class BotController1;
class Vh_PlayerWeapon;

class BotHealth1 : public Component {
public:
    Ref<BotController1> botController1;

    void SetMaxHealth(float health) { maxHealth = health; }
    void ResetHealth() { currentHealth = maxHealth; }
    /// True when that was the last of it.
    bool TakeDamage(float amount) { return (currentHealth -= amount) <= 0; }

private:
    float currentHealth = 0;
    float maxHealth = 0;
};

/// Half of all rivals wear a coil, drawn anew for every life.
class Vh_BotCoilController : public Component {
public:
    Ref<Transform> modelRoot;  // holds a coil that has no anchor
    std::vector<CoilAnchor> coilAnchors;
    float SpeedMultiplier = 1;

    void RandomizeCoil();
    void ClearCoil();

private:
    void OnDisable() override { ClearCoil(); }
    void SpawnCoilModel(CoilType type);

    Ref<Coil> _spawnedCoilObject;
};

class BotWeapon1 : public Component {
public:
    Ref<Vh_PlayerWeapon> playerWeapon;

    /// Opens the slap's hit box for a moment, and returns its cool-down in seconds.
    float PerformAttack();

private:
    void OnStart() override;
};

/// A rival's swing is timed by its `BotWeapon1`, so the events of the clip are let go.
class BotAnimationEvent : public Component, public ClipListener {
public:
    void OnClipEvent(std::string_view) override {}
};

}  // namespace Vannoch
