#pragma once

#include "modes/ormund/interface/data/season.h"
#include "modes/ormund/ormund.h"

namespace Ormund {

class HalloweenSeason;

/// Brings the seasons round: it waits out a season's first delay, which can be paused, and then turns the road into
/// the season's world, where the season's event begins.
class SeasonalEventDirector : public Component {
public:
    SeasonalRotationConfig rotation;
    Ref<HalloweenSeason> halloweenSeason;  // woken when its season begins
    float waitStartSeasonTime = 0;
    GameMode CurrentMode = GameMode::Normal;
    std::optional<SeasonDefinition> seasonDefinition;

    /// Before the rotation starts: where it stands in the save.
    void SetInfo() { LoadProgressIfNeeded(); }
    void LoadProgressIfNeeded();
    void StartSeasonRotation();
    void Pause() { _running = false; }
    void Resume() { _running = true; }
    bool IsInSeason() const { return waitStartSeasonTime > 0 && seasonDefinition.has_value(); }

    int SeasonIndex() const { return _seasonIndex; }
    bool IsRunning() const { return _running; }

private:
    Task RunSequenceAsync();
    Task WaitBeforeSeasonStartAsync(float remaining);

    int _seasonIndex = 0;
    bool _running = false;
};

}  // namespace Ormund
