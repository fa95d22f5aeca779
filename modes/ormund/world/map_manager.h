#pragma once

#include "engine/ui/world_text.h"
#include "modes/ormund/ormund.h"

namespace Ormund {

class Cauldron;
class HalloweenSeason;
class SeasonalEventDirector;

/// The two clocks over the road: when one runs out, the next zibbit on the road is a guaranteed legendary or mythic.
class MapManager : public Component {
public:
    Ref<WorldText> legendInfoTxt, mythicInfoTxt;
    Ref<Object> RedCarpet;        // before the player's door, in the town only
    Ref<Cauldron> cauldron;       // the season writes on it
    int spawnLegendInterval = 0;  // seconds left
    int spawnMythicInterval = 0;
    bool CanSpawnZibbitLegend = false;
    bool CanSpawnZibbitMythic = false;
    Ref<HalloweenSeason> halloweenSeason;  // asleep until its season is on
    Ref<SeasonalEventDirector> seasonalEventDirector;

    /// After the delay, a clock counts the whole interval again.
    void StartSpawnLegend(float delaySeconds);
    void StartSpawnMythic(float delaySeconds);

    /// From the mode's set-up: a season already on goes on, and otherwise the next one is on its way.
    void StartSeason();

    /// The candy world lays its own colours over the town's: the carpet goes, and comes back in the town.
    void ChangeAllTexturesToConfig();
    void RestoreAllTextures();

private:
    void OnStart() override;
    Task SpawnZibbitLegend(float delaySeconds);
    Task SpawnZibbitMythic(float delaySeconds);

    TaskHandle legend, mythic;
};

}  // namespace Ormund
