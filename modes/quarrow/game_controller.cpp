/*
 * Drives the chain of courses and the player body that runs them. Requests to start, retry, go on
 * or step back end in ChangeLevel, which sets the level numbers and starts LevelRoutine; that
 * loads the course, and ApplyLoadedMap then readies figures, player, camera and agents on it.
 * SetupPlayerSkin and SpawnPlayer keep or replace the body and carry its health over. A win is
 * recorded and saved by OnWinLevel, but the next course waits until PlayNextLevel is called.
 */
#include "modes/quarrow/game_controller.h"

#include "engine/physics/character_controller.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/quarrow/agents/agents_manager.h"
#include "modes/quarrow/camera/camera_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/quarrow/levels/level_scene_manager.h"
#include "modes/quarrow/levels/map_controller.h"
#include "modes/quarrow/player/grappling_hook.h"
#include "modes/quarrow/player/player_controller.h"
#include "modes/quarrow/progress/collection.h"
#include "modes/quarrow/sound/audio_manager.h"
#include "services/analytics/tracking_manager.h"
#include "services/services.h"

namespace Quarrow {

Ref<PlayerController> ThePlayer() {
    const auto controller = GameController::Instance();
    return controller ? controller->Player : Ref<PlayerController>{};
}

// The collection and the camera are set up before SetupMap because ApplyLoadedMap uses both. The
// UI comes last: by then ChangeLevel has set the level numbers, though the course itself may still
// be loading.
void GameController::OnStart() {
    if (const auto ads = AdManager::Instance()) ads->Hide(AdsType::MREC);
    if (const auto audio = Common::AudioManager::Instance()) audio->LoadGameProfile(Game().qw_AudioProfile);
    if (cameraController) cameraController->SetInfo();
    if (collectionManager) collectionManager->SetInfo();
    if (const auto audio = Quarrow::AudioManager::Instance()) audio->SetInfo();
    SetupMap();
    if (const auto ui = UIMainManager::Instance()) ui->SetInfo();
}

int GameController::GetInitialLevel() const {
    return GameManager::LoadCurrentLevel();
}

// Without a scene manager the same level comes back, so "next" then means the current course
// again.
int GameController::GetNextLevelIndex(int level) const {
    if (!levelSceneManager) {
        Log::Info("game controller missing level scene manager");
        return level;
    }
    return qw_LevelSceneManager::GetNextLevelIndex(level);
}

void GameController::SetupMap() {
    const int level = GetInitialLevel();
    completedLevel = level;
    ChangeLevel(level, false);
}

void GameController::RetryCurrentLevel() {
    ChangeLevel(completedLevel, false);
}

void GameController::SetLevel(int level) {
    currentLevel = completedLevel = level;
    nextLevel = GetNextLevelIndex(level);
}

void GameController::PlayNextLevel() {
    ChangeLevel(nextLevel, true);
}

// Course 1 is the lowest that can be reached: from 2 this goes to 1, and from 1 it only logs.
void GameController::PlayPreviousLevel() {
    if (currentLevel < 2) return Log::Info("game controller cannot go to previous level");
    ChangeLevel(currentLevel - 1, false);
}

void GameController::ChangeLevel(int level, bool usePreloaded) {
    // One change at a time: one asked for meanwhile follows it, the latest of them only.
    if (changing) {
        // A later request overwrites an earlier one: if 4 and then 5 are asked for while 3 loads,
        // 4 is dropped and 5 follows.
        queued = {level, usePreloaded};
        return;
    }
    currentLevel = completedLevel = level;
    // Worked out here, before loading, because PlayNextLevel and the save in OnWinLevel both read
    // nextLevel later.
    nextLevel = GetNextLevelIndex(level);
    // Set before the routine starts, so that a request made by a MapChanged listener is queued
    // instead of starting a second routine.
    changing = true;
    Run(LevelRoutine(usePreloaded));
}

Task GameController::LevelRoutine(bool usePreloaded) {
    if (!levelSceneManager) {
        Log::Info("game controller missing level scene manager");
        // Cleared on this early exit too; otherwise each later change would be queued behind one
        // that never ends.
        changing = false;
        co_return;
    }
    // Listeners run while currentMap is still the old course, although currentLevel already names
    // the new one.
    MapChanged();
    // The agents leave before the course they walk on is replaced; ApplyLoadedMap starts spawning
    // again for the new map.
    if (agentsManager) agentsManager->ReturnAllAgentsToPool();
    if (usePreloaded) {
        co_await levelSceneManager->SwitchToPreloadedNextLevelCoroutine(currentLevel);
    } else {
        co_await levelSceneManager->LoadMapByIndexCoroutine(currentLevel);
    }
    ApplyLoadedMap();
    // Must be false before the queued change is started, or ChangeLevel would just queue it again.
    // The exchange empties the queue first, so a request runs once.
    changing = false;
    if (const auto next = std::exchange(queued, std::nullopt)) ChangeLevel(next->first, next->second);
}

// If no map was loaded, currentMap and the player stay as they were and nothing below is set up.
void GameController::ApplyLoadedMap() {
    const auto map = levelSceneManager->CurrentMap();
    if (!map) return Log::Info("game controller failed to load map controller from scene");
    currentMap = map;
    currentMap->SetInfo();
    if (collectionManager) {
        collectionManager->ClearSessionCollected();
        collectionManager->ApplyCollectedToCollectables(currentMap->zibbitCollectables);
    }
    // Comes before the teleport because it may create the player or swap the body that is then
    // moved.
    SyncEquippedSkinFromProfile();
    TeleportPlayerToSpawn();
    if (Player) currentMap->HandPetsTo(Player->transform(), true);
    if (cameraController) {
        // A fall is watched from the course, not followed down.
        if (cameraController->_FollowPlayer) cameraController->_FollowPlayer->lowestHeight = currentMap->lowestFloor;
        cameraController->LookBehindPlayer();
    }
    if (agentsManager) agentsManager->StartSpawnForMap(currentMap);
    if (const auto ui = UIMainManager::Instance(); ui && ui->ingamePanel) ui->ingamePanel->SetInfo();
}

void GameController::SyncEquippedSkinFromProfile() {
    CharacterType skin{};
    const bool read = Game().TryGetEquippedSkin(skin);
    SetupPlayerSkin(skin, read);
    // The shop is redrawn after the set-up, which may have changed the worn skin to Default in the
    // profile.
    if (const auto ui = UIMainManager::Instance(); ui && ui->shopSkinPanel) ui->shopSkinPanel->RefreshUI();
}

void GameController::SetupPlayerSkin(CharacterType skin, bool readSucceeded) {
    if (!currentMap || !currentMap->PlayerSpawnPos) return Log::Info("game controller missing map spawn position");
    ObjectPool& pool = Pool();
    // An unreadable skin, or one without a prefab, falls back to Default, and that choice is
    // written back to the hub's profile.
    if (!readSucceeded || !pool.Players.Has(skin)) {
        if (!pool.Players.Has(CharacterType::Default)) return Log::Info("game controller missing player prefabs");
        skin = CharacterType::Default;
        Game().TrySetEquippedSkin(skin);
    }
    const Transform& spawn = *currentMap->PlayerSpawnPos;
    // A health of -1 means that there is none to carry over. Otherwise it is put back after
    // SetInfo: a player who ends a course at 40 starts the next at 40.
    float health = -1;
    if (Player) health = Player->Health ? Player->Health->GetCurrentHealth() : -1;
    // The same body is kept when the skin has not changed: a new course only puts it at the start.
    if (Player && Player->CharacterType == skin) {
        Player->transform().SetPose(spawn.position(), spawn.rotation());
        Player->SetInfo();
        if (health >= 0 && Player->Health) Player->Health->SyncHealth(health);
        return;
    }
    SpawnPlayer(skin, spawn.position(), spawn.rotation(), health);
}

void GameController::SpawnPlayer(CharacterType skin, Vec3 position, Quat rotation, float health) {
    if (Player) {
        // The old body goes back under its own skin, which may differ from the one about to be
        // spawned.
        Pool().DestroyPlayerController(Player->CharacterType, Player);
        Player = {};
    }
    Player = Pool().InstantiatePlayerController(skin, position, rotation);
    if (!Player) return Log::Info("game controller failed to spawn player");
    Player->SetInfo();
    if (currentMap) currentMap->HandPetsTo(Player->transform(), false);
    PlayerChanged(Player);
    if (cameraController) cameraController->UpdateCameraByPlayerMode(Player->Mode);
    // Put back last, after SetInfo and the PlayerChanged listeners; a negative health leaves
    // whatever they set.
    if (health >= 0 && Player->Health) Player->Health->SyncHealth(health);
}

// Unlike SetupPlayerSkin, this has no fallback to Default: if the skin, its prefab or the spawn
// point is missing, the present body stays untouched.
void GameController::RespawnPlayer(bool resetPosition) {
    CharacterType skin{};
    if (!Game().TryGetEquippedSkin(skin)) return Log::Info("game controller missing equipped skin");
    if (!Pool().Players.Has(skin)) return Log::Info("game controller missing prefab for {}", skin);
    if (!currentMap || !currentMap->PlayerSpawnPos) return Log::Info("game controller missing map spawn position");
    Vec3 position = currentMap->PlayerSpawnPos->position();
    Quat rotation = currentMap->PlayerSpawnPos->rotation();
    float health = -1;
    if (Player && !resetPosition) {
        position = Player->transform().position();
        rotation = Player->transform().rotation();
        health = Player->Health ? Player->Health->GetCurrentHealth() : -1;
    }
    SpawnPlayer(skin, position, rotation, health);
}

void GameController::OnWinLevel() {
    if (Player) {
        if (Player->GrapplingHook) Player->GrapplingHook->CancelHook();
        Player->NotifyWinGame();
    }
    WinGame();
    completedLevel = currentLevel;
    TrackingManager::TrackEvent("Level_Complete_QW", "level", std::to_string(currentLevel));
    // Saves the course to come, so a restart from the result panel begins there. A retry still
    // plays the one just won, through completedLevel.
    GameManager::SaveCurrentLevel(nextLevel);
    if (const auto ui = UIMainManager::Instance(); ui && ui->completeLevelPanel) ui->completeLevelPanel->OpenPanel();
}

void GameController::TeleportPlayerToSpawn() {
    if (!Player || !currentMap || !currentMap->PlayerSpawnPos) return;
    // Attack and hook are ended before the move, so that neither carries on from the old place.
    Player->OnEndAttack();
    if (Player->GrapplingHook) Player->GrapplingHook->CancelHook();
    const Transform& spawn = *currentMap->PlayerSpawnPos;
    // A body with a movement component is moved through it and its motion reset; setting the
    // transform directly is for bodies without one.
    if (Player->Movement) {
        Player->Movement->Teleport(spawn.position());
        Player->Movement->ResetMovement();
    } else {
        Player->transform().SetPosition(spawn.position());
    }
    Player->transform().SetRotation(spawn.rotation());
    Player->SetActiveMovement(true);
    // Runs on each teleport that gets this far, so also when a course starts, not just after a
    // fall.
    if (currentMap->playerDie) currentMap->playerDie();
    Pool().InstantiatePlayerSpawnEffect(spawn.position());
}

}  // namespace Quarrow
