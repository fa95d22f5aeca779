/*
 * Fills the player's stretch with bots and clears away those far from it. The start nodes come in
 * through RegisterPaths; StartAutoSpawning then places a first group and starts a loop that adds
 * one bot at a time. UpdatePlayerCheckpoint moves the stretch on, which changes where the loop
 * spawns and which bots are kept. Bots join activeAIPlayers as they spawn and take themselves out
 * through Forget.
 */
#include "modes/glastor/rivals/ai_player_manager.h"

#include "engine/platform/store.h"
#include "hub/save/saved.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/rivals/ai_player.h"

namespace Glastor {

namespace {
constexpr int FewestAtStart = 4, MostAtStart = 6;
}

void AIPlayerManager::Init() {
    activeAIPlayers.clear();
    CurrentPlayerCheckpointID = Saved::Count(SavedCheckpointKey);
}

void AIPlayerManager::RegisterPaths(StartNodes newPaths) {
    // A checkpoint that already has nodes keeps them; try_emplace adds only new ids.
    for (auto& [id, nodes] : newPaths) checkpointPaths.try_emplace(id, std::move(nodes));
}

void AIPlayerManager::StartAutoSpawning(int startCheckpointID) {
    // -1 means no particular start, so the checkpoint read in Init or reached since then stays.
    if (startCheckpointID != -1) CurrentPlayerCheckpointID = startCheckpointID;
    Log::Info("Game Started: Spawning bots at Checkpoint {}", CurrentPlayerCheckpointID);
    // One is added because the range leaves out its upper end: this gives 4, 5 or 6 bots.
    SpawnAutoAI(Random().Range(FewestAtStart, MostAtStart + 1), CurrentPlayerCheckpointID);
    // A loop from an earlier start is ended first, or two would add bots side by side.
    spawning.Stop();
    spawning = Run(SpawnPeriodically());
}

Task AIPlayerManager::SpawnPeriodically() {
    while (true) {
        co_await Seconds(SpawnEvery);
        // The checkpoint is read anew each time, so the bots follow the player's progress. The
        // wait comes first, leaving the opening group alone for one period.
        SpawnAutoAI(1, CurrentPlayerCheckpointID);
    }
}

void AIPlayerManager::SpawnAutoAI(int numBots, int checkpointId) {
    const auto path = checkpointPaths.find(checkpointId);
    if (path == checkpointPaths.end() || path->second.empty()) return;
    std::vector<Ref<AgentNode>> starts;
    for (const auto& node : path->second) {
        // Empty entries are left out, because the node picked below is used without a further
        // test.
        if (node) starts.push_back(node);
    }
    if (starts.empty()) return;
    for (int i = 0; i < numBots; ++i) {
        const auto bot = Game().Pooling.InstantiateAIPlayer();
        if (!bot) continue;
        if (botParent) bot->object().SetParent(botParent);
        // Listed before SetInfo, which may already send the bot away; Forget must then find it in
        // the list.
        activeAIPlayers.push_back(bot);
        AgentNode& node = *Random().Pick(starts);
        bot->transform().SetPosition(node.transform().position());
        bot->transform().SetRotation(node.transform().rotation());
        bot->SetInfo(node);
        bot->CurrentCheckpointID = checkpointId;
    }
}

void AIPlayerManager::UpdatePlayerCheckpoint(int newCheckpointID) {
    // Going back to an earlier checkpoint changes nothing and writes nothing.
    if (newCheckpointID <= CurrentPlayerCheckpointID) return;
    CurrentPlayerCheckpointID = newCheckpointID;
    Store::SetInt(SavedCheckpointKey, newCheckpointID);
    // Flushed at once, so that the checkpoint does not wait for a later write.
    Store::Flush();
    CleanupFarBots();
}

void AIPlayerManager::CleanupFarBots() {
    const int p = CurrentPlayerCheckpointID;
    for (int i = static_cast<int>(activeAIPlayers.size()) - 1; i >= 0; --i) {
        // A copy of the reference, because DestroyAIPlayer has the bot's entry erased from the
        // list.
        const Ref<AIPlayer> bot = activeAIPlayers[i];
        if (!bot || !bot->object().IsActive()) {
            activeAIPlayers.erase(activeAIPlayers.begin() + i);
            continue;
        }
        // Kept are the checkpoints from p - TooFar up to, but not including, p + TooFar. If TooFar
        // is 2 and p is 5, these are 3 to 6.
        if (bot->CurrentCheckpointID >= p + TooFar || bot->CurrentCheckpointID < p - TooFar) bot->DestroyAIPlayer();
    }
}

void AIPlayerManager::Forget(AIPlayer& bot) {
    // Empty entries are dropped along the way.
    std::erase_if(activeAIPlayers, [&](const Ref<AIPlayer>& listed) { return !listed || listed.Get() == &bot; });
}

void AIPlayerManager::DestroyAIPlayers() {
    // The list is emptied first and a local copy walked, since each DestroyAIPlayer calls Forget,
    // which would otherwise erase from the list under the loop.
    const auto bots = std::exchange(activeAIPlayers, {});
    for (const auto& bot : bots) {
        if (bot && bot->object().IsActive()) bot->DestroyAIPlayer();
    }
}

void AIPlayerManager::HardDestroyAIPlayers() {
    const auto bots = std::exchange(activeAIPlayers, {});
    for (const auto& bot : bots) {
        // The object itself is destroyed instead of going back to the pool, whether or not it is
        // active.
        if (bot) bot->object().Destroy();
    }
}

}  // namespace Glastor
