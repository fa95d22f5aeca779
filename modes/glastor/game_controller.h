#pragma once

#include <string>
#include <vector>

#include "modes/glastor/data/tables.h"
#include "modes/glastor/glastor.h"

namespace Glastor {

class AIPathProvider;
class AIPlayerManager;
class AllyManager;
class CameraController;
class checkPoint;
class FallCatch;
class Glas_LeaderBoardManager;
class Player;

/// Runs a chapter: loads its maps beside the base scene, puts the player at the saved checkpoint, brings it back
/// there after a death, and ends the visit when the chapter is won.
class GameController : public Singleton<GameController> {
public:
    ChappterType ChapterPlay = ChappterType::C1;
    Ref<Glastor::Player> Player;
    Ref<CameraController> cameraController;
    Ref<Glas_LeaderBoardManager> glasLeaderBoardManager;
    Ref<AIPlayerManager> aiPlayerManager;
    Ref<AIPathProvider> aiPathProvider;
    Ref<Glastor::AllyManager> AllyManager;
    Ref<Environment> environment;              // the base scene's sky, which each chapter repaints
    std::vector<Ref<checkPoint>> checkPoints;  // by ID, which is also the saved index
    ChapterUnit chapterUnit;                   // of the chapter being played

    /// Starts a chapter. From the hub's menu the hub's loading panel is up already; from the chapter list it is
    /// shown first.
    void PlayChapter(ChappterType chapter, bool isFromMainMenu);

    /// The HUD's progress: the saved index of the number of checkpoints.
    void UpdateCheckPoint();

    /// Puts the player at the saved checkpoint, alive and whole.
    void Revive();

    /// The player has fallen off the way: a death, and back at the saved checkpoint at once.
    void CatchFall();

    /// Metres: the top of the lowest floor of the stretch of the way at that point along the course, which a fall is
    /// watched from; minus infinity off the course.
    float FloorUnder(Vec3 point) const;

    /// The skip booster: on to the next checkpoint, or the chapter is won at the last.
    void NextCheckPoint();

    /// The chapter is won: saved, and back to the mode list. Only the first call counts.
    void OnWinMap();
    bool IsWon() const { return won; }

    /// Leaving: the chapter's maps, bots and allies go, and what was played is kept.
    void CleanUpLevel();
    void DestroyChapter();

    std::string GetRandomBotName() const;

    /// Whether a chapter is loaded and played (not loading, not left).
    bool IsPlaying() const { return playing; }

private:
    void Init() override;
    Task LoadDataSceneAsync(ChappterType chapter, bool isFromMainMenu);
    void StartGameplay();
    void CollectCheckPoints();
    void GiveUp();
    Transform* SavedCheckPoint();

    TaskHandle loading;
    std::vector<Ref<Scene>> maps;  // loaded, in the order of `chapterUnit.maps`
    std::vector<Ref<FallCatch>> fallCatches;
    bool won = false;
    bool playing = false;
};

inline GameController& Level() {
    return *GameController::Instance();
}

/// The player, or nothing where no chapter runs (a map on its own).
Ref<Player> ThePlayer();

}  // namespace Glastor
