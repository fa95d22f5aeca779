/*
 * Settles the rivals in their houses, finds the player's house and puts new zibbits into it, and
 * picks random places in a box. `InitBot` ties each bot to the house at its own index.
 */
#include "modes/fendly/world/map_manager.h"

#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/rivals/bot.h"

namespace Fendly {

void MapManager::InitBot() {
    constexpr int FewestHouses = 4, MostBots = 4;
    allBots.clear();
    if (std::ssize(allHouse) < FewestHouses)
        Log::CannotHappen("MapManager: Cần ít nhất 4 house: 1 nhà player + 3 nhà bot!");
    // Index 0 is the player's house, so bots start at 1. Four houses give three bots, five give
    // four, and more houses add none.
    for (int id = 1; id <= MostBots && id < std::ssize(allHouse); ++id) {
        const Transform& home = *allHouse[id]->pointBotHouse;
        const auto bot = Pools().SpawnBot(home.position());
        bot->botHouse = allHouse[id];
        bot->shopPoint = Controller().shopPoint;
        bot->object().SetParent(Controller().object());
        bot->transform().SetRotation(home.rotation());
        allBots.push_back(bot);
    }
}

Ref<House> MapManager::GetPlayerHouse() const {
    const auto house = std::ranges::find_if(allHouse, [](const auto& each) { return each->isHousePlayer; });
    return house == allHouse.end() ? nullptr : *house;
}

bool MapManager::TryPutZibbitToPlayerHouse(int type) {
    const auto slot = GetPlayerHouse()->GetEmptySlot();
    if (!slot) {
        Log::Warning("Nhà player không còn slot trống hoặc slot chưa unlock!");
        Ui().ShowNotEnoughSLotSpace();
        return false;
    }
    // The slot was just found open and empty, so `SpawnZibbit` does not turn it down; `true` makes
    // it save at once.
    slot->SpawnZibbit(type, true);
    return true;
}

Vec3 BoxZone::GetRandomPosition() const {
    // Without a collider the zone shrinks to a single point, its own position.
    if (!boxCol) return transform().position();
    // Shares of the size, counted from the centre in local space: with a centre of 1 and a size of
    // 4, a share of 0.25 lands on 2.
    const Vec3 share{Random().Range(-0.5f, 0.5f), Random().Range(-0.5f, 0.5f), Random().Range(-0.5f, 0.5f)};
    return transform().TransformPoint(boxCol->center() + share * boxCol->size());
}

}  // namespace Fendly
