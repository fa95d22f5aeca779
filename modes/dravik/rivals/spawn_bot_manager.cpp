/*
 * Keeps a crowd of bots within its limits: a first batch at start, then a coroutine that adds or
 * removes one bot after each interval. `aliveBots` is the state they share, and `LiveCount` drops
 * null and inactive entries before it counts, so limits are tested against bots that are really
 * out. Stopping the old loop before running a new one keeps two from changing the crowd at once.
 */
#include "modes/dravik/rivals/spawn_bot_manager.h"

#include "modes/dravik/game_manager.h"
#include "modes/dravik/rivals/bot.h"

namespace Dravik {

void SpawnBotManager::OnStart() {
    SpawnStartBots();
    botLoopCoroutine.Stop();
    botLoopCoroutine = Run(ChangeBotsPeriodically());
}

void SpawnBotManager::SpawnStartBots() {
    CleanBotList();
    // The upper end is exclusive, so the added one lets `maxStartBot` itself be drawn: 6 to 10
    // with the defaults.
    const int count = Random().Range(minStartBot, maxStartBot + 1);
    for (int i = 0; i < count; ++i) SpawnOneBot();
}

Task SpawnBotManager::ChangeBotsPeriodically() {
    while (true) {
        // The wait comes first, so the starting crowd stands for a whole interval.
        co_await Seconds(changeBotInterval);
        ChangeBotCount();
    }
}

void SpawnBotManager::CleanBotList() {
    std::erase_if(aliveBots, [](const Ref<DkBotController>& bot) { return !bot || !bot->object().IsActive(); });
}

int SpawnBotManager::LiveCount() {
    CleanBotList();
    return static_cast<int>(aliveBots.size());
}

void SpawnBotManager::ChangeBotCount() {
    const int count = LiveCount();
    // With the defaults, 6 or fewer always gains a bot, 15 always loses one, and 9 becomes 10 or 8
    // with even odds.
    if (count <= minBotLimit || (count < maxBotLimit && Random().Value() < 0.5f)) return SpawnOneBot();
    RemoveOneBot();
}

void SpawnBotManager::SpawnOneBot() {
    if (LiveCount() >= maxBotLimit) return;
    if (!listPointBot) return Log::Warning("[SpawnBotManager] listPointBot is null.");
    const auto bot = Pool().InstantiateBot(listPointBot->SetRandomStartPoint());
    if (!bot) return;
    if (botParent) bot->object().SetParent(botParent);
    aliveBots.push_back(bot);
}

void SpawnBotManager::RemoveOneBot() {
    const int count = LiveCount();
    if (count <= minBotLimit) return;
    const int index = Random().Range(0, count);
    const auto bot = aliveBots[index];
    aliveBots.erase(aliveBots.begin() + index);
    if (bot) Pool().DestroyBot(bot);
}

void SpawnBotManager::NotifyBotRemoved(Ref<DkBotController> bot) {
    std::erase(aliveBots, bot);
}

void SpawnBotManager::HideAllBots() {
    for (auto bot = aliveBots.rbegin(); bot != aliveBots.rend(); ++bot)
        if (*bot) (*bot)->object().SetActive(false);
}

void SpawnBotManager::DestroyAndClearAllBots() {
    for (auto bot = aliveBots.rbegin(); bot != aliveBots.rend(); ++bot)
        if (*bot) Pool().DestroyBot(*bot);
    aliveBots.clear();
}

}  // namespace Dravik
