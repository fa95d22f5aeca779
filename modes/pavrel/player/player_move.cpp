#include "modes/pavrel/player/player_move.h"

#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/player/player.h"

namespace Pavrel {

void PlayerMove::OnStart() {
    if (const auto level = Pz_GameController::Instance(); level && level->followPlayer) {
        came_trans = level->followPlayer->cam;
    }
}

void PlayerMove::OnTickableEnabled() {
    BodyMover::OnTickableEnabled();  // the Flash skins' start-run sound stays heard: once a player object
}

void PlayerMove::OnTickableUpdated(float dt) {
    if (player->isCannotMove) {
        Coast();
        // Dead, finished or stunned: the footsteps end with the run.
        SetStepSound(false);
        return;
    }
    RaycastGround();
    if (!ReadJoystick()) return Coast();
    if (player->isMove && !std::exchange(_hasPlayedMoveSound, true) && WearsFlashSkin()) {
        PlaySound(pz67_SoundType::Flash_StartRun);
    }
    Steer(dt);
    SetStepSound(player->isMove && player->isGrounded);
    if (player->joystick->KeyWentDown(Key::Space)) Jump();
}

void PlayerMove::OnTickableDisabled() {
    BodyMover::OnTickableDisabled();
    SetStepSound(false);
}

void PlayerMove::SetStepSound(bool isWalking) {
    if (stepping == isWalking) return;
    stepping = isWalking;
    if (const auto audio = AudioManager::Instance()) audio->SetGameLoopSound(isWalking, pz67_SoundType::Move);
}

void PlayerMove::Jump() {
    if (TakeOff()) PlaySound(pz67_SoundType::Jump);
}

void PlayerMove::UpdateTemporaryStats(float speed, float jumpForce) {
    currentMoveSpeed = speed;
    currentJumpForce = jumpForce;
}

void CoilController::Debug_AddCoil(CoilType coil) {
    if (!player) return;
    auto& worn = EquipProfile().equippedCoils;
    if (std::ranges::count(worn, coil) == 0) worn.push_back(coil);
    Log::Info("<color=cyan>Added Coil: {}</color>", coil);
    ApplyCoilBuffs();
}

void CoilController::Debug_ClearCoils() {
    if (!player) return;
    EquipProfile().equippedCoils.clear();
    Log::Info("<color=red>Cleared All Coils</color>");
    ApplyCoilBuffs();
}

void CoilController::ApplyCoilBuffs() {
    struct Buff {
        float speed, jump;
    };
    const auto buffOf = [](CoilType coil) -> Buff {
        switch (coil) {
            case CoilType::SpeedCoil: return {0.5f, 0};
            case CoilType::GravityCoil: return {0, 1.5f};
            case CoilType::FusionCoil: return {0.25f, 0.8f};
            default: return {0, 0};
        }
    };
    if (!player) return;
    float speedFactor = Profile().DoubleSpeed ? 2 : 1;
    float jumpFactor = 1;
    for (const CoilType coil : EquipProfile().equippedCoils) {
        speedFactor += buffOf(coil).speed;
        jumpFactor += buffOf(coil).jump;
    }
    const auto& config = player->playerConfig;
    const float bonus = WearsFlashSkin() ? flashSkinSpeedBonus : 0;
    player->playerMove->UpdateTemporaryStats(config.speed * speedFactor + bonus, config.jumpForce * jumpFactor);
}

void CameraFoward::OnStart() {
    main = Camera::Main();
}

void CameraFoward::OnLateUpdate() {
    // The hub's camera is the main one until the race's own takes over.
    if (!main || !main->IsActiveAndEnabled()) main = Camera::Main();
    if (main) transform().SetRotation(LookRotation(main->transform().forward()));
}

bool WearsFlashSkin() {
    const CharacterType skin = SharedProfile().GetCharacterType();
    return skin == CharacterType::Flash_Valentine || skin == CharacterType::Flash_Cosmic ||
           skin == CharacterType::Flash_Evil;
}

}  // namespace Pavrel
