#include "modes/glastor/game_controller.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "hub/events.h"
#include "hub/flow/loading_panel.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/setting_panel.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/rivals/agent_node.h"
#include "modes/glastor/rivals/ai_player_manager.h"
#include "modes/glastor/rivals/ally.h"
#include "modes/glastor/world/check_point.h"
#include "modes/glastor/world/zones.h"
#include "services/services.h"

namespace Glastor {

namespace {
constexpr float MenuPause = 1;    // seconds of the loading panel before a chapter from the list loads
constexpr float PlacePause = 1;   // seconds from the last map to the player's arrival
constexpr float SettlePause = 2;  // seconds from the arrival to the bots
}  // namespace

void GameController::Init() {
    Listen<ResumePanelOpenEvent>(this, [] { Time::SetScale(0); });
    Listen<ResumeGameEvent>(this, [] { Time::SetScale(1); });
}

void GameController::PlayChapter(ChappterType chapter, bool isFromMainMenu) {
    Time::SetScale(1);
    // The chapter left keeps its clock; the new one's starts when it has loaded.
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel && ui->InGamePanel->titleInGame)
        ui->InGamePanel->titleInGame->DisCount();
    // A chapter started over another one would find the old maps' checkpoints among its own. A player on a ride or
    // a rope hangs in the old maps, and would go with them.
    loading.Stop();
    if (Player) Player->ReleaseFromRides();
    DestroyChapter();
    aiPlayerManager->HardDestroyAIPlayers();
    AllyManager->HardDestroyALyyPlayers();
    aiPlayerManager->ClearPaths();
    Game().SceneConfigData.ChangeSkyScene(chapter, *environment);
    ChapterPlay = chapter;
    won = false;
    playing = false;
    Player->object().SetActive(false);
    const ChapterUnit* unit = Game().ChapterData.GetChapterUnit(chapter);
    chapterUnit = unit ? *unit : ChapterUnit{};
    loading = Run(LoadDataSceneAsync(chapter, isFromMainMenu));
}

Task GameController::LoadDataSceneAsync(ChappterType chapter, bool isFromMainMenu) {
    CommonLoadingPanel& loadingPanel = *HubUI().commonLoadingPanel;
    loadingPanel.miniGame = chapter == ChappterType::C1 ? MiniGameID::Ruskel : MiniGameID::Glastor;
    if (!isFromMainMenu) {
        loadingPanel.SetInfoNoLoadScene();
        co_await Seconds(MenuPause);
    }
    for (const std::string& name : chapterUnit.maps) {
        const SceneOperation load = Scenes::Load(name, LoadMode::Beside);
        co_await load;
        if (load.scene()) maps.push_back(load.scene());
    }
    co_await NextFrame();

    const int saved = Profile().GetCheckPoint(chapter);
    Log::Info("Check Point id: {}", saved);
    CollectCheckPoints();
    if (checkPoints.empty()) co_return GiveUp();
    // The bots' nodes are in the maps, so they are gathered afresh for each chapter.
    aiPathProvider->CollectNodes(maps);
    aiPathProvider->MapPathsWithExistingCheckpoints(checkPoints);
    for (const auto& point : checkPoints) point->SetInfo(chapter, saved);

    Glastor::Player& player = *Player;
    Transform& start = *SavedCheckPoint();
    player.rb->useGravity = false;
    player.rb->SetVelocity({});
    player.isCannotMove = false;
    player.transform().SetRotation(LookRotation(start.forward()));
    player.transform().SetPosition(start.position());
    co_await Seconds(PlacePause);

    player.object().SetActive(true);
    player.SetInfo();
    loadingPanel.Hide();
    AdManager::Instance()->Hide(AdsType::MREC);
    Ui().InGamePanel->Open();
    playing = true;
    UpdateCheckPoint();
    AudioManager::Instance()->LoadGameProfile(Game().Glas_AudioProfile);
    HubUI().SetActionCamera(false);
    co_await Seconds(SettlePause);
    StartGameplay();
}

void GameController::CollectCheckPoints() {
    checkPoints.clear();
    fallCatches.clear();
    for (const auto& scene : maps) {
        if (!scene) continue;
        for (int i = 0; i < scene->rootCount(); ++i) {
            // Only checkpoints on active objects count: a map may keep a spare course switched off.
            std::ranges::copy(scene->root(i).FindAllInChildren<checkPoint>(), std::back_inserter(checkPoints));
            std::ranges::copy(scene->root(i).FindAllInChildren<FallCatch>(), std::back_inserter(fallCatches));
        }
    }
    std::ranges::stable_sort(checkPoints, {}, [](const Ref<checkPoint>& point) { return point->ID; });
}

