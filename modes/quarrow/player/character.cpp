/*
 * Runs what a character shows and suffers: animator states, health and hit flash, coil bonuses,
 * held weapons and slap effects. Humanoid states pass through TrySetState, which keeps at most one
 * state flag on, while attacks and strafing are set beside it. A melee hit goes from the weapon's
 * trigger to the runner it touches, and clip events come out of AnimatorEventListener as signals.
 * Health and humanoid animation must be initialized again before a character is reused, since that
 * clears the death and the victory lock.
 */
#include "modes/quarrow/player/character.h"

#include <optional>

#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "hub/profile/equip_profile.h"
#include "modes/quarrow/agents/agent_controller.h"
#include "modes/quarrow/game_manager.h"

namespace Quarrow {
namespace {

// The walker graph's flags, one for each state that is not idle.
constexpr std::pair<CharacterState, const char*> StateFlags[] = {
    {CharacterState::Run, "IsMove"},          {CharacterState::Jump, "IsJump"},
    {CharacterState::Hit, "IsHit"},           {CharacterState::SlidingGrapplingHook, "IsHookFlight"},
    {CharacterState::LadderClimb, "isClimb"}, {CharacterState::VictoryDance, "IsDance"},
};

}  // namespace

// ---- Animation

void CharacterRootMotionRedirect::SetTarget(Ref<Animator> targetAnimator, Ref<Transform> targetRoot) {
    animator = targetAnimator;
    rootMotionTarget = targetRoot;
    targetController = targetRoot ? targetRoot->object().Find<CharacterController>() : Ref<CharacterController>{};
}

// Without root motion or a target the rig itself is the answer, and without an animator the Ref is
// empty, so callers must check it.
Ref<Transform> CharacterRootMotionRedirect::MotionRoot() const {
    // The engine moves the root through its character controller when it has one, else directly.
    if (applyRootMotion && animator && rootMotionTarget) return rootMotionTarget;
    return animator ? Ref<Transform>(animator->transform()) : Ref<Transform>{};
}

void CharacterHumanoidAnimation::Initialize() {
    // None makes the Idle below count as a change; a character that was already idle would
    // otherwise be refused and keep its old flags.
    _currentState = CharacterState::None;
    victoryLocked = false;
    if (animator) animator->SetBool("IsAttack", false);
    TrySetState(CharacterState::Idle);
    // Only the player's rig is linked to its root here. ApplyRootMotion does nothing while
    // `motionRedirect` is empty.
    if (object().HasTag(Tags::Player) && animator) {
        if (const auto redirect = animator->object().Find<CharacterRootMotionRedirect>()) {
            motionRedirect = redirect;
            redirect->SetTarget(animator, transform());
        }
    }
}

void CharacterHumanoidAnimation::ApplyRootMotion(bool active) {
    if (motionRedirect) motionRedirect->applyRootMotion = active;
}

void CharacterGenericAnimation::SetIdle() {
    if (animator) animator->SetTrigger("Idle");
}
void CharacterGenericAnimation::SetRun() {
    if (animator) animator->SetBool("IsMove", true);
}
void CharacterGenericAnimation::JumpTrigger() {
    if (animator) animator->SetTrigger("IsJump");
}
void CharacterGenericAnimation::SetJump() {
    if (animator) animator->SetBool("IsJump", true);
}
void CharacterGenericAnimation::Die() {
    if (animator) animator->SetTrigger("Dead");
}
void CharacterGenericAnimation::GetHit() {
    if (animator) animator->SetTrigger("GotHit");
}
void CharacterGenericAnimation::SetAttack(bool /*isAttacking*/) {
    if (animator) animator->SetTrigger("SlapAttack");
}

// Asking for the current state is refused, so callers may repeat a request each frame and use the
// result to react only to a real change.
bool CharacterHumanoidAnimation::TrySetState(CharacterState state) {
    if (!animator || state == _currentState) return false;
    if (victoryLocked && state != CharacterState::VictoryDance) return false;
    _currentState = state;
    Show(state);
    return true;
}

// Every flag is written on each change: Run turns IsMove on and the other five off. Idle has no
// entry in the table, so it turns them all off.
void CharacterHumanoidAnimation::Show(CharacterState state) {
    for (const auto& [each, flag] : StateFlags) animator->SetBool(flag, each == state);
}

void CharacterHumanoidAnimation::SetAction(CharacterAction action) {
    if (victoryLocked || action == CharacterAction::None || !animator) return;
    // The swing lies on a layer of its own, so that a hit or a jump never cuts its end event off.
    animator->SetBool(action == CharacterAction::Attack ? "IsAttack" : "IsHook", true);
}

void CharacterHumanoidAnimation::SetAttack(bool isAttacking) {
    if (victoryLocked || !animator) return;
    if (isAttacking) {
        SetAction(CharacterAction::Attack);
    } else {
        animator->SetBool("IsAttack", false);
        animator->SetBool("IsHook", false);
    }
}

void CharacterHumanoidAnimation::SetHit(bool isHit) {
    if (victoryLocked) return;
    // The sound hangs on the state change, so a second hit during the first is silent. Passing
    // false does nothing; the Hit state ends when another state is set.
    if (isHit && TrySetState(CharacterState::Hit)) PlaySound(SoundType::getHit);
}

void CharacterHumanoidAnimation::SetDead() {
    if (animator) animator->SetBool("IsDead", true);
}

void CharacterHumanoidAnimation::ForcePlayIdle() {
    if (!animator) return;
    animator->Rebind();
    // As in Initialize, None forces the Idle flags to be written again after the rebind. Under the
    // victory lock no state is set, and it stays None.
    _currentState = CharacterState::None;
    if (!victoryLocked) TrySetState(CharacterState::Idle);
    animator->Advance(0);
}

void CharacterHumanoidAnimation::SetStrafe(bool isStrafe) {
    if (!victoryLocked && animator) animator->SetBool("Strafe", isStrafe);
}

void CharacterHumanoidAnimation::SetJumpSubstate(JumpSubstate substate) {
    if (!victoryLocked && animator) animator->SetInt("SubState", static_cast<int>(substate));
}

void CharacterHumanoidAnimation::SetVictoryDance() {
    // The lock comes first, and TrySetState lets just this one state through it. It holds until
    // Initialize.
    victoryLocked = true;
    TrySetState(CharacterState::VictoryDance);
}

// ---- Health

void CharacterHealth::Initialize() {
    isDead = false;
    CurrentHealth = maxHealth;
    ResetFlash();
    Changed();
}

// The emission stored here is what ResetFlash puts back, so this must not run while a flash is
// showing, or the glow would become the original. Inactive children are included, so that parts
// shown later can flash too.
void CharacterHealth::CacheRenderers() {
    flashRenderers.clear();
    for (const auto& renderer : object().FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        flashRenderers.push_back({renderer, renderer->material().emission});
    }
}

void CharacterHealth::ResetFlash() {
    flash.Cancel();
    for (const auto& [renderer, original] : flashRenderers) {
        if (renderer) renderer->EditMaterial().emission = original;
    }
}

void CharacterHealth::SyncHealth(float value) {
    // With a maximum of 100, a value of 130 becomes 100 and -5 becomes 0.
    CurrentHealth = value < 0 ? 0 : std::min(maxHealth, value);
    Changed();
    // The exchange marks the death and tells whether it is the first, so repeated values of 0
    // raise OnDied once. A later positive value does not clear `isDead`.
    if (CurrentHealth <= 0 && !std::exchange(isDead, true)) OnDied();
}

void CharacterHealth::OnBeingAttacked(float damage, std::optional<Color> overrideFlashColor) {
    if (damage <= 0) return Log::Info("character health damage must be positive");
    // The flash starts before the health falls, so a killing hit flashes as well. Listeners get
    // the new health before OnDied is raised.
    TriggerDamageFlash(overrideFlashColor);
    CurrentHealth -= damage;
    Changed();
    if (CurrentHealth <= 0 && !std::exchange(isDead, true)) OnDied();
}

void CharacterHealth::TriggerDamageFlash(std::optional<Color> color) {
    if (flashRenderers.empty()) CacheRenderers();
    if (flashRenderers.empty()) return Log::Info("character health missing renderers");
    // A hit during a flash cancels the pending reset, which would otherwise cut the new flash
    // short.
    ResetFlash();
    const Color glow = color.value_or(damageFlashColor) * 0.7f;
    for (const auto& [renderer, original] : flashRenderers) {
        if (renderer) renderer->EditMaterial().emission = glow;
    }
    flash.After(damageFlashDuration, [this] { ResetFlash(); });
}

// ---- Coils

void CharacterStatsBonus::ApplyCoilEffects(const CommonEquipProfile& equipProfile, const CoilConfig& coilConfig) {
    const auto has = [&](CoilType coil) {
        return (std::ranges::find(equipProfile.equippedCoils, coil) != std::ranges::end(equipProfile.equippedCoils));
    };
    const bool speed = has(CoilType::SpeedCoil), gravity = has(CoilType::GravityCoil),
               fusion = has(CoilType::FusionCoil);
    // Both multipliers are worked out afresh from 1, so applying the same profile twice does not
    // add up. Speed and fusion coils do stack: 1.5 and 1.2 would give 1.8.
    SpeedMultiplier = speed ? coilConfig.speedCoilSpeedMultiplier : 1;
    if (fusion) SpeedMultiplier *= coilConfig.fusionCoilSpeedMultiplier;
    JumpHeightMultiplier = gravity ? coilConfig.gravityCoilJumpHeightMultiplier : 1;
    // Gravity and fusion give one extra air jump each, so both together give 2.
    AirJumpBonus = int{gravity} + int{fusion};
    EnableDoubleJump = gravity || fusion;
}

// ---- Weapons

void WeaponItem::Initialize(SlapType type) {
    if (meleeCollider) meleeCollider->SetEnabled(false);
    damageType = type;
}

void WeaponItem::SetDamageActive(bool isActive) {
    if (weaponType == WeaponType::Range || !meleeCollider) return;
    // The list is emptied when a window opens, so each swing can hit the same runner again.
    if (isActive) hitTargets.clear();
    meleeCollider->SetEnabled(isActive);
}

void WeaponItem::OnTriggerEnter(Collider& other) {
    if (!meleeCollider || !meleeCollider->enabled() || !other.HasTag(Tags::Agent)) return;
    // Several colliders of one runner lead to the same agent through their parents, and the list
    // lets only the first touch in a window count.
    const auto agent = other.object().FindInParents<AgentController>();
    if (!agent || (std::ranges::find(hitTargets, agent) != std::ranges::end(hitTargets))) return;
    hitTargets.push_back(agent);
    agent->OnRecieveDamage(baseDamage, damageType, transform(), true);
}

void CharacterVisual::Initialize() {
    for (const auto& [type, weapon] : weapons) {
        if (!weapon) continue;
        // The weapon takes the damage type of its slot and stays hidden until SetActiveWeapon
        // picks it.
        weapon->Initialize(type);
        weapon->object().SetActive(false);
    }
}

// A type that has no weapon here hides them all.
void CharacterVisual::SetActiveWeapon(SlapType type) {
    for (const auto& [each, weapon] : weapons) {
        if (weapon) weapon->object().SetActive(each == type);
    }
}

// The result is empty when no slot has the type, or when the first matching slot holds no weapon.
Ref<WeaponItem> CharacterVisual::GetWeapon(SlapType type) const {
    for (const auto& [each, weapon] : weapons) {
        if (each == type) return weapon;
    }
    return {};
}

// ---- Effects

namespace {

/// The effect at the hit and the burst after it, for the slaps that have them.
std::optional<std::pair<DamageEffectType, DamageEffectType>> ComboOf(SlapType damageType) {
    using enum DamageEffectType;
    switch (damageType) {
        case SlapType::IceSlap: return std::pair{FreezeHit, FreezeExplosive};
        case SlapType::InfinitySlap: return std::pair{EnergyPull, EnergyExplosive};
        case SlapType::CosmicSlap: return std::pair{BlackHolePull, BlackHoleExplosive};
        default: return {};
    }
}

}  // namespace

void CharacterEffectsController::HandleEffectCombo(SlapType damageType, Ref<AgentController> target) {
    const auto combo = ComboOf(damageType);
    if (!combo || !GameManager::Instance()) return;
    // Without a target the effect stands at this character instead. With one, the target's
    // transform is also passed on as the parent. By default an IceSlap gives FreezeHit, then
    // FreezeExplosive with a delay of 0.2 seconds.
    const Vec3 at = (target ? target->transform().position() : transform().position()) + Axis::Up;
    Ref<Transform> parent;
    if (target) parent = target->transform();
    Pool().SpawnEffectSequence(combo->first, combo->second, at, GetEffectDelay(damageType), parent);
}

void CharacterEffectsController::HandleEffectComboAt(SlapType damageType, Vec3 where) {
    const auto combo = ComboOf(damageType);
    if (!combo || !GameManager::Instance()) return;
    Pool().SpawnEffectSequence(combo->first, combo->second, where + Axis::Up, GetEffectDelay(damageType), {});
}

float CharacterEffectsController::GetEffectDelay(SlapType damageType) const {
    switch (damageType) {
        case SlapType::IceSlap: return iceEffectDelay;
        case SlapType::InfinitySlap:
        case SlapType::CosmicSlap: return pullEffectDelay;
        default: return 0;
    }
}

// The clips' names differ from the signals they raise: "TakeDamage" raises DealDamage and
// "OnEndHit" raises GetHit. Other names are ignored.
void AnimatorEventListener::OnClipEvent(std::string_view name) {
    if (name == "TakeDamage") return OnDealDamage();
    if (name == "OnEndAttack") return OnEndAttack();
    if (name == "OnEndHit") return OnGetHit();
}

}  // namespace Quarrow
