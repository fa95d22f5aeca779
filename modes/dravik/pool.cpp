/*
 * Takes the mode's characters, pickups and carried gear out of shared pools and puts them back,
 * and builds its panels under a given parent. Players, bots and coins are chosen by key from
 * template pools, while zibbits, gas and jetpacks each have a single template. Everything pooled
 * goes back through `Shared::ReturnToPool`, so a caller should hand it to the matching method
 * here. The scene's templates must be set before the first call.
 */
#include "modes/dravik/pool.h"

#include "modes/dravik/offers/admin_panel.h"
#include "modes/dravik/offers/cash_shop.h"
#include "modes/dravik/offers/outfit_shop.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/rivals/bot.h"
#include "modes/dravik/world/coin_machine.h"
#include "modes/dravik/world/collection.h"
#include "modes/dravik/world/fuel_rocket.h"
#include "modes/dravik/world/zibbit.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Dravik {

using CommonExtensions::InstantiatePanel;

// A character without a template is swapped for `Default` before the pool is asked, so a missing
// outfit costs the look and not the player.
Ref<dkPlayerController> Dk_ObjectPooling::InstantiatePlayer(CharacterType type, Vec3 position) {
    if (!AllPlayers.Has(type)) {
        Log::Error("No player template for {}", type);
        type = CharacterType::Default;
    }
    const auto player = AllPlayers.Take(type, position);
    // This records the template really used: after a fallback the player says `Default`, not the
    // outfit that was asked for.
    if (player) player->type = type;
    return player;
}

void Dk_ObjectPooling::DestroyPlayer(Ref<dkPlayerController> player) {
    if (!player) return Log::Error("[DestroyPlayer] destroyedGo is NULL");
    Shared::ReturnToPool(Ref(player->object()));
}

Ref<DkBotController> Dk_ObjectPooling::InstantiateBot(Vec3 position) {
    // The draw is not checked against the pool, so `botLookCount` has to agree with the keys
    // filled in `allBots`.
    return allBots.Take(Random().Range(0, botLookCount), position);
}

void Dk_ObjectPooling::DestroyBot(Ref<DkBotController> bot) {
    Shared::ReturnToPool(bot);
}

Ref<DkZibbit> Dk_ObjectPooling::InstantiateZibbit(Vec3 position, Ref<Transform> parent) {
    if (!Zibbit) {
        Log::Error("Zibbit prefab is NULL");
        return {};
    }
    return Shared::TakeFromPool(Zibbit, position, {}, parent).Find<DkZibbit>();
}

void Dk_ObjectPooling::DestroyZibbit(Ref<DkZibbit> zibbit) {
    if (!zibbit) return Log::Error("[DestroyZibbit] object is NULL");
    Shared::ReturnToPool(zibbit);
}

Ref<CoinOnMap> Dk_ObjectPooling::InstantiateCoin(CoinType type, Vec3 position) {
    return coinPrefabs.Take(type, position);
}

Ref<Gas> Dk_ObjectPooling::InsGas(Vec3 position, Ref<Transform> parent) {
    // A missing gas template gives an empty reference without a log line, unlike the zibbit and
    // the jetpack.
    if (!gas) return {};
    return Shared::TakeFromPool(gas, position, {}, parent).Find<Gas>();
}

void Dk_ObjectPooling::DesGas(Ref<Gas> can) {
    Shared::ReturnToPool(can);
}

Ref<Jetpack> Dk_ObjectPooling::InstantiateJetpack(Vec3 position, Ref<Transform> parent) {
    if (!jetpack) {
        Log::Error("Jetpack prefab is NULL");
        return {};
    }
    return Shared::TakeFromPool(jetpack, position, {}, parent).Find<Jetpack>();
}

void Dk_ObjectPooling::DestroyJetpack(Ref<Jetpack> pack) {
    if (!pack) return Log::Error("[DestroyJetpack] object is NULL");
    Shared::ReturnToPool(pack);
}

AdminPanel& Dk_ObjectPooling::InstantiateAdminPanel(Vec3 position, Transform& parent) const {
    return InstantiatePanel(adminPanel, parent, position);
}

CashShopPanel& Dk_ObjectPooling::InstantiateCashShop(Vec3 position, Transform& parent) const {
    return InstantiatePanel(cashShopPanel, parent, position);
}

// In the body `CollecPanel` is the template member, which hides the class of the same name. The
// header therefore writes these return types with `Dravik::`.
CollecPanel& Dk_ObjectPooling::InstantiateCollecPanel(Vec3 position, Transform& parent) const {
    return InstantiatePanel(CollecPanel, parent, position);
}

DkShopOutfit& Dk_ObjectPooling::InstantiateDkShopOutfit(Vec3 position, Transform& parent) const {
    return InstantiatePanel(DkShopOutfit, parent, position);
}

}  // namespace Dravik
