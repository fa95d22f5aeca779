/*
 * Saves progress when the player first enters a checkpoint and starts the bots and allies that
 * belong to it. SetInfo restores that state after a load, while OnPlayerReached makes the live
 * change: mark, save, then tell the leaderboard, the level and the enemy spawner. Both lead to
 * StartSpawning, whose coroutine asks the ally manager for one ally at a time. A checkpoint not
 * yet reached can also remove the bots and allies that run into it.
 */
#include "modes/glastor/world/check_point.h"

#include "art/effects/effects.h"
#include "art/ui/hues.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/rating.h"
#include "hub/sound/audio_manager.h"
#include "hub/tracking_names.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/progress/leaderboard.h"
#include "modes/glastor/rivals/ai_player.h"
#include "modes/glastor/rivals/ai_player_manager.h"
#include "modes/glastor/rivals/ally.h"
#include "services/services.h"

namespace Glastor {

namespace {
constexpr int RatingEvery = 5;  // checkpoints in all
}

// With a saved index of 3, checkpoints 0 to 3 turn green and 4 onwards gray, but only number 3
// starts its spawns.
void checkPoint::SetInfo(Glastor::ChappterType chappterType, int IDCur) {
    ChappterType = chappterType;
    MarkComplete(IDCur >= ID);
    if (IDCur == ID) Run(InitSpawnAfterDelay(IDCur));
}

void checkPoint::MarkComplete(bool complete) {
    isComplete = complete;
    for (const auto& light : lights) {
        if (light) light->SetColor(complete ? Art::Hue::Green : Art::Hue::Gray);
    }
}

Task checkPoint::InitSpawnAfterDelay(int IDCur) {
    co_await Seconds(1);
    StartSpawning();
    if (const auto spawner = AIPlayerManager::Instance()) spawner->StartAutoSpawning(IDCur);
}

// The old routine is stopped first, since two running at once would double the allies. An inactive
// checkpoint starts none.
void checkPoint::StartSpawning() {
    spawnRoutine.Stop();
    if (object().IsActive()) spawnRoutine = Run(SpawnBotsSequential());
}

Task checkPoint::SpawnBotsSequential() {
    // Allies come only from checkpoints of that kind; the rest start nothing here.
    if (CheckPointType != CheckPointType::SpawnBotNavMesh) co_return;
    for (int i = 0; i < numBotsToSpawn; ++i) {
        // The manager is looked up again on each pass; without one the pass spawns nothing but
        // still waits. At 0.3 s, three allies come at 0, 0.3 and 0.6 s.
        if (const auto allies = Level().AllyManager) allies->SpawnBots(1, ID, SpawnPoint, WanderOnly);
        co_await Seconds(spawnDelay);
    }
}

void checkPoint::OnTriggerEnter(Collider& other) {
    // Once reached, the checkpoint ignores every entry, so it no longer removes bots or allies
    // either.
    if (isComplete) return;
    if (other.HasTag(Tags::Player)) return OnPlayerReached();
    if (!DestroyBotOrNot || !(other.HasTag(Tags::EnemyBot) || other.HasTag(Tags::Ally))) return;
    if (const auto bot = other.object().FindInParents<AIPlayer>()) bot->DestroyAIPlayer();
    if (const auto ally = other.object().FindInParents<AllyPlayer>(); ally && Level().AllyManager)
        Level().AllyManager->DestroyBot(*ally);
}

void checkPoint::OnPlayerReached() {
    // A won chapter is on its way home: nothing reached after the finish counts.
    if (Level().IsWon() || !Level().IsPlaying()) return;
    // Marked before anything else, so that a further entry returns at once and the progress is not
    // saved and reported twice.
    MarkComplete(true);
    Profile().SaveCheckPoint(ChappterType, ID);
    Game().SaveProfile();
    const int total = Profile().TotalCheckPoint;
    if (Level().glasLeaderBoardManager) Level().glasLeaderBoardManager->UpdatePlayerLeaderboard(total);
    Level().UpdateCheckPoint();
    // Totals of 5, 10, 15 and so on ask for a rating; the test for at least 1 shuts out 0, which
    // also divides evenly by 5.
    if (total >= 1 && total % RatingEvery == 0 && !Rating::IsRatedFiveStar()) HubUI().rating->SetInfo();
    const int clock = Ui().InGamePanel ? Ui().InGamePanel->titleInGame->GetCountDown() : 0;
    TrackingManager::TrackEvent(TrackingEvent::CHECK_POINT, TrackingParamater::POINT, std::to_string(ID),
                                TrackingParamater::TIME, std::to_string(clock));
    Art::PlayEffect("upgrade", transform().position());
    AudioManager::Instance()->PlayCommon(CommonSoundType::Rebirth);
    const auto spawner = AIPlayerManager::Instance();
    if (spawner) spawner->UpdatePlayerCheckpoint(ID);
    StartSpawning();
    if (shouldDestroyBotTween && spawner) spawner->DestroyAIPlayers();
    if (shouldDestroyBotNavMesh && Level().AllyManager) Level().AllyManager->DestroyBots();
}

}  // namespace Glastor
