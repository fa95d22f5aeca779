/*
 * Fills a box with rivals one by one, then adds or removes one from time to time. The intro delay
 * and both routines run under one token, so a respawn stops them together before it empties the
 * list and starts over.
 */
#include "modes/kelvora/rivals/spawn_bot_manager.h"

#include "engine/input/input.h"
#include "engine/platform/build_kind.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/rivals/bot.h"

namespace Kelvora {

void SpawnBotManager::OnStart() {
    if (!Profile().firstOpenGame) return RespawnAllBots();
    spawning.After(Level().timeDelaySpawnBot, [this] { RespawnAllBots(); });  // when the intro has been flown
}

void SpawnBotManager::OnUpdate() {
    if (IsDevelopmentBuild() && Input::WentDown(Key::P)) SpawnTest();
}

void SpawnBotManager::RespawnAllBots() {
    spawning.Cancel();
    for (const auto& bot : std::exchange(allBots, {})) Pool().DestroyBot(bot);
    spawning.Run(SpawnInitialBots());
    spawning.Run(ChangeCrowd());
}

// With the defaults, 15 bots at 0.5 second intervals take 14 × 0.5 = 7 seconds from first to last.
Task SpawnBotManager::SpawnInitialBots() {
    for (int count = 0; count < initialBots; ++count) {
        SpawnBot();
        co_await Seconds(spawnDelay);
    }
}

Task SpawnBotManager::ChangeCrowd() {
    for (;;) {
        co_await Seconds(changeInterval);
        const bool grows = Random().Value() < 0.5f;
        // A toss that would break a limit is dropped: at 15 of 15, growth leaves the crowd
        // unchanged for another interval.
        if (grows && currentBotCount() < maxBots) SpawnBot();
        if (!grows && currentBotCount() > minBots) RemoveBot();
    }
}

void SpawnBotManager::SpawnBot() {
    const Bounds box = Collider->bounds();
    const Vec3 share{Random().Value(), Random().Value(), Random().Value()};
    allBots.push_back(Pool().InstantiateBot(box.min + (box.max - box.min) * share));
}

void SpawnBotManager::RemoveBot() {
    // Needs a bot in the list, which the caller's check against `minBots` ensures while that is
    // not negative.
    const auto bot = Random().Pick(allBots);
    std::erase(allBots, bot);
    Pool().DestroyBot(bot);
}

}  // namespace Kelvora
