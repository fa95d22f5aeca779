/*
 * Hands out players, bots and panels from the templates held by the pool. Players and bots are
 * taken from keyed pools and go back through their Destroy method, while panels are made under a
 * given parent and have no way back here.
 */
#include "modes/kelvora/pool.h"

#include "hub/kit/warning_panel.h"
#include "modes/kelvora/hud/win_panel.h"
#include "modes/kelvora/offers/admin_panel.h"
#include "modes/kelvora/offers/cash_shop.h"
#include "modes/kelvora/offers/finish_obby.h"
#include "modes/kelvora/offers/outfit_shop.h"
#include "modes/kelvora/player/player_controller.h"
#include "modes/kelvora/rivals/bot.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Kelvora {

using CommonExtensions::InstantiatePanel;

Ref<kvPlayerController> kvObjectPool::InstantiatePlayer(CharacterType type, Vec3 position) {
    return AllPlayers.Take(type, position);
}

void kvObjectPool::DestroyPlayer(Ref<kvPlayerController> player) {
    // A null player is logged and otherwise ignored.
    if (!player) return Log::Error("[DestroyPlayer] destroyedGo is NULL");
    Shared::ReturnToPool(Ref(player->object()));
}

Ref<kvBotController> kvObjectPool::InstantiateBot(Vec3 position) {
    // The look is drawn at random, so every key within the range needs its template in allBots.
    return allBots.Take(Random().Range(0, botLookCount), position);
}

void kvObjectPool::DestroyBot(Ref<kvBotController> bot) {
    // The bot is dereferenced without a test, so callers must pass one that exists.
    Shared::ReturnToPool(Ref(bot->object()));
}

ShopPanel& kvObjectPool::InstantiateShopOutfit(Vec3 position, Transform& parent) const {
    return InstantiatePanel(shopPanel, parent, position);
}

CashShopPanel& kvObjectPool::InstantiateCashShop(Vec3 position, Transform& parent) const {
    return InstantiatePanel(cashShopPanel, parent, position);
}

AdminPanel& kvObjectPool::InstantiateAdminPanel(Vec3 position, Transform& parent) const {
    return InstantiatePanel(adminPanel, parent, position);
}

FinishObby& kvObjectPool::InstantiateFinishObby(Vec3 position, Transform& parent) const {
    return InstantiatePanel(finishObby, parent, position);
}

WinPanel& kvObjectPool::InstantiateWinPanel(Vec3 position, Transform& parent) const {
    return InstantiatePanel(winPanel, parent, position);
}

Lunvik::WarningPanel& kvObjectPool::InstantiateWarningPanel(Vec3 position, Transform& parent) const {
    // Inside this class the bare name WarningPanel means the template member; the type needs its
    // namespace.
    return InstantiatePanel(WarningPanel, parent, position);
}

}  // namespace Kelvora
