/*
 * Runs the boss fights: the duel with the player, the shots both sides fire and the bar that shows
 * their health. A boss calls HoldDuel on its updates; while the player is in its trigger this
 * keeps the first-person view and the bar up, and when the player goes Leave takes them down. A
 * shot carries the tag of what it may hit, so bosses and player share one ball class. Defeat goes
 * through TakeHit, which reports the last hit once, and then EndDuel, which also gives the
 * player's slap back.
 */
#include "modes/glastor/rivals/boss.h"

#include "engine/async/tweens.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/rivals/guard.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "modes/shared/pool/template_pool.h"

namespace Glastor {

namespace {
constexpr float ShotLifetime = 10;  // seconds
constexpr float CloseIn = 7;        // metres: a boss farther than this walks up
constexpr float WalkSpeed = 2;      // metres a second
constexpr float FallDelay = 4;      // seconds from the last hit to the arena's end

// Empty while there is no UI or in-game panel, so callers test the result.
Ref<UIAttackPlayerx> DuelBar() {
    const auto ui = UIManager::Instance();
    return ui && ui->InGamePanel ? ui->InGamePanel->UIAttackPlayerx : Ref<UIAttackPlayerx>{};
}

void SetView(CamType type) {
    if (const auto camera = CameraController::Instance()) camera->ChangeCamType(type);
}

}  // namespace

void ballShot::Shot(Vec3 dir, std::string targetTag) {
    if (mat && !colors.empty()) mat->SetColor(colors[Random().Range(0, static_cast<int>(colors.size()))]);
    _dir = dir;
    tag = std::move(targetTag);
    // Balls are pooled: a timer left from an earlier flight would otherwise end this one too soon.
    lifetime.Kill();
    lifetime = After(ShotLifetime, [this] { DestroyBall(); });
}

void ballShot::DestroyBall() {
    // Stopped before the ball goes back, so that its timer cannot return it a second time or while
    // it is in use again.
    lifetime.Kill();
    Game().Pooling.DestroyBallShot(object());
}

void ballShot::OnUpdate() {
    const float step = Time::Delta() * ballSpeed;
    const Vec3 from = transform().position();
    // The flight is swept, so that a fast ball finds a body that a step would skip.
    if (step > 0 && LengthSquared(_dir) > 0) {
        // At 30 m/s and a 0.02 s frame the ray covers 0.6 m. A body without the wanted tag does
        // not stop the ball.
        if (const auto hit = Physics::Raycast(from, _dir, step, {}, Triggers::Ignore); hit && hit->collider) {
            if (Hit(*hit->collider)) return;
        }
    }
    transform().SetPosition(from + _dir * step);
}

// The sweep ignores triggers, so bodies whose collider is a trigger are found here.
void ballShot::OnTriggerEnter(Collider& other) {
    Hit(other);
}

// Returns true when the ball has done its damage and gone back to the pool; the caller must not
// move it after that. An inactive ball or one without a tag hits nothing.
bool ballShot::Hit(Collider& other) {
    if (tag.empty() || !other.HasTag(tag) || !object().IsActive()) return false;
    if (tag == Tags::Enemy) {
        ITakeDamage* target = nullptr;
        // Climbs from the struck collider through its parents to the first component that takes
        // damage, so a hit on a limb counts for the whole body.
        for (const Object* at = &other.object(); at && !target; at = at->parent().Get()) {
            for (const auto& part : at->components()) {
                if ((target = dynamic_cast<ITakeDamage*>(part.get()))) break;
            }
        }
        if (!target) return false;
        target->OnTakeDamage(1);
        // Placed before the ball is given back, while its position is still that of the hit.
        Game().Pooling.InstantiateEffect(EffectType::Hit_White, transform().position());
        DestroyBall();
        return true;
    }
    if (tag == Tags::Player) {
        const auto player = other.object().FindInParents<Player>();
        if (!player) return false;
        player->PlayerHealth->TakeDamage(1);
        DestroyBall();
        return true;
    }
    return false;
}

void TeacherXeAI::OnStart() {
    healthCur = health;
    player = ThePlayer();
}

// Called on each update of a living boss; true means that the duel is on and the boss may act. It
// finds the player again if there was none at the start.
bool TeacherXeAI::HoldDuel() {
    if (!player) player = ThePlayer();
    const bool inRange = player && triggerPlayer && triggerPlayer->triggered && !player->isDie;
    if (!inRange) {
        // Only the boss that opened a duel closes it; an idle one leaves the others' alone.
        if (dueling) Leave();
        return false;
    }
    dueling = true;
    if (label) label->SetActive(false);
    // The view comes before the bar, as its change brings the attack buttons back and SetInfo then
    // hides them.
    SetView(CamType::first_person);
    if (const auto bar = DuelBar()) bar->SetInfo(*this);
    return true;
}

// True for the killing hit alone, so that the steps on defeat run once. With 3 health, hits of 1
// return false, false and true, and later ones false.
bool TeacherXeAI::TakeHit(float damage) {
    if (isDie) return false;
    if ((healthCur -= damage) > 0) return false;
    completed();
    isDie = true;
    return true;
}

void TeacherXeAI::OnUpdate() {
    if (isDie || !HoldDuel()) return;
    // Points from the player to the boss, so the body's forward axis is turned away from the
    // player while the step below goes toward it.
    const Vec3 away = transform().position() - player->pointLookAt->position();
    if (LengthSquared(Flat(away)) > 0.001f) transform().SetRotation(LookRotation(Flat(away)));
    if (Length(Flat(away)) > CloseIn)
        transform().SetPosition(transform().position() - Normalized(Flat(away)) * (WalkSpeed * Time::Delta()));
    if ((timerShoot += Time::Delta()) >= timeRepeatShot) {
        timerShoot = 0;
        Shot();
    }
}

void TeacherXeAI::Leave() {
    dueling = false;
    if (label && !isDie) label->SetActive(true);
    // Every boss gives the view back: one left in first person would leave the player looking out of its own eyes
    // far from any duel.
    SetView(CamType::third_person);
    if (const auto bar = DuelBar()) bar->HideBar();
}

// Unlike Leave, this is for a beaten boss: its label stays hidden and the player gets the slap
// back.
void TeacherXeAI::EndDuel() {
    dueling = false;
    if (const auto bar = DuelBar()) bar->CloseUI();
    SetView(CamType::third_person);
}

void TeacherXeAI::Shot() {
    const auto ball = Game().Pooling.InstantiateBallShot(point ? point->position() : transform().position());
    if (!ball || !player) return;
    const Vec3 from = ball->transform().position();
    ball->Shot(Normalized(player->pointLookAt->position() - from), Tags::Player);
}

void TeacherXeAI::OnTakeDamage(float damage) {
    if (!TakeHit(damage)) return;
    if (eff) eff->SetActive(true);
    LocalRotateTo(transform(), transform().localRotation() * Yaw(359), 36).SetEase(Ease::Linear);
    // The arena stays for four more seconds, while the duel's view and bar end at once.
    After(FallDelay, [this] {
        if (g_game) g_game->SetActive(false);
    });
    EndDuel();
}

// This boss holds the duel but does not turn, walk or shoot by itself.
void Chef::OnUpdate() {
    if (!isDie) HoldDuel();
}

void Chef::OnTakeDamage(float damage) {
    if (!TakeHit(damage)) return;
    if (teacher) {
        if (teacher->Behaviour) teacher->Behaviour->Stop();
        if (teacher->agent) teacher->agent->speed = 0;
    }
    if (g_game) g_game->SetActive(false);
    EndDuel();
    AudioManager::Instance()->PlayGameSound(SoundType::boss67Die);
}

void RobotAI::OnStart() {
    TeacherXeAI::OnStart();
    // The loop holds its own reference to the robot and tests it after each wait, so it ends when
    // the robot is gone. A new goal is drawn every 4 or 5 s, the upper end being left out.
    Run([](Ref<RobotAI> self) -> Task {
        while (self) {
            if (!self->points.empty())
                self->posMove = self->points[Random().Range(0, static_cast<int>(self->points.size()))];
            co_await Seconds(Random().Range(4, 6));
        }
    }(*this));
}

void RobotAI::OnUpdate() {
    if (isDie) return;
    // Aiming and walking go on outside a duel as well; only the shooting below waits for one.
    if (player && bone) {
        const Vec3 to = player->pointLookAt->position() - bone->position();
        if (LengthSquared(Flat(to)) > 0.001f) bone->SetRotation(LookRotation(Flat(to)));
    }
    if (agent && posMove) agent->SetDestination(posMove->position());
    if (!HoldDuel()) return;
    if ((timer += Time::Delta()) >= timeShot) {
        timer = 0;
        Shot();
    }
}

void RobotAI::Shot() {
    for (const auto& muzzle : shotPoints) {
        // The bursts run side by side, one for each muzzle.
        if (muzzle) Run(Burst(muzzle));
    }
}

Task RobotAI::Burst(Ref<Transform> muzzle) {
    for (int i = 0; i < countBullet; ++i) {
        co_await Seconds(0.1);
        // Tested after each wait, since the muzzle, the player or the robot may have gone
        // meanwhile. With countBullet at 3, rockets leave after 0.1, 0.2 and 0.3 s, each aimed
        // anew.
        if (!muzzle || !player || isDie) co_return;
        const auto rocket = Game().Pooling.InstantiateRoket(muzzle->position());
        if (rocket) rocket->Shot(Normalized(player->pointLookAt->position() - muzzle->position()), Tags::Player);
    }
}

void RobotAI::OnTakeDamage(float damage) {
    if (!TakeHit(damage)) return;
    if (agent) agent->speed = 0;
    if (g_game) g_game->SetActive(false);
    EndDuel();
    AudioManager::Instance()->PlayGameSound(SoundType::boss67Die);
}

// The same order as for a ball, but the object belongs to the rocket pool.
void roket::DestroyBall() {
    lifetime.Kill();
    Game().Pooling.DestroyRoket(object());
}

void UIAttackPlayerx::SetInfo(TeacherXeAI& boss) {
    teacherXeAI = boss;
    if (!player) player = ThePlayer();
    // Runs again on each update of the duel. The slap is noted before it is cleared, and an empty
    // hand leaves the noted one as it is.
    if (player && player->PlayerWeapon && player->PlayerWeapon->currentData) {
        lastWeaponID = player->PlayerWeapon->currentType;
        player->PlayerWeapon->ClearCurrentWeapon();
    }
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) {
        ui->InGamePanel->HideAllAttackButtons();
        ui->InGamePanel->ShowHookControls(false);
    }
    object().SetActive(true);
    if (shootButton) shootButton->SetActive(true);
}

