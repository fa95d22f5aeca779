#pragma once

#include "hub/enums.h"
#include "modes/dravik/data/enums.h"
#include "modes/shared/pool/template_pool.h"

namespace Dravik {

class AdminPanel;
class CashShopPanel;
class CoinOnMap;
class CollecPanel;
class DkBotController;
class DkShopOutfit;
class DkZibbit;
class dkPlayerController;
class Gas;
class Jetpack;

/// Hands out the players, the rivals, the zibbits, the coins, what the player carries, and the panels that are made
/// on first use. The scene gives it its templates.
class Dk_ObjectPooling {
public:
    Shared::TemplatePool<CharacterType, dkPlayerController> AllPlayers;
    Shared::TemplatePool<int, DkBotController> allBots;
    int botLookCount = 1;  // the keys of `allBots`
    Template<DkZibbit> Zibbit;
    Shared::TemplatePool<CoinType, CoinOnMap> coinPrefabs;
    Template<Jetpack> jetpack;
    Template<Gas> gas;
    Template<CashShopPanel> cashShopPanel;
    Template<AdminPanel> adminPanel;
    Template<CollecPanel> CollecPanel;
    Template<DkShopOutfit> DkShopOutfit;

    /// Without a template for the outfit, the default one's, so that there is always a player.
    Ref<dkPlayerController> InstantiatePlayer(CharacterType type, Vec3 position);
    void DestroyPlayer(Ref<dkPlayerController> player);
    Ref<DkBotController> InstantiateBot(Vec3 position);
    /// Back to the pool of the template that it was made from.
    void DestroyBot(Ref<DkBotController> bot);
    Ref<DkZibbit> InstantiateZibbit(Vec3 position, Ref<Transform> parent);
    void DestroyZibbit(Ref<DkZibbit> zibbit);
    Ref<CoinOnMap> InstantiateCoin(CoinType type, Vec3 position);
    Ref<Gas> InsGas(Vec3 position, Ref<Transform> parent);
    void DesGas(Ref<Gas> can);
    Ref<Jetpack> InstantiateJetpack(Vec3 position, Ref<Transform> parent);
    void DestroyJetpack(Ref<Jetpack> pack);

    Dravik::AdminPanel& InstantiateAdminPanel(Vec3 position, Transform& parent) const;
    Dravik::CashShopPanel& InstantiateCashShop(Vec3 position, Transform& parent) const;
    Dravik::CollecPanel& InstantiateCollecPanel(Vec3 position, Transform& parent) const;
    Dravik::DkShopOutfit& InstantiateDkShopOutfit(Vec3 position, Transform& parent) const;
};

}  // namespace Dravik
