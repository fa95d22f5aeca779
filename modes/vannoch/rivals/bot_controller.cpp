/*
 * Runs a rival's life: InitializeBot starts it, hits interrupt it by changing the behaviour's
 * state, and Respawn starts it over at a random spawn point. Die sets isDead, and further slaps
 * and new goals are turned away until Respawn clears it. The remaining methods answer the actions'
 * questions, such as which zibbit to fetch and where to hide or wander.
 */
#include "modes/vannoch/rivals/bot_controller.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/rivals/bot_behaviour.h"
#include "modes/vannoch/rivals/bot_carry.h"
#include "modes/vannoch/rivals/bot_gear.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"
#include "modes/vannoch/world/zibbits/zibbit_spawner.h"

namespace Vannoch {
namespace {

constexpr float SlowestSpeed = 8, FastestSpeed = 10;  // metres a second, before the coil

Object& AnySpawnPoint() {
    return *Random().Pick(Level().mapController->posSpawnAIPlayer);
}

}  // namespace

void BotController1::InitializeBot(Vec3 spawnPos, Quat spawnRot) {
    transform().SetPose(spawnPos, spawnRot);
    // Made for the first life and kept for the later ones.
    if (!behaviour1) behaviour1 = std::make_unique<BotBehaviour1>(*this);
    navAgent->SetEnabled(true);
    // The agent is put where the transform was just set, so the two agree before a goal makes it
    // walk.
    navAgent->Warp(spawnPos);
    ResetStatus();
    botHealth1->SetMaxHealth(static_cast<float>(CurrentHP));
    botHealth1->ResetHealth();

    const float baseSpeed = Random().Range(SlowestSpeed, FastestSpeed);
    botCoilController->RandomizeCoil();
    // The coil must be drawn first, as its multiplier is read here: a base of 9 with a multiplier
    // of 1.5 gives 13.5 metres a second.
    navAgent->speed = CurrentSpeed = baseSpeed * botCoilController->SpeedMultiplier;
    behaviour1->DecideNextGoal();
}

void BotController1::Die() {
    // Sets the flag and tells whether it was set before, so a second call neither drops anything
    // nor restarts the death.
    if (std::exchange(isDead, true)) return;
    carryController->DropAllCarrying();
    behaviour1->ChangeState(Pavrel::AiState::Die);
}

void BotController1::Respawn() {
    const Object& point = AnySpawnPoint();
    const Vec3 at = point.position();
    // Has to be cleared before InitializeBot, because DecideNextGoal does nothing for a dead
    // rival.
    isDead = false;
    InitializeBot(at, point.rotation());
    behaviour1->DecideNextGoal();
    Log::Info("[Bot Respawn] {} hồi sinh tại điểm ngẫu nhiên: ({}, {}, {})", object().name(), at.x, at.y, at.z);
}

void BotController1::TakeDamage(EffectType effect) {
    if (isDead) return;
    // Stored before the state changes, so that it is in place when GotHit begins.
    CurrentHitEffect = effect;
    behaviour1->ChangeState(Pavrel::AiState::GotHit);
    if (effect != EffectType::Normal) HandleEffectCombo(effect);
}

void BotController1::HandleEffectCombo(EffectType effect) {
    object().Get<Pavrel::PlayerEffectController>().HandleEffectCombo(effect);
}

void BotController1::TakeTsunamiHit() {
    if (isDead) return;
    willDieAfterHit = true;
    CurrentHitEffect = EffectType::Normal;
    behaviour1->ChangeState(Pavrel::AiState::GotHit);
}

void BotController1::OnHouseEntered() {
    // A rival with empty hands keeps the goal it has when it walks in.
    if (!carryController->IsCarrying()) return;
    if (carryController->EvaluateAndFindSlot()) carryController->PlaceZibBitToSlot();
    // If no slot was found, the rival still carries its zibbit, so this sends it on with
    // TakeZibbitToSlot, which looks once more on arrival and otherwise discards it.
    behaviour1->DecideNextGoal();
}

// A wave's hit on a rival is handled here alone. It throws the rival and, with no health to spare, kills it at
// once, whatever stun it was in: what it carried drops where the wave struck.
void BotController1::OnTriggerEnter(Collider& other) {
    const auto wave = other.object().Find<TsunamiController>();
    // The wave may turn a target down, and then the touch has no effect at all.
    if (!wave || !wave->TryHitTarget(object())) return;
    LastAttackerPosition = wave->transform().position();
    TakeDamage(EffectType::Normal);
    // GotHit has been entered by now. When the health is used up, Die replaces it within the same
    // call.
    if (botHealth1->TakeDamage(static_cast<float>(wave->damage))) Die();
}

Ref<ZibBitController> BotController1::FindRandomZibBit() const {
    auto zibbits = Level().zibBitSpawnController->GetActiveZibBits();
    // Thins out a local copy, not the spawner's list. The claim in targetedBy is set and released
    // by BotFindCloseZibBit, and keeps two rivals from choosing the same zibbit.
    std::erase_if(zibbits, [](const auto& zibbit) { return zibbit->targetedBy || !zibbit->IsWild(); });
    return zibbits.empty() ? nullptr : Random().Pick(zibbits);
}

Ref<Vh_HidePointForBot> BotController1::GetClosestHidePoint() const {
    const auto& points = Level().mapController->hidePoints;
    if (points.empty()) {
        Log::Warning("[BotController] {} can't find any HidePoints in MapController list!", object().name());
        return {};
    }
    // A null entry counts as infinitely far, so it wins only when every entry is null. The result
    // is then null too, and FindShelter reports no shelter.
    return std::ranges::min(points, {}, [this](const auto& point) {
        return point ? Distance(point->transform().position(), transform().position()) : Infinity;
    });
}

std::optional<Vec3> BotController1::FindShelter() {
    const auto point = GetClosestHidePoint();
    return point ? std::optional(point->transform().position()) : std::nullopt;
}

// Wandering rivals head for one of the points where rivals also spawn.
Vec3 BotController1::PickWanderPoint() {
    return AnySpawnPoint().position();
}
float BotController1::SwingWeapon() {
    return allyWeapon1->PerformAttack();
}
void BotController1::ShowExplosion() {
    Pool().InstantiateEffect(EffectType::Normal, transform().position(), transform());
}

}  // namespace Vannoch
