#pragma once

#include <map>

#include "core/tick/tickable_behaviour.h"
#include "engine/physics/collider.h"
#include "modes/quarrow/data/enums.h"
#include "modes/shared/effects/pooled_effect.h"

namespace Engine {
class Body;
}

namespace Quarrow {

class AgentController;
class CharacterHealth;
class ObjectPool;
class PlayerController;

NAMED_ENUM(TriggerTarget, std::uint8_t, Player, Enemy, Both);

/// Tells code when the player, a runner or either comes in or goes out.
class CallOnTriggerComponent : public Component {
public:
    TriggerTarget target = TriggerTarget::Player;
    Signal<Collider&> OnEnter, OnExit;

    bool ShouldTrigger(const Collider& other) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Fires what the course wires to it when the player, a runner or either steps in.
class TrapTrigger : public Component {
public:
    enum class TriggerTarget : std::uint8_t { Player, Enemy, PlayerAndEnemy };
    static constexpr const char* PlayerTag = Tags::Player;
    static constexpr const char* EnemyTag = Tags::Agent;

    TriggerTarget triggerTarget = TriggerTarget::Player;
    std::function<void()> onTriggered;

    bool IsValidTarget(const Collider& other) const;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Hurts whoever stands in it, player and runners alike, by a fixed amount at a fixed pace. When the player's health
/// runs out in it, the player falls and comes back at the start a moment later.
class DOTTrap : public TickableBehaviour {
public:
    float damagePerTick = 5;
    float damageInterval = 0.5f;  // seconds for each victim
    std::optional<Color> overrideColor;
    float shakeDuration = 0.08f;  // seconds
    float shakeMagnitude = 0.08f;

    int playerOverlapCount() const { return playerOverlaps; }
    Ref<PlayerController> currentPlayer() const { return player; }

    void OnTickableEnabled() override;
    void OnTickableDisabled() override;
    void OnTickableUpdated(float dt) override;

private:
    struct AgentDamageData {
        Ref<AgentController> Agent;
        Ref<CharacterHealth> Health;
        float NextDamageTime = 0;
        int OverlapCount = 0;
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CachePlayer(Collider& other);
    void CacheAgent(Collider& other);
    void ReleasePlayer(bool forced, bool resetFlash);
    void ReleaseAgent(Collider& other);
    void HurtPlayer();
    void HurtAgent(AgentController& agent, AgentDamageData& record);
    void BindWinEvent(Ref<PlayerController> newPlayer);
    void UnbindWinEvent();
    void ClearAll();
    void OnPlayerChanged(Ref<PlayerController> newPlayer);

    int playerOverlaps = 0;
    Ref<PlayerController> player;
    Ref<CharacterHealth> playerHealth;
    float nextPlayerDamageTime = 0;
    std::map<const AgentController*, AgentDamageData> agentDamages;  // by address: a record holds the agent's `Ref`
    std::vector<const AgentController*> agentRemoveBuffer;
    Ref<PlayerController> winEventPlayer;
};

/// Marks what kills at a touch, such as the volume that catches fallers.
class InstantKillTrap : public Component {};

/// Marks what moves in the way, such as a sliding deck.
class DynamicObstacle : public Component {};

/// A note for whoever lays out a course.
class Comment : public Component {
public:
    std::string text;
    Ref<Object> reference;
    bool ShowDescription = false;

    void ShowReference() { ShowDescription = !ShowDescription; }
};

/// A pooled effect that a slap leaves on a runner. It goes back when the life that its pool gives it is over; one that
/// pulls draws the runner in and then flings it.
class Effect : public Shared::PooledEffect {
public:
    Effect() { seftDestroy = false; }  // its life is `ScheduleReturn`'s

    float lifeTime = 10;  // seconds, whatever the time scale
    bool enablePull = false;
    DamageEffectType explosionEffect = DamageEffectType::None;
    float pullDuration = 1.5f;
    float pullForce = 20;
    float pullUpForce = 6;
    float pullStopDistance = 0.6f;
    float pullDrag = 6;
    float explodeForceMin = 8, explodeForceMax = 12, explodeUpForce = 2;

    void ScheduleReturn(std::function<void(Effect&)> onCompleted);
    void ConfigurePull(Ref<AgentController> target, DamageEffectType explosion);
    void PlayOnTarget(Ref<AgentController> target);

private:
    void OnDisable() override;
    Task Pull(Ref<AgentController> target, Ref<Body> body);

    CancelToken life;
    TaskHandle pullRoutine;
};

}  // namespace Quarrow
