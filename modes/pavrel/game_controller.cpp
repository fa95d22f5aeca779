/*
 * Prepares a world's course, keeps one live player on it, swaps worlds and clears the course away.
 * A map reaches `MapController` by its own `OnEnable`, by `ShowWorld1` or by the search in
 * `WaitAndPrepareLevel`; `PrepareLevel` then starts the spawning and puts the player down.
 * `Switch` chains clean-up, unloading, loading and preparation, so `CleanupLevel` has to empty
 * `MapController` before the next map is looked for. Work tied to the live course runs under
 * `course`, the switch itself under `switchRun`. The player's health crosses a clean-up through
 * `Profile().currentHealth`, where -1 means that nothing is kept.
 */
#include "modes/pavrel/game_controller.h"

#include "art/level/scenery.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "hub/events.h"
#include "hub/flow/loading_panel.h"
#include "hub/flow/scene_tools.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/progress_ui.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/offers/map_offers.h"
#include "modes/pavrel/player/coil_controller.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/pool.h"
#include "modes/pavrel/rivals/bot_controller.h"
#include "modes/pavrel/world/enemies.h"
#include "modes/pavrel/world/finish_line.h"
#include "services/services.h"

namespace Pavrel {

namespace {

// Loading and unloading both append a space and the world's number to this, and must go on doing
// it alike, since a loaded world is found again by that name.
constexpr const char* ModeSceneName = "Scn_67pz";

}  // namespace

void pz_MapController::OnEnable() {
    // A map announces itself when enabled, so a world's scene can supply its map before
    // `WaitAndPrepareLevel` goes looking for one.
    if (const auto level = Pz_GameController::Instance()) level->SetCurrentMap(this);
}

void Pz_GameController::Init() {
    // World1's course was built with the scene, its mesh baked; its own components wait until the race starts.
    ShowWorld1(false);
    Listen<ResumePanelOpenEvent>(this, [] { Time::SetScale(0); });
    Listen<ResumeGameEvent>(this, [] { Time::SetScale(1); });
}

void Pz_GameController::OnStart() {
    if (const auto hub = CommonUIManager::Instance(); hub && hub->commonLoadingPanel) {
        hub->commonLoadingPanel->RegisterActiveScene(object().scene().name());
    }
    if (const auto ads = AdManager::Instance()) {
        ads->Show(AdsType::Banner, {}, "");
        ads->UpdatePositionBanner(BannerPosition::TopCenter);
    }
    Run(LoadFirstTime());
}

// Showing World1 is what fills `MapController`; without it `PrepareLevel` would return at once.
Task Pz_GameController::LoadFirstTime() {
    co_await NextFrame();
    ShowWorld1(true);
    PrepareLevel();
}

// With an empty argument the previous map stays in place.
void Pz_GameController::SetCurrentMap(Ref<pz_MapController> map) {
    if (!map) {
        Log::Warning("[Pz_GameController] SetCurrentMap gọi với map NULL -> Bỏ qua.");
        return;
    }
    MapController = map;
    Log::Info("[Pz_GameController] Map updated: {}", map->object().name());
}

// Does nothing without a map or once the race is being left. A player still on the course keeps
// place and health; otherwise the new one starts at the map's spawn with the health kept in the
// profile, if there is any.
void Pz_GameController::PrepareLevel() {
    if (!MapController || leaving) return;
    // Ends a spawn task left from an earlier preparation, which would otherwise start the enemies
    // and bots a second time.
    course.Cancel();
    course.Run(SpawnEnemiesWithDelay());
    if (skinMapManager) skinMapManager->SpawnSkinsForMap(MapController->spawnPoints);
    Hud().SetInfo();
    if (const auto audio = AudioManager::Instance()) audio->LoadGameProfile(Game().pz_67AudioProfile);
    if (const auto progress = Ui().progressUI) {
        // World1 is hidden rather than unloaded, so an old reference to its map would stay valid
        // and has to be replaced here.
        progress->RefreshMapReference();
        progress->RefreshPlayerAvatar();
    }
    RespawnPlayerOnly(false);
}

// Runs under `course`, which both clean-ups cancel before they empty `MapController`, so the map
// is still set when this resumes.
Task Pz_GameController::SpawnEnemiesWithDelay() {
    co_await NextFrame();
    EnemyController->StartSpawning();
    aiPlayerController->SetupAI(MapController, GamePool());
    aiPlayerController->StartSpawningAI();
}

// Reads what must survive from the old player, gives that player back, then creates the new one
// and restores it. `savedHealth` of -1 stands for full health. With `resetPosition` false, a
// living player at 40 comes back at 40 on the same spot; with true, at the map's spawn with full
// health.
void Pz_GameController::RespawnPlayerOnly(bool resetPosition) {
    if (!MapController || leaving) return;
    const CharacterType skin = SharedProfile().GetCharacterType();
    Vec3 position = MapController->posSpawnPlayer->position();
    Quat rotation = MapController->posSpawnPlayer->rotation();
    int savedHealth = -1;
    bool wasDead = false;
    if (player) {
        if (!resetPosition) {
            position = player->transform().position();
            rotation = player->transform().rotation();
            savedHealth = player->playerHealth->healthCur;
            wasDead = player->isDie;
        }
        if (followPlayer) followPlayer->SetTarget(nullptr);
        // The old player goes back under its own `characterType`, since the profile may already
        // name a different skin.
        GamePool().DestroyPlayerController(player->characterType, player);
        player = nullptr;
    } else if (!resetPosition && Profile().currentHealth > 0) {
        // Reached when a clean-up took the player away. The exchange uses the kept health up, so a
        // later respawn can't apply it again.
        savedHealth = std::exchange(Profile().currentHealth, -1);
    }

    player = GamePool().InstantiatePlayerController(skin, position);
    if (!player) return;
    // The player and the camera rig are passed as parameters, which the coroutine keeps for
    // itself; captures would die with the temporary lambda at the end of this statement. The
    // player is tested again after the wait because it may be gone by then.
    course.Run([](Ref<Player> newcomer, Ref<pz_FollowPlayer> rig) -> Task {
        co_await NextFrame();
        if (!newcomer) co_return;
        if (rig) {
            rig->SetTarget(newcomer->pointLookAt);
            rig->CameraCollider().SetTarget(newcomer->transform());
        }
        newcomer->coilController->ApplyCoilBuffs();
    }(player, followPlayer));
    player->transform().SetRotation(rotation);
    player->SetInfo();
    if (savedHealth == -1 || resetPosition) {
        player->playerHealth->SyncHealth(player->playerHealth->health);
    } else {
        player->playerHealth->SyncHealth(savedHealth);
        // A dead player stays dead through a change of skin, even where the health read from it
        // was above zero.
        if (savedHealth <= 0 || wasDead) player->Die();
    }
}

// Has to be called while `player` is still set. Without a player it leaves the profile as it is,
// so a second call after a clean-up can't overwrite the health already kept.
void Pz_GameController::KeepPlayerHealth() {
    if (!player) return;
    // A dead player comes back with full health.
    Profile().currentHealth = player->isDie ? -1 : player->playerHealth->healthCur;
}

void Pz_GameController::CleanupLevel() {
    // Comes first, so that a spawn task still waiting for its frame can't fill the course again
    // after it has been cleared.
    course.Cancel();
    EnemyController->ClearAllEnemies();
    aiPlayerController->ClearAllAI();
    if (skinMapManager) skinMapManager->ClearAllSkins();
    if (const auto progress = Ui().progressUI) progress->ClearAllTrackers();
    if (player) {
        KeepPlayerHealth();
        if (followPlayer) followPlayer->SetTarget(nullptr);
        GamePool().DestroyPlayerController(player->characterType, player);
        player = nullptr;
    }
    MapController = nullptr;
}

// `leaving` is set before anything else and isn't cleared here, so `PrepareLevel`,
// `RespawnPlayerOnly` and `SwitchToWorld` refuse from now on.
void Pz_GameController::CleanupLevelSetting() {
    leaving = true;
    switchRun.Cancel();
    // Reset by hand, because a cancelled `Switch` doesn't reach its own last line.
    switching = false;
    course.Cancel();
    EnemyController->ClearAllEnemiesSetting();
    aiPlayerController->ClearAllAISetting();
    if (skinMapManager) skinMapManager->ClearAllSkins();
    if (player) {
        KeepPlayerHealth();
        if (followPlayer) followPlayer->SetTarget(nullptr);
        player->object().Destroy();
        player = nullptr;
    }
    MapController = nullptr;
    for (const auto& finish : Scenes::FindAll<FinishLine>()) finish->Credit();  // before the save below
    if (const auto ui = UIManager::Instance(); ui && ui->adbrekPanel) ui->adbrekPanel->PayNow();
    // Follows the health, the finish credits and the ad break's payment, so that this save
    // includes them.
    Profile().Save();
    Physics::SetGravity(Physics::DefaultGravity);
}

void Pz_GameController::OnDestroy() {
    // The references are tested here, unlike in the clean-ups, as these objects may already be
    // gone when the scene is torn down.
    if (EnemyController) EnemyController->ClearAllEnemies();
    if (aiPlayerController) aiPlayerController->ClearAllAI();
    KeepPlayerHealth();
    player = nullptr;
    MapController = nullptr;
}

void Pz_GameController::SwitchToWorld(WordType target) {
    if (switching || leaving) return;
    // Not run under `course`: `Switch` calls `CleanupLevel`, which cancels that token and would
    // stop the switch halfway.
    switchRun.Run(Switch(target));
}

// `switching` stays true until the new course is prepared or the wait for its map has run out, so
// requests made in between are dropped.
Task Pz_GameController::Switch(WordType target) {
    switching = true;
    const auto loading = CommonUIManager::Instance() ? HubUI().commonLoadingPanel : nullptr;
    if (loading) loading->SetInfoNoLoadScene();
    CleanupLevel();
    UpdateSkybox(target);
    co_await UnloadAllAdditiveWorlds();
    co_await NextFrame();
    if (target == WordType::World1) {
        ShowWorld1(true);
    } else {
        ShowWorld1(false);
        // The new scene is loaded beside the mode's own, which holds this controller. A world with
        // the value 2 has build index 7 and the name "Scn_67pz 2".
        co_await SceneManagerExtensions::LoadSceneAsync(WorldSceneIndex(target),
                                                        fmt::format("{} {}", ModeSceneName, static_cast<int>(target)),
                                                        LoadMode::Beside, {});
    }
    if (loading) loading->Hide();
    co_await WaitAndPrepareLevel();
    switching = false;
}

Task Pz_GameController::UnloadAllAdditiveWorlds() {
    // Only the worlds' own scenes: the hub's and the race's stay, and so does anything else that is loaded.
    for (const WordType world : {WordType::World3, WordType::World2}) {
        const auto name = fmt::format("{} {}", ModeSceneName, static_cast<int>(world));
        const auto scene = Scenes::Named(name);
        // A world that isn't loaded is skipped, so coming from World1 there may be nothing to
        // unload.
        if (!scene) continue;
        Log::Info("Unloading scene: {}", name);
        co_await Scenes::Unload(scene);
        co_await NextFrame();
    }
}

// Polls once a frame for at most two seconds and stops as soon as a map is set, whether by the
// search or by the map's own `OnEnable`. If none turns up, no course is prepared.
Task Pz_GameController::WaitAndPrepareLevel() {
    constexpr double Patience = 2;  // real seconds
    co_await EndOfFrame();
    // The unscaled clock keeps running while the resume panel holds the time scale at 0, so the
    // wait still ends.
    const double since = Time::UnscaledNow();
    while (!MapController && Time::UnscaledNow() - since < Patience) {
        if (const auto map = Scenes::Find<pz_MapController>()) MapController = map;
        co_await NextFrame();
    }
    if (MapController) {
        Log::Info("[Pz_GameController] Đã tìm thấy Map mới: {}", MapController->object().scene().name());
        PrepareLevel();
    }
    if (const auto ads = AdManager::Instance()) ads->Hide(AdsType::MREC);
}

// A world without sky data keeps the sky that was showing.
void Pz_GameController::UpdateSkybox(WordType world) {
    const auto* info = Game().materialCollection.GetSky(world);
    if (!info) {
        Log::Warning("[Skybox] No sky info found for {}", world);
        return;
    }
    if (!sky) return;
    sky->atmosphere = Art::Level::Sky(info->mat_sky);
    // Must follow the assignment above, which replaces the whole atmosphere, its ambient intensity
    // included.
    sky->atmosphere.ambientIntensity = info->Indentify_light;
}

// Hiding leaves `MapController` untouched; only showing sets it.
void Pz_GameController::ShowWorld1(bool shown) {
    if (!mapWorld1Container) return;
    mapWorld1Container->SetActive(shown);
    if (shown) MapController = mapWorld1Container->FindInChildren<pz_MapController>();
}

// Picks aren't remembered, so two bots can share a name. With an empty list the name is a
// four-digit number.
std::string Pz_GameController::GetRandomBotName() const {
    const auto& names = Game().rawBotName67Data.commonRawBotNames;
    return names.empty() ? std::to_string(Random().Range(1000, 9999)) : Random().Pick(names).name;
}

}  // namespace Pavrel