void GameController::GiveUp() {
    // A chapter without a course would leave the loading panel up for ever: the visit ends instead.
    Log::Warning("GameController: chapter {} has no checkpoints.", ChapterPlay);
    Common::SettingPanel& settings = *HubUI().settingPanel;
    settings.OnHomeInMode(HubUI().commonLoadingPanel->miniGame);
    settings.UnloadMiniGame();
}

Transform* GameController::SavedCheckPoint() {
    const int saved = Profile().GetCheckPoint(ChapterPlay);
    const auto last = std::ssize(checkPoints) - 1;
    return &checkPoints[std::clamp<std::ptrdiff_t>(saved, 0, last)]->transform();
}

void GameController::StartGameplay() {
    const int saved = Profile().GetCheckPoint(ChapterPlay);
    if (saved < 0 || saved >= std::ssize(checkPoints)) return;
    if (!checkPoints[saved]) {
        Log::Warning("GameController: Target Checkpoint was destroyed before gameplay started.");
        return;
    }
    aiPlayerManager->HardDestroyAIPlayers();
    aiPlayerManager->StartAutoSpawning(saved);
    checkPoints[saved]->StartSpawning();
}

void GameController::UpdateCheckPoint() {
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel)
        ui->InGamePanel->UpdateCheckPoint(Profile().GetCheckPoint(ChapterPlay), static_cast<int>(checkPoints.size()));
}

void GameController::Revive() {
    if (checkPoints.empty() || !Player) return;
    Glastor::Player& player = *Player;
    player.ReleaseFromRides();
    player.rb->useGravity = false;
    player.rb->SetVelocity({});
    const int saved = Profile().GetCheckPoint(ChapterPlay);
    const int last = static_cast<int>(checkPoints.size()) - 1;
    if (saved > last) Profile().SaveCheckPoint(ChapterPlay, last);
    Transform& start = *SavedCheckPoint();
    player.transform().SetRotation(LookRotation(start.forward()));
    player.transform().SetPosition(start.position());
    player.Revive();
}

void GameController::CatchFall() {
    if (!playing || !Player) return;
    // A body already dead falls out of sight as well: it comes back now, not at the end of its wait.
    if (!Player->isDie) Player->Die();
    Revive();
}

float GameController::FloorUnder(Vec3 point) const {
    float floor = Infinity;
    for (const auto& stretch : fallCatches) {
        // Where two stretches meet, the lower floor: the player may be stepping down to it.
        if (stretch && stretch->Spans(point.z)) floor = std::min(floor, stretch->floor);
    }
    return floor == Infinity ? -Infinity : floor;
}

void GameController::NextCheckPoint() {
    if (won || checkPoints.empty()) return;
    const int saved = Profile().GetCheckPoint(ChapterPlay);
    if (saved >= std::ssize(checkPoints) - 1) return OnWinMap();
    // The checkpoint skipped to stays open: the player arrives in it, and the arrival does the rest of its work.
    Profile().SaveCheckPoint(ChapterPlay, saved + 1);
    Game().SaveProfile();
    UpdateCheckPoint();
    Revive();
}

void GameController::OnWinMap() {
    if (std::exchange(won, true)) return;
    Profile().SetChapterWon(ChapterPlay);
    Profile().ResetCheckPoints(ChapterPlay);
    Game().SaveProfile();  // a win must outlast whatever happens on the way home
    Common::SettingPanel& settings = *HubUI().settingPanel;
    settings.OnHomeInMode(HubUI().commonLoadingPanel->miniGame);
    settings.UnloadMiniGame();
}

void GameController::CleanUpLevel() {
    Time::SetScale(1);
    loading.Stop();
    playing = false;
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) ui->InGamePanel->Close();
    if (Player) Player->ReleaseFromRides();
    DestroyChapter();
    aiPlayerManager->HardDestroyAIPlayers();
    AllyManager->HardDestroyALyyPlayers();
    aiPlayerManager->ClearPaths();
    Game().SaveProfile();
}

void GameController::DestroyChapter() {
    for (const auto& scene : maps) {
        if (scene) Scenes::Unload(scene);
    }
    maps.clear();
    checkPoints.clear();
    fallCatches.clear();
}

Ref<Player> ThePlayer() {
    const auto level = GameController::Instance();
    return level ? level->Player : Ref<Player>{};
}

std::string GameController::GetRandomBotName() const {
    return Game().RawBotNameGlasData.GetRandomBotName();
}

}  // namespace Glastor
