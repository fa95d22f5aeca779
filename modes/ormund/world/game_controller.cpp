#include "modes/ormund/world/game_controller.h"

#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/camera/orbit_camera.h"
#include "services/services.h"

namespace Ormund {

House& GameController::PlayerHouse() const {
    return *_houseManager->houseList.at(PlayerHouseId());
}

int GameController::PlayerHouseId() const {
    return Manager().gameConfig.playerHouseId;
}

void GameController::OnStart() {
    Manager().EnterMode();
    sceneMode = Profile()._GameMode;
    Listen<SelectCharacterEvent>(this, [this] { Run(UniSpawnCharacter()); });
    SetInfo();
}

void GameController::OnDisable() {
    // The scene ends, whichever way: what the player has is kept.
    Manager().LeaveMode();
}

void GameController::SetInfo() {
    SpawnCharacterInit();
    _houseManager->SetInfo(PlayerHouseId());
    _zibbitSpawnManager->SetInfo();
    if (_inGamePanel) _inGamePanel->SetInfo();
    if (const auto ads = AdManager::Instance()) ads->Hide(AdsType::Banner);
}

void GameController::SpawnCharacterInit() {
    const Vec3 point = PlayerHouse().GetPlayerPoint();
    const auto player = ObjectPool::Instance().InstantiateCharacter(SharedProfile().GetCharacterType(), point);
    if (!player) return;
    _pThirdPersonController = player;
    player->Teleport(point);
    player->transform().SetRotation(PlayerHouse().playerPoint->rotation());
    player->_houseId = PlayerHouseId();
    player->SetInfo3(SexType::Man);
    characterCache = player->object();
    if (_CameraController) {
        _CameraController->SetTarget(player->lookAtPoint);
        _CameraController->SnapBehindDirection(player->transform().forward(), 20);  // out of the door, to the road
    }
}

Task GameController::UniSpawnCharacter() {
    // One respawn at a time, and the new character takes over what the old one carried.
    if (respawning || !_pThirdPersonController) co_return;
    if (_pThirdPersonController->type == SharedProfile().GetCharacterType()) co_return;
    respawning = true;
    _pThirdPersonController->Wear(SharedProfile().GetCharacterType());
    ObjectPool::Instance().PlayEffect(EffectType::vfx_Smoke, _pThirdPersonController->transform().position(), 5);
    co_await NextFrame();
    respawning = false;
}

Task GameController::EnableBot() {
    co_await Seconds(2);
    for (const auto& bot : _houseManager->botLists)
        if (bot) bot->StartTree();
}

Task GameController::HouseBack() {
    const auto player = _pThirdPersonController;
    if (!player) co_return;
    player->_pThirdPersonAction->RestoreZibabitMonster();
    player->SetEnabled(false);
    co_await NextFrame();
    if (!player) co_return;
    player->Teleport(PlayerHouse().GetPlayerPoint());
    co_await NextFrame();
    if (player) player->SetEnabled(true);
}

void GameController::TakeDamageFromEnemy(Vec3 attackerPosition, float forceHorizontal) {
    if (const auto player = _pThirdPersonController)
        player->_pThirdPersonAction->KnockBack(attackerPosition, forceHorizontal, 6, 1);
    if (const auto hub = CommonGameManager::Instance()) hub->vibrationData.SetVibra(VibrationData::VibraType::win);
}

void GameController::CleanUp() {
    InGamePanel::OnHomeClick();
}

}  // namespace Ormund
