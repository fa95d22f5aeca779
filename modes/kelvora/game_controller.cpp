/*
 * Spawns the player at the saved checkpoint, and carries a climb from its end to the next start.
 * EndClimb runs the celebration, which saves the profile and opens the win panel; RestartClimb
 * then clears isWin, so that the next climb can end. The player, the camera and the HUD are
 * reached through shared references, so nearly everything here needs SpawnPlayer to have run
 * first.
 */
#include "modes/kelvora/game_controller.h"

#include "engine/render/particle_system.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/kelvora/camera/camera_controller.h"
#include "modes/kelvora/camera/intro_camera.h"
#include "modes/kelvora/events.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/home_slots.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/hud/win_panel.h"
#include "modes/kelvora/player/die_panel.h"
#include "modes/kelvora/player/player_action.h"
#include "modes/kelvora/player/player_animation.h"
#include "modes/kelvora/player/player_controller.h"
#include "modes/kelvora/player/player_hook.h"
#include "modes/kelvora/rivals/spawn_bot_manager.h"
#include "modes/kelvora/world/check_point.h"

namespace Kelvora {

namespace {
constexpr float SettlingTime = 0.1f;  // seconds for what has just been spawned to start
}

void kvGameController::Init() {
    // Valid numbers run from 0 to the count less one: with 12 checkpoints a saved 12 falls back to
    // 0. OnStart indexes by this number.
    if (Profile().CurCheckPoint >= std::ssize(checkPointController->allCheckPoints)) Profile().SetCheckPoint(0);
}

void kvGameController::OnEnable() {
    After(SettlingTime, [] { Common::AudioManager::Instance()->LoadGameProfile(Game().kv_AudioProfile); });
}

void kvGameController::OnStart() {
    // The order matters: SpawnPlayer sets the reference that the next two calls use, and the
    // equipment is synced after a short delay.
    SpawnPlayer();
    SetInfo();
    MovePlayerToCheckPoint(Profile().CurCheckPoint);
    SyncEquipAfterSpawn();
}

void kvGameController::OnUpdate() {
    // Copied every frame, so a value written to slapType elsewhere lasts only until the next
    // update.
    slapType = EquipProfile().slapEquip;
}

void kvGameController::SpawnPlayer() {
    const Transform& start = checkPointController->At(Profile().CurCheckPoint);
    _pThirdPersonController = Pool().InstantiatePlayer(SkinProfile().skinEquip, start.position());
}

void kvGameController::SetInfo() {
    if (!_pThirdPersonController) Log::CannotHappen("_pThirdPersonController is NULL");
    _pThirdPersonController->object().SetActive(true);
    _pThirdPersonController->playerHook->mainCamera = _CameraController->_MainCamera;
    _CameraController->_FollowPlayer->SetTarget(_pThirdPersonController->lookAtPoint);
}

void kvGameController::MovePlayerToCheckPoint(int index) {
    const Transform& checkPoint = checkPointController->At(index);
    _pThirdPersonController->Teleport(checkPoint.position());
    _pThirdPersonController->transform().SetRotation(checkPoint.rotation());
    // The camera is turned along with the player, so that both face the way the checkpoint points.
    _CameraController->LookAlong(checkPoint.forward());
}

void kvGameController::EndClimb() {
    // The exchange sets isWin and returns its old value, so a second call before RestartClimb
    // finds true and does nothing.
    if (!std::exchange(_pThirdPersonController->pThirdPersonAction->isWin, true)) Run(Celebrate());
}

Task kvGameController::Celebrate() {
    // The top may be reached while the death panel is open or the hook is out, so both are ended
    // before the win is shown.
    Ui().diePanel->Close();
    _pThirdPersonController->pThirdPersonAction->Recover();
    _pThirdPersonController->playerHook->Cancel();
    WinEffect->Play();
    // Counted and saved in one go, so that leaving in the next frame can neither lose the climb nor repeat it.
    ++Profile().Completed;
    Profile().ReSetCheckPoint();
    Profile().firstOpenGame = true;
    Game().SaveProfile();

    Ui().winPanel.Get();  // made now, and opened once it has started
    co_await NextFrame();
    Ui().winPanel->Open();
    PlaySound(kv_Soutype::complete);
    // Raised after the count has gone up: the fifth climb sends 5.
    Raise(RebirthEvent{Profile().Completed});
}

void kvGameController::RestartClimb() {
    _pThirdPersonController->pThirdPersonAction->isWin = false;
    _pThirdPersonController->TestSpawnId0();  // a skipped climb may have ended in death
    introCameraController->StartIntro();
    // The rivals wait for timeDelaySpawnBot, 6 seconds by default, counted from the start of the
    // intro.
    After(timeDelaySpawnBot, [this] {
        _pThirdPersonController->EffectSpawn->Play();
        SpawnBotManager->RespawnAllBots();
    });
}

void kvGameController::SyncEquipAfterSpawn() {
    After(SettlingTime, [this] { SyncEquip(); });
}

void kvGameController::SyncEquipOnGameStart() {
    // SyncEquip dereferences both the player and the HUD, so it is skipped while either is absent.
    if (_pThirdPersonController && Ui().inGamePanel) SyncEquip();
}

void kvGameController::SyncEquip() {
    // Hiding comes first: done after the loop, it would also hide what the slots have just put up.
    Shared::HideWeapons(*_pThirdPersonController->playerAnimation, *Hud().buttonWeapon);
    for (const auto& slap : Hud().allSlaps) slap->SetInfo();
}

void kvGameController::SetAdminDoubleJump(bool isOn) {
    adminJumpBonus = isOn;
    RecalculateJumpCount();
}

void kvGameController::ApplyCoilJump(bool isGravityOn, bool isFusionOn) {
    // Each coil counts as one jump. The admin bonus is kept apart, so dropping a coil leaves it
    // alone: both coils and the admin power give 3, and without the coils 1 remains. The sum
    // replaces maxJumpCount, including any change made through SetMaxJumpCount.
    coilJumpBonus = isGravityOn + isFusionOn;
    RecalculateJumpCount();
}

std::string kvGameController::GetRandomBotName() const {
    const auto& names = Hub().commonRawBotNameData.commonRawBotNames;
    // Without a name table the bot gets a four-digit number for a name.
    return names.empty() ? std::to_string(Random().Range(1000, 9999)) : Random().Pick(names).name;
}

void kvGameController::TestChangeSkin(CharacterType type) {
    Profile().CharacterUsing = type;
}

}  // namespace Kelvora
