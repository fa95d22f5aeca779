#pragma once

#include "engine/ui/world_text.h"
#include "modes/ormund/ormund.h"

namespace Ormund {

/// The two clocks over the road: when one runs out, the next zibbit on the road is a guaranteed legendary or mythic.
class MapManager : public Component {
public:
    Ref<WorldText> legendInfoTxt, mythicInfoTxt;
    int spawnLegendInterval = 0;  // seconds left
    int spawnMythicInterval = 0;
    bool CanSpawnZibbitLegend = false;
    bool CanSpawnZibbitMythic = false;

    /// After the delay, a clock counts the whole interval again.
    void StartSpawnLegend(float delaySeconds);
    void StartSpawnMythic(float delaySeconds);

private:
    void OnStart() override;
    Task SpawnZibbitLegend(float delaySeconds);
    Task SpawnZibbitMythic(float delaySeconds);

    TaskHandle legend, mythic;
};

}  // namespace Ormund
