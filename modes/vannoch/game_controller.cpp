/*
 * Brings the level up in stages and swaps the player object whenever the outfit changes. Loading
 * waits for both managers, then prepares sound, HUD and player, while waves and rivals follow a
 * frame later. A respawn carries place and belongings from the old player to the new one, and the
 * camera is attached in the next frame. Cleanup empties the level and the `player` reference that
 * the other steps test.
 */
#include "modes/vannoch/game_controller.h"

#include "engine/physics/physics.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/offers/map_offers.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/player/player_move.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/rivals/bot_spawner.h"
#include "modes/vannoch/world/waves/tsunami_spawner.h"
#include "services/services.h"

namespace Vannoch {

void Vh_GameController::Init() {
    Listen<SelectCharacterEvent>(this, [this] {
        // Choosing the outfit already worn changes nothing, and before the first spawn there is no
        // player to replace.
        if (player && player->characterType != SharedProfile().GetCharacterType()) RespawnPlayerOnly(false);
    });
    Listen<ResumePanelOpenEvent>(this, [] { Time::SetScale(0); });
    Listen<ResumeGameEvent>(this, [] { Time::SetScale(1); });
}

Task Vh_GameController::LoadFirstTime() {
    co_await Until([] { return Vh_GameManager::Instance() && CommonGameManager::Instance(); });
    co_await EndOfFrame();
    PrepareLevel();
}

void Vh_GameController::PrepareLevel() {
    if (!mapController) return;
    // This task begins by waiting a frame, so the waves and rivals start after the player has been
    // spawned below.
    Run(StartWavesAndRivals());
    AudioManager::Instance()->LoadGameProfile(Game().vhAduioProfile);
    Ui().SetInfo();
    RespawnPlayerOnly(false);
    if (const auto ads = AdManager::Instance()) ads->Show(AdsType::Banner, {}, "");
}

Task Vh_GameController::StartWavesAndRivals() {
    co_await NextFrame();
    tsunamSpawnController->StartSpawning();
    aiPlayerController->SetupAI(mapController);
    aiPlayerController->StartSpawningAI();
}

void Vh_GameController::RespawnPlayerOnly(bool resetPosition) {
    if (!mapController) return;
    // With no player yet, the map's spawn point is used even when `resetPosition` is false.
    // Position and rotation are copied out because `place` may refer to the old player, which is
    // destroyed before they are used.
    const Transform& place = player && !resetPosition ? player->transform() : *mapController->posSpawnPlayer;
    const Vec3 position = place.position();
    const Quat rotation = place.rotation();
    const auto belongings = player ? player->HandOver() : Player::Belongings{};
    if (player) {
        // The camera lets go of the old player before that player is destroyed.
        followPlayer->SetTarget(nullptr);
        Pool().DestroyPlayerController(player);
    }

    player = Pool().InstantiatePlayerController(SharedProfile().GetCharacterType(), position);
    if (!player) return;
    Run(SettleIn(player));
    player->transform().SetRotation(rotation);
    player->SetInfo();
    player->TakeOver(belongings);
}

Task Vh_GameController::SettleIn(Ref<Player> newcomer) {
    co_await NextFrame();
    // If two respawns fall in one frame, the first newcomer is already replaced here, so just the
    // latest gets the camera.
    if (!newcomer || newcomer != player) co_return;
    followPlayer->SetTarget(newcomer->pointLookAt);
    newcomer->playerMove->UpdateCurrentMoveSpeedFromProfile();
    followPlayer->CameraCollider().SetTarget(newcomer->transform());
}

void Vh_GameController::CleanupLevel() {
    tsunamSpawnController->HardClearEnemies();
    aiPlayerController->ClearAllAI();
    skinMapManager->ClearAllSkins();
    if (player) player->object().Destroy();
    player = nullptr;
    Physics::SetGravity(Physics::DefaultGravity);
}

std::string Vh_GameController::GetRandomBotName() const {
    const auto& names = Game().rawBotName67Data.commonRawBotNames;
    // Without a list of names, a bot is called by a four-digit number.
    return names.empty() ? std::to_string(Random().Range(1000, 9999)) : Random().Pick(names).name;
}

}  // namespace Vannoch