void UIAttackPlayerx::OnUpdate() {
    if (!player || !teacherXeAI) return;
    const PlayerHealth& health = *player->PlayerHealth;
    // Divided as floats to keep the fraction: 3 of 5 fills 0.6 of the bar.
    if (slierPlayer) slierPlayer->SetFill(static_cast<float>(health.healthCur) / static_cast<float>(health.health));
    if (slierTeacher) slierTeacher->SetFill(teacherXeAI->healthCur / teacherXeAI->health);
}

void UIAttackPlayerx::Shot() {
    if (player) player->object().Get<PlayerShot>().Shot();
}

void UIAttackPlayerx::CloseUI() {
    if (player && player->PlayerWeapon) {
        // A player who came without a slap gets NormalSlap.
        player->PlayerWeapon->SetInfoWeapon(lastWeaponID == SlapType::None ? SlapType::NormalSlap : lastWeaponID);
        if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel)
            ui->InGamePanel->UpdateAttackButtons(player->PlayerWeapon->currentType);
    }
    lastWeaponID = SlapType::None;
    Close();
}

// For a duel that is broken off: lastWeaponID is kept, so that a later CloseUI can still give the
// slap back.
void UIAttackPlayerx::HideBar() {
    // The view's change brought the worn slap's buttons back; it is still put away.
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) {
        ui->InGamePanel->HideAllAttackButtons();
        ui->InGamePanel->ShowHookControls(false);
    }
    Close();
}

void UIAttackPlayerx::Close() {
    // With no boss set, OnUpdate leaves the bars alone.
    teacherXeAI = {};
    object().SetActive(false);
    if (shootButton) shootButton->SetActive(false);
}

void PlayerShot::Shot() {
    const auto camera = CameraController::Instance();
    if (!camera || !camera->pointHandle) return;
    const auto ball = Game().Pooling.InstantiateBallShot(camera->pointHandle->position());
    if (!ball) return;
    const Vec3 forward = camera->camera->transform().forward();
    // A camera direction too short to normalize gives a ball that stays in place until its
    // lifetime ends.
    ball->Shot(LengthSquared(forward) < 1e-10f ? Vec3{} : Normalized(forward), Tags::Enemy);
}

}  // namespace Glastor
