/*
 * Puts one free zibbit at the player's door after a configured wait, and decides at each purchase
 * whether to ask for a rating. The profile's getZibbitRatting keeps the gift to one per save.
 */
#include "modes/ormund/world/zibbit/spawn_zibbit_ratting.h"

#include "hub/flow/ui_manager.h"
#include "hub/panels/rating.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"

namespace Ormund {

void SpawnZibbitRatting::SetInfo() {
    if (Profile().getZibbitRatting != 1) Run(AwaitSpawn());
}

Task SpawnZibbitRatting::AwaitSpawn() {
    co_await Seconds(static_cast<float>(Manager().gameConfig.timeSpawnZibbitAtHouse));
    Spawn(ZibbitType::BananitaDolphinita);
}

void SpawnZibbitRatting::Spawn(ZibbitType type) {
    const Vec3 door = Root().PlayerHouse().zibbitPoint->position();
    const auto zibbit = ObjectPool::Instance().InstantiateZibbitMonster(type, door);
    // With no zibbit to be had, the profile stays unmarked, and a later SetInfo tries again.
    if (!zibbit) return;
    if (const auto spawner = Root()._zibbitSpawnManager) zibbit->object().SetParent(spawner->zibbitParent);
    zibbit->SetInfo(Manager().GetRawZibbit(type));
    zibbit->isFree = zibbit->isRate = true;
    // It stands still at the door, so its agent is off, but the trigger must be on: IsForSale
    // refuses a zibbit without it.
    if (zibbit->agent) zibbit->agent->SetEnabled(false);
    if (zibbit->triggerCollider) zibbit->triggerCollider->SetEnabled(true);
    // SetInfo has just written the row's price on the label; this writes it again with a cost of
    // 0.
    zibbit->UpdateInfoText(zibbit->rawZibbit.Money, 0, type, zibbit->rawZibbit.RarityType,
                           zibbit->rawZibbit.VariantType);
    Profile().getZibbitRatting = 1;
}

void SpawnZibbitRatting::CheckBuyZibbitRatting(const ZibbitMonster& zibbit) {
    constexpr int PurchasesPerRequest = 10;
    // The free zibbit asks at once and does not count towards the ten. Of the others, the first
    // nine return below and the tenth asks and restarts the count.
    if (zibbit.isRate) return AskForRating();
    if (++zibbitCount < PurchasesPerRequest) return;
    zibbitCount = 0;
    AskForRating();
}

void SpawnZibbitRatting::AskForRating() {
    if (Common::Rating::IsRatedFiveStar()) return;
    if (const auto ui = Common::CommonUIManager::Instance(); ui && ui->rating) ui->rating->SetInfo();
}

}  // namespace Ormund
