/*
 * Brings rivals into the level one at a time and removes them all on demand. The map's spawn
 * points and houses are copied into two lists, and a spawn takes one entry out of each, so neither
 * is handed out again until the lists are refilled. Setup has to come before spawning, because it
 * supplies the map that the lists are filled from.
 */
#include "modes/vannoch/rivals/bot_spawner.h"

#include "engine/ui/world_text.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/rivals/bot_controller.h"

namespace Vannoch {
namespace {

constexpr std::size_t MostBots = 8;
constexpr float SpawnInterval = 0.4f;  // seconds

// Removes a random entry and returns it. The list must not be empty, so callers check first.
template <class T>
T TakeAny(std::vector<T>& list) {
    const auto drawn = list.begin() + Random().Range(0, static_cast<int>(list.size()));
    const T item = *drawn;
    list.erase(drawn);
    return item;
}

}  // namespace

void Vh_AIPlayerController::SetupAI(Ref<Vh_MapController> map) {
    // The map has to be set before the clearing, which refills both lists from it.
    mapController = map;
    ClearAllAI();
    Log::Info("[AIController] Setup Houses: Có {} nhà sẵn sàng.", availableHouses.size());
}

Task Vh_AIPlayerController::SpawnInitialAI() {
    co_await NextFrame();
    if (availableSpawnPoints.empty()) co_return Log::Error("KHÔNG có điểm spawn AI!");
    // The number is fixed once, by the scarcest supply: 10 spawn points and 6 houses give 6
    // rivals.
    for (auto left = std::min({availableSpawnPoints.size(), availableHouses.size(), MostBots}); left > 0; --left) {
        co_await Seconds(SpawnInterval);
        SpawnRandomBot();
    }
    Log::Info("[AIController] Đã spawn xong {} AI players.", activeBots.size());
}

void Vh_AIPlayerController::SpawnRandomBot() {
    if (availableSpawnPoints.empty() || availableHouses.empty()) {
        return Log::Warning("[AIController] Không thể spawn bot: Hết điểm spawn hoặc Hết nhà!");
    }
    const Vec3 position = TakeAny(availableSpawnPoints)->position();
    const auto house = TakeAny(availableHouses);
    BotController1& bot = Random().Pick(bots).Instantiate({.position = position, .parent = Level().BotHolder});
    bot.myHouse = house;
    bot.botName->SetText(DrawName());
    house->nameplate->SetText(bot.botName->text());
    bot.InitializeBot(position, {});
    activeBots.emplace_back(bot);
}

// The new rival is not in the list yet, so its own label is not compared. The eighth draw is
// accepted even if the name is taken.
std::string Vh_AIPlayerController::DrawName() const {
    constexpr int Tries = 8;  // a short list of names must not hang it
    const auto rivals = GetActiveBots();
    for (int tried = 1;; ++tried) {
        const std::string name = Level().GetRandomBotName();
        const bool isTaken = std::ranges::any_of(rivals, [&](const auto& bot) { return bot->botName->text() == name; });
        if (!isTaken || tried == Tries) return name;
    }
}

void Vh_AIPlayerController::ClearAllAI() {
    // Stopped first, or a routine still waiting could add a rival after the clearing.
    StopRoutines();
    for (const auto& bot : GetActiveBots()) bot->object().DestroyNow();
    activeBots.clear();
    if (!mapController) return;
    availableSpawnPoints = mapController->posSpawnAIPlayer;
    availableHouses = mapController->houseGenerators;
}

// Works on a copy, from which the empty references are dropped; `activeBots` itself keeps them
// until the next clearing.
std::vector<Ref<BotController1>> Vh_AIPlayerController::GetActiveBots() const {
    auto alive = activeBots;
    std::erase(alive, nullptr);
    return alive;
}

}  // namespace Vannoch
