/*
 * Counts down a season's first delay on the info line, then sets the world for the season and
 * wakes its event object. LoadProgressIfNeeded has to come before StartSeasonRotation, since the
 * sequence reads _seasonIndex as it starts.
 */
#include "modes/ormund/world/season/seasonal_event_director.h"

#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/season/halloween_season.h"

namespace Ormund {

void SeasonalEventDirector::LoadProgressIfNeeded() {
    _seasonIndex = 0;
    if (rotation.seasons.empty() || !Manager().PlayerProfile()) return;
    // A saved index past the end falls back to the last season: 5 with two seasons gives 1. The
    // empty list is ruled out above, as the upper bound would be -1.
    _seasonIndex = std::clamp(Profile().seasonProfiles.SeasonIndex, 0, static_cast<int>(rotation.seasons.size()) - 1);
}

void SeasonalEventDirector::StartSeasonRotation() {
    if (_running) return;
    _running = true;
    Run(RunSequenceAsync());
}

Task SeasonalEventDirector::RunSequenceAsync() {
    _running = true;
    if (rotation.seasons.empty())
        co_return Log::Error("<color=red>[SeasonalEventDirector] Rotation config trống.</color>");
    seasonDefinition = rotation.seasons.at(_seasonIndex);
    co_await WaitBeforeSeasonStartAsync(seasonDefinition->firstDelay);
    while (!_running) co_await NextFrame();
    CurrentMode = _seasonIndex == 0 ? GameMode::Season1 : GameMode::Normal;
    SetSeasonWorld(CurrentMode);
    if (CurrentMode == GameMode::Season1 && halloweenSeason) halloweenSeason->object().SetActive(true);
    co_await NextFrame();
}

Task SeasonalEventDirector::WaitBeforeSeasonStartAsync(float remaining) {
    while (remaining > 0) {
        while (!_running) co_await Seconds(0.2f);
        // The fraction is cut off: a delay of 2.5 shows 2, 1, 0 and lasts three seconds.
        ShowSeasonLine("Wicked Event start: {}", static_cast<int>(remaining));
        co_await Seconds(1);
        remaining -= 1;
    }
}

}  // namespace Ormund
