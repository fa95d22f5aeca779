/*
 * Runs a shooting game in waves: entering the volume starts a timer that brings enemies at random
 * spawn points, and each one drifts at the player until it is shot down. An enemy reports its fall
 * through CheckWin, and the last report ends the game and shows the ladder. `isSpawn` gates the
 * whole update, so both a win and the player's death go through StopWaves.
 */
#include "modes/glastor/rivals/wave_game.h"

#include "engine/async/tweens.h"
#include "engine/physics/collider.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/player.h"

namespace Glastor {

namespace {

constexpr float Drift = 0.8f;  // metres a second towards the player

void ShowDisplay(bool shown) {
    const auto ui = UIManager::Instance();
    if (ui && ui->InGamePanel && ui->InGamePanel->UIInGameBossMapGrummy)
        ui->InGamePanel->UIInGameBossMapGrummy->SetActive(shown);
}

void SetView(CamType type) {
    if (const auto camera = CameraController::Instance()) camera->ChangeCamType(type);
}

}  // namespace

void GrummyAI::SetInfo(MiniGameGrummy& miniGame) {
    grummy = miniGame;
    isDie = false;
}

void GrummyAI::OnUpdate() {
    const auto player = ThePlayer();
    if (isDie || !player || player->isDie) return;
    const Vec3 to = Flat(player->transform().position() - transform().position());
    // Closer than 0.1 m on the ground there is no useful direction to normalise or to look along.
    if (LengthSquared(to) < 0.01f) return;
    transform().SetRotation(LookRotation(to));
    transform().SetPosition(transform().position() + Normalized(to) * (Drift * Time::Delta()));
}

void GrummyAI::OnTakeDamage(float damage) {
    if (isDie) return;
    // With the default health of 2, a hit of 1 leaves 1 and returns; a second brings it to 0 and
    // falls through.
    if ((healthCur -= damage) > 0) return;
    // Set before the shrinking starts, so that hits landing during that second cannot report the
    // same fall twice.
    isDie = true;
    if (grummy) grummy->CheckWin();
    ScaleTo(transform(), 0.0f, 1).OnComplete(this, [this] { object().Destroy(); });
}

void MiniGameGrummy::OnStart() {
    player = ThePlayer();
    if (const auto camera = CameraController::Instance()) loseCamera = camera->object().Find<cam_lose>();
    if (ladder) ladder->SetActive(false);
}

void MiniGameGrummy::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player) || isSpawn) return;
    if (boxCollider) boxCollider->SetEnabled(false);
    StartSpawn();
}

void MiniGameGrummy::StartSpawn() {
    isSpawn = true;
    timer = 0;
    // Two separate counts: enemies still to be spawned and enemies still to be shot. A field that
    // is empty between two spawns is therefore not yet a win.
    countEnemys = countEnemyLive = Waves;
    lsAI.clear();
}

void MiniGameGrummy::OnUpdate() {
    if (!isSpawn) return;
    if (!player) player = ThePlayer();
    if (!player) return;
    if (player->isDie) {
        ShowDisplay(false);
        SetView(CamType::third_person);
        StopWaves();
        // The list still holds enemies that were shot down, since CheckWin takes none out, hence
        // the test of each reference.
        for (const auto& enemy : lsAI) {
            if (enemy) enemy->object().Destroy();
        }
        lsAI.clear();
        // The volume was switched off on entry; switching it on lets the player start the game
        // again.
        if (boxCollider) boxCollider->SetEnabled(true);
        if (loseCamera) loseCamera->Run();
        return;
    }
    SetView(CamType::first_person);
    ShowDisplay(true);
    // The timer starts at 0, so the first enemy comes after 1.5 s and the tenth after about 15 s.
    if ((timer += Time::Delta()) >= timeSpawn) {
        timer = 0;
        SpawnEnemy();
    }
}

void MiniGameGrummy::SpawnEnemy() {
    // A spawn given up here or below leaves the count as it was, so it is tried again at the next
    // interval.
    if (countEnemys <= 0 || pointSpawnEnemys.empty() || !ai) return;
    const auto& at = pointSpawnEnemys[Random().Range(0, static_cast<int>(pointSpawnEnemys.size()))];
    if (!at) return;
    GrummyAI& enemy = ai.Instantiate({.position = at->localPosition(), .parent = transform()});
    enemy.object().SetActive(true);
    enemy.SetInfo(*this);
    --countEnemys;
    lsAI.push_back(enemy);
}

void MiniGameGrummy::CheckWin() {
    if (--countEnemyLive > 0) return;
    // Once stopped, OnUpdate no longer sets the first-person view, so the third-person view set
    // below stays.
    StopWaves();
    if (ladder) ladder->SetActive(true);
    ShowDisplay(false);
    SetView(CamType::third_person);
}

void MiniGameGrummy::StopWaves() {
    isSpawn = false;
}

void cam_lose::Run() {
    Shake(transform(), 3, 0.2f, 10).OnComplete(this, [this] { oncompleted(); });
}

}  // namespace Glastor
