// The game controller's care of the player: putting it on the map, dressing and arming it.

#include "art/effects/effects.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/fendly/camera/camera_controller.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/player/player_controller.h"

namespace Fendly {

Ref<fyPlayerController> fyPool::SpawnPlayer(CharacterType type, Vec3 position) {
    return PlayerPrefabs.Take(type, position);
}

void fyGameController::SpawnPlayer() {
    // The equipped skin needs a template in PlayerPrefabs: without one nothing is spawned, and the
    // next line already uses the player.
    playerController = Pools().SpawnPlayer(SkinProfile().skinEquip, pointSpawn->position());
    playerController->object().SetParent(object());
    // A later choice of skin redresses this same player; none is spawned anew.
    Listen<SelectCharacterEvent>(this, [this] { Run(UniSetOutfit()); });
    Run(SyncEquipAfterSpawn());
}

void fyGameController::SetInfo() {
    _CameraController->_FollowPlayer->SetTarget(playerController->lookAtPoint);
}

void fyGameController::RespawnPlayer() {
    playerController->playerAction->ResetToWalking();
    playerController->Teleport(pointSpawn->position());
    playerController->transform().SetRotation(pointSpawn->rotation());
    _CameraController->SnapCameraBehindDirection(pointSpawn->forward());
    // lookAtPoint is read after the teleport, so the camera goes to the new place and not to where
    // the player was.
    _CameraController->transform().SetPosition(playerController->lookAtPoint->position());
    Art::PlayEffect("spawn", pointSpawn->position());
    PlaySound(FendlySoundType::SFX_Gethit);
}

Task fyGameController::UniSetOutfit() {
    playerController->Wear(SkinProfile().skinEquip);
    Art::PlayEffect("spawn", playerController->transform().position());
    // New clothes go through the same weapon step as a fresh spawn, so what is in the hand again
    // follows the equipped slap.
    co_await SyncEquipAfterSpawn();
}

Task fyGameController::SyncEquipAfterSpawn() {
    using enum Ormund::WeaponType;
    co_await Seconds(0.1f);
    // Looked up after the wait, so it is the animation the player has by then.
    auto& hands = *playerController->playerAnimation;
    // Hiding comes before the choice below, so the early return leaves no earlier weapon in the
    // hand.
    Shared::HideWeapons(hands, *Hud().buttonWeapon);

    const SlapType slap = EquipProfile().slapEquip;
    // The sword is matched here directly; the other slaps get their weapon type from the mapper.
    const auto weapon = slap == SlapType::Sword ? Sword : Kelvora::WeaponSlapMapper::ToWeaponType(slap);
    // These three are what AddWeapons puts into a hand, so a slap that maps to something else
    // leaves the player unarmed.
    if (weapon != Sword && weapon != InfinitySlap && weapon != CosmicSlap) co_return;
    Shared::ShowWeapon(hands, *Hud().buttonWeapon, weapon, Sprites().GetBackgroundSlap(slap));
}

void fyGameController::TakeDamageFromEnemy(Vec3 attackerPosition) {
    constexpr float HorizontalForce = 10, UpwardForce = 7, Duration = 1;
    playerController->playerAction->KnockBack2(attackerPosition, HorizontalForce, UpwardForce, Duration);
    PlaySound(FendlySoundType::SFX_Gethit1);
}

}  // namespace Fendly
