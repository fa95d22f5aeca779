#pragma once

#include "modes/ormund/interface/data/season.h"
#include "modes/ormund/ormund.h"

namespace Ormund {

/// The running seasonal event: a countdown to its secret zibbit, which the road then brings once, and the event's own
/// time, kept in the save from run to run. When that runs out the road is the normal one again.
class HalloweenSeason : public Component {
public:
    static constexpr int TICK_MS = 1000;
    static constexpr int TICK_SEC = 1;

    SeasonDefinition seasonDefinition;
    bool IsShowSpawningZibbitTxt = false;  // the secret zibbit's countdown is over
    bool IsReadySpawnZibbit = false;       // until the road takes it
    int currentSeasonTime = 0;

    void SetInfo() { StartSeason(); }
    void StartSeason();

private:
    void OnStart() override;
    Task StartNextFrame();
    Task RunSeasonAsync();
    Task RunSpawnZibbitAsync();

    TaskHandle season, spawnZibbit;
};

/// Switches the road to a season's world or back. The second world is never switched from under its own scene: its
/// zibbits, pools and inventory are its own.
void SetSeasonWorld(GameMode world);

/// The line that a season writes on the info bar.
void ShowSeasonLine(std::string_view format, int seconds);

}  // namespace Ormund
