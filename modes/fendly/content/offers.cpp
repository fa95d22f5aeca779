/*
 * Sets up what the mode offers to the player, in three places: templates in the manager's pools,
 * reward spots on the plaza and a row of cards on the HUD. Each function fills fields of the
 * object it is given, so the manager, the controller and the HUD panel must exist before their
 * call.
 */
#include "modes/fendly/content/offers.h"

#include "modes/fendly/content/layout.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ingame_panel.h"
#include "modes/fendly/offers/hud_offers.h"
#include "modes/fendly/offers/map_offers.h"
#include "modes/fendly/offers/skin_shop.h"
#include "modes/shared/skin_shop/skin_shop_template.h"

namespace Fendly {
namespace {

constexpr float CardSize = 112;  // units

SlapHome& AddSlapCard(Object& bar, SlapType type) {
    auto& card = Shared::AddItemSlot<SlapHome>(bar, EnumName(type) + "Card", Hue::Blue, CardSize);
    card.type = type;
    return card;
}

// Boost has to work with X2Item's OnBuy, since that one handler is bound for each kind of boost.
template <class Boost>
void AddBoost(Object& bar, std::string name, Color color) {
    Shared::AddItemSlot<Boost>(bar, std::move(name), color, CardSize, &X2Item::OnBuy);
}

}  // namespace

void AddOfferTemplates(fyGameManager& manager) {
    // A reference, so the assignment below writes into the manager's pool and not into a local
    // copy.
    auto& offers = manager.fyPool.CharacterSpawns;
    offers = Shared::SkinOfferTemplate<fySkinRewardOnMap>;
    manager.fyPoolUI.skinPanel = Shared::SkinShopTemplate<fySkinShopPanel, fySkinShopItem>(
        {.sortingOrder = Layout::Order::Window, .cashSkinsSoldIn = MiniGameID::Vannoch, .click = [] {
             PlaySound(FendlySoundType::SFX_Button);
         }});
}

void AddMapOffers(Object& map, fyGameController& controller) {
    Object& root = map.AddChild("Offers");
    root.Add<fyRewardHandler>();
    controller.skinMapManager = root.Add<fySkinMapManager>();
    for (const auto& spot : Layout::SkinOffers) {
        // The manager gets bare points: the position of each spot is passed on, its yaw is not.
        controller.skinMapManager->spawnPoints.push_back(root.AddChild("SkinPoint", spot.position));
    }
    Shared::AddOffer<fySlapRewardOnMap>(root, {SlapType::InfinitySlap}, Layout::SlapOffers[0].position);
    Shared::AddOffer<fySlapRewardOnMap>(root, {SlapType::CosmicSlap}, Layout::SlapOffers[1].position);
}

void AddHudOffers(fyIngamePanel& hud) {
    Object& bar = Shared::AddItemBar(*hud.offers);
    // The order here is both the order of the cards in the bar and that of allSlaps. The sword has
    // a card but no spot on the plaza.
    for (const SlapType slap : {SlapType::Sword, SlapType::InfinitySlap, SlapType::CosmicSlap}) {
        hud.allSlaps.push_back(AddSlapCard(bar, slap));
    }
    AddBoost<X2GoldItem>(bar, "X2Gold", Hue::Green);
    AddBoost<X2SpeedItem>(bar, "X2Speed", Hue::Orange);
}

}  // namespace Fendly
