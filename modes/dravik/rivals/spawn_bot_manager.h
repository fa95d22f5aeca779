#pragma once

#include "modes/dravik/world/map_manager.h"

namespace Dravik {

class DkBotController;

/// Where bots appear.
class ListPointBot : public Component, public PointDraw {};

/// Keeps a crowd of bots on the map: six to ten at first, then one more or one fewer every two minutes.
class SpawnBotManager : public Component {
public:
    Ref<ListPointBot> listPointBot;
    Ref<Transform> botParent;
    int minStartBot = 6, maxStartBot = 10;
    int minBotLimit = 6, maxBotLimit = 15;
    float changeBotInterval = 120;  // seconds
    std::vector<Ref<DkBotController>> aliveBots;

    void SpawnOneBot();
    void RemoveOneBot();
    void ChangeBotCount();
    void NotifyBotRemoved(Ref<DkBotController> bot);
    void HideAllBots();
    void DestroyAndClearAllBots();
    void OnHome() { DestroyAndClearAllBots(); }
    int LiveCount();

private:
    void OnStart() override;
    void OnDisable() override { botLoopCoroutine.Stop(); }
    void SpawnStartBots();
    void CleanBotList();
    Task ChangeBotsPeriodically();

    TaskHandle botLoopCoroutine;
};

}  // namespace Dravik
