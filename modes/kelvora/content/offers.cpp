/*
 * Lays out what the mode offers for sale: rows of stands in the map, panel templates in the object
 * pool and the HUD buttons that open panels. The stands take their places from Layout and stand
 * under one root with the reward handler. The buttons call methods of InGamePanel, and do not
 * touch the pool themselves.
 */
#include "modes/kelvora/content/offers.h"

#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/offers/outfit_shop.h"
#include "modes/kelvora/offers/stands.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/skin_shop/skin_shop_template.h"

namespace Kelvora {
namespace {

void Click() {
    PlaySound(kv_Soutype::buttonClick);
}

// Pairs item and place by index. Both arrays have a fixed size of three, so a row with an item too
// many or too few does not compile.
template <class Stand, class Type>
void AddRow(Object& parent, const std::array<Layout::Spot, 3>& spots, const std::array<Type, 3>& items) {
    for (size_t index = 0; index < items.size(); ++index) {
        Shared::AddOffer<Stand>(parent, {items[index]}, spots[index].position).SetReadWithin(Layout::StandsReadWithin);
    }
}

}  // namespace

void AddStands(Object& map) {
    Object& root = map.AddChild("Stands");
    root.Add<Kv_RewardHandle>();
    AddRow<CoilRewardOnMap>(root, Layout::CoilStands,
                            std::array{CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil});
    AddRow<SlapRewardOnMap>(root, Layout::SlapStands,
                            std::array{SlapType::Hook, SlapType::InfinitySlap, SlapType::CosmicSlap});
    AddRow<OutfitOnMap>(root, Layout::OutfitStands,
                        std::array{CharacterType::Adventurer, CharacterType::StarCadet, CharacterType::FrostKnight});
}

void AddOfferTemplates(kvObjectPool& pool) {
    // At order 30 the shop lies above the HUD (0) and the die panel (20), and below the purchase
    // panel (50).
    pool.shopPanel = Shared::SkinShopTemplate<ShopPanel, OutfitItem>(
        {.sortingOrder = Layout::Order::Shop, .cashSkinsSoldIn = MiniGameID::Vannoch, .click = Click});
    pool.cashShopPanel = CashShopTemplate();
    pool.adminPanel = AdminPanelTemplate();
    pool.finishObby = FinishObbyTemplate();
}

void AddOfferButtons(Object& menu, InGamePanel& hud) {
    // Taking `open` as a pointer to a member lets one lambda wire up all the buttons. Each gets
    // two listeners, both tied to the HUD: the first opens the panel, the second plays the click.
    const auto add = [&](const char* name, const char* icon, Color color, void (InGamePanel::*open)(), Key key) {
        Button& button = *Shared::AddMenuEntry(menu, name, Place::Fill(), icon, color, key).button;
        button.onClick.Add(&hud, open);
        button.onClick.Add(&hud, Click);
    };
    add("Shop", "shop", Hue::Green, &InGamePanel::OpenShopCash, Key::B);
    add("Skins", "skin", Hue::Orange, &InGamePanel::OpenShopOutfit, Key::K);
    add("Admin", "crown", Hue::Purple, &InGamePanel::OpenAdminPanel, Key::M);
    add("Skip", "skip", Hue::Pink, &InGamePanel::OpenFinishObby, Key::N);
}

}  // namespace Kelvora
