/*
 * Two coroutines tick once a second side by side: one counts down to the secret zibbit and raises
 * the two flags, the other counts down the season's time in the profile and ends by setting the
 * normal world. They share the info line, so the season's countdown runs unseen until
 * IsShowSpawningZibbitTxt is set. StartSeason is the way in for both, from the first frame or from
 * SetInfo.
 */
#include "modes/ormund/world/season/halloween_season.h"

#include "core/utils/time_utils.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/map_manager.h"
#include "modes/ormund/world/props/toys.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"

namespace Ormund {

void SetSeasonWorld(GameMode world) {
    if (!Manager().PlayerProfile()) return;
    Profile().SetGameMode(world);
    // The second world's scene keeps its own road; the save learns of the change for the next entry.
    const auto root = GameController::Instance();
    if (root && root->sceneMode != GameMode::Cubeland && root->_zibbitSpawnManager)
        root->_zibbitSpawnManager->FollowSeason(world);
}

void ShowSeasonLine(std::string_view format, int seconds) {
    const auto ui = UIMainManager::Instance();
    if (!ui || !ui->infoPanel) return;
    const std::string time = TessarGame::Core::Runtime::Utils::TimeUtils::FormatTime(seconds);
    const std::string line = fmt::format(fmt::runtime(format), time);
    ui->infoPanel->SetSeasonInfo(line);
    // The witch's pot on the plaza tells the same.
    if (const auto root = GameController::Instance(); root && root->_mapManager && root->_mapManager->cauldron)
        root->_mapManager->cauldron->SetInfo(line);
}

void HalloweenSeason::OnStart() {
    Run(StartNextFrame());
}

Task HalloweenSeason::StartNextFrame() {
    co_await NextFrame();
    StartSeason();
}

void HalloweenSeason::StartSeason() {
    if (!Manager().PlayerProfile()) return;
    currentSeasonTime = Profile().seasonProfiles.SeasonTime;
    // Both old countdowns stop first: StartSeason can run more than once, and a second season loop
    // would take two seconds off the saved time for each real one.
    season.Stop();
    spawnZibbit.Stop();
    season = Run(RunSeasonAsync());
    spawnZibbit = Run(RunSpawnZibbitAsync());
}

Task HalloweenSeason::RunSpawnZibbitAsync() {
    IsShowSpawningZibbitTxt = false;
    IsReadySpawnZibbit = false;
    co_await Seconds(TICK_SEC);
    // The number drops before it is shown: with zibbitSpawnSecond at 3 the line reads 2, 1, 0, and
    // the flags go up one tick after the 0.
    for (int left = seasonDefinition.zibbitSpawnSecond; left > 0;) {
        left = std::max(left - 1, 0);
        ShowSeasonLine("Secret JackoJackJack spawn: {}", left);
        co_await Seconds(TICK_SEC);
    }
    Log::Info("<color=yellow>Zibbit Jack spawning started!</color>");
    IsShowSpawningZibbitTxt = true;
    IsReadySpawnZibbit = true;
}

Task HalloweenSeason::RunSeasonAsync() {
    co_await Seconds(TICK_SEC);
    // A saved time above zero resumes the season. Zero means that it ran out or never began, and
    // it starts again at the full duration.
    int left =
        Profile().seasonProfiles.SeasonTime > 0 ? Profile().seasonProfiles.SeasonTime : seasonDefinition.duration;
    while (left > 0) {
        --left;
        Profile().seasonProfiles.SeasonTime = left;
        if (IsShowSpawningZibbitTxt) ShowSeasonLine("Wicked Event end: {}", left);
        co_await Seconds(TICK_SEC);
    }
    SetSeasonWorld(GameMode::Normal);
}

}  // namespace Ormund
