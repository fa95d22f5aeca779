/*
 * Declares the one place where the mode gets its players, bots and on-demand panels. The templates
 * are public and have to be filled in before the first Instantiate call. Players and bots are
 * returned as references to pooled objects, which their holder gives back with the matching
 * Destroy call.
 */
#pragma once

#include "hub/enums.h"
#include "modes/kelvora/kelvora.h"
#include "modes/shared/pool/template_pool.h"

namespace Lunvik {
class WarningPanel;
}

namespace Kelvora {

// Declared by name only, which keeps the panels' and characters' headers out of every file that
// includes the pool.
class kvBotController;
class kvPlayerController;
class ShopPanel;
class CashShopPanel;
class AdminPanel;
class FinishObby;
class WinPanel;

/// Hands out the players, the rivals and the panels that are made on first use. `FillPool` gives it its templates.
class kvObjectPool {
public:
    // Keyed by skin, so each skin a player can wear needs a template.
    Shared::TemplatePool<CharacterType, kvPlayerController> AllPlayers;
    Shared::TemplatePool<int, kvBotController> allBots;
    int botLookCount = 1;  // the keys of `allBots`
    Template<ShopPanel> shopPanel;
    Template<CashShopPanel> cashShopPanel;
    Template<AdminPanel> adminPanel;
    Template<FinishObby> finishObby;
    Template<WinPanel> winPanel;
    Template<Lunvik::WarningPanel> WarningPanel;

    Ref<kvPlayerController> InstantiatePlayer(CharacterType type, Vec3 position);
    void DestroyPlayer(Ref<kvPlayerController> player);
    Ref<kvBotController> InstantiateBot(Vec3 position);
    void DestroyBot(Ref<kvBotController> bot);

    // The panel methods are const: making a panel changes none of the pool's own members.
    ShopPanel& InstantiateShopOutfit(Vec3 position, Transform& parent) const;
    CashShopPanel& InstantiateCashShop(Vec3 position, Transform& parent) const;
    AdminPanel& InstantiateAdminPanel(Vec3 position, Transform& parent) const;
    FinishObby& InstantiateFinishObby(Vec3 position, Transform& parent) const;
    WinPanel& InstantiateWinPanel(Vec3 position, Transform& parent) const;
    Lunvik::WarningPanel& InstantiateWarningPanel(Vec3 position, Transform& parent) const;
};

}  // namespace Kelvora
