#include "modes/vannoch/player/player.h"

#include "art/effects/effects.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/ui/joystick.h"
#include "modes/shared/effects/hit_effects.h"
#include "modes/shared/runner/hit_statuses.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/carry_controller.h"
#include "modes/vannoch/player/coil_controller.h"
#include "modes/vannoch/player/player_action.h"
#include "modes/vannoch/player/player_move.h"
#include "modes/vannoch/player/player_weapon.h"
#include "modes/vannoch/world/tutorial_manager.h"

namespace Vannoch {

// It runs through rivals: one that crouched in a pit would otherwise hold the player up into the wave.
void Player::OnEnable() {
    Physics::SetLayersCollide(Art::Layers::Player, Art::Layers::Rival, false);
}

void Player::OnDisable() {
    Physics::SetLayersCollide(Art::Layers::Player, Art::Layers::Rival, true);
    dying.Stop();
}

void Player::SetInfo() {
    setUpAt = Time::Now();
    Recover();
    if (Game().rawSpeedData.Find(Profile().speedLevel)) playerConfig.speed = Profile().TrueSpeed;
    carryController->SetInfo();
    coilController->Init(this);
    playerWeapon->LoadCurrentSlap();
    joystick = Ui().joystick;
    Level().followPlayer->SetTarget(pointLookAt);
    Physics::SetGravity({0, playerConfig.gravity, 0});
}

void Player::DieByTsunami() {
    if (!isDie) dying = Run(Die());
}

Task Player::Die() {
    constexpr float TumbleTime = 2, LyingTime = 1;  // real seconds

    isDie = true;
    statuses->Clear();
    playerAction->LeaveEverything();
    carryController->DropAllCarrying();
    playerMove->PlayGetHitEffect();
    Art::PlayEffect("splash", transform().position(), 1.5f);
    PlaySound(SoundType::GetHit_1);
    co_await UnscaledSeconds(TumbleTime);

    rb->SetKinematic();
    playerAnimator->Die();
    Level().tutorialManager->HideTutorialArrow();
    co_await UnscaledSeconds(LyingTime);

    RespawnAtStart();
    Ui().txtSweptHome->Show();
}

void Player::RespawnAtStart() {
    dying.Stop();
    transform().SetPosition(Level().mapController->posSpawnPlayer->position());
    Recover();
    revive->Play();
    playerWeapon->LoadCurrentSlap();
}

void Player::ApplyControlStatus(EffectType effect) {
    statuses->ApplyControlStatus(effect);
}

Player::Belongings Player::HandOver() {
    playerAction->LeaveEverything();
    return {carryController->ReleaseAll(), playerWeapon->nextAttackTime, playerMove->isSlowMode(), isDie};
}

void Player::TakeOver(const Belongings& belongings) {
    if (belongings.wasDead) RespawnAtStart();
    playerWeapon->nextAttackTime = belongings.nextAttackTime;
    playerMove->SetSlowMode(belongings.isSlowMode);
    carryController->Adopt(belongings.load);
    Level().tutorialManager->scrollingArrow->player = transform();
}

void Vh_PlayerHealth::TakeDamageShowEffect(EffectType effect) {
    if (effect == EffectType::Normal || Player->isDie) return;
    Player->ApplyControlStatus(effect);
    Player->effectController->HandleEffectCombo(effect);
}

Ref<Player> PlayerOf(Collider& collider) {
    return Shared::RunnerOf<Player>(collider, Tags::Player);
}

bool IsPlayerSteppingOn(Collider& collider) {
    const auto player = PlayerOf(collider);
    return player && player->HasSettled();
}

}  // namespace Vannoch
