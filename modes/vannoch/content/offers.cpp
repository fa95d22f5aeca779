/*
 * Fills the pool's outfit templates and sets out the map's offers under one object, pairing coils
 * and slaps with the pads in Layout by their order.
 */
#include "modes/vannoch/content/offers.h"

#include "modes/shared/skin_shop/skin_shop_template.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/offers/map_offers.h"
#include "modes/vannoch/offers/reward_handler.h"
#include "modes/vannoch/offers/skin_shop.h"
#include "modes/vannoch/pool.h"

namespace Vannoch {
namespace {

// The order decides the pad: the first coil here stands on the first of CoilPads. The same goes
// for the slaps.
constexpr CoilType Coils[] = {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil};
constexpr SlapType Slaps[] = {SlapType::IceSlap, SlapType::VineSlap, SlapType::InfinitySlap, SlapType::CosmicSlap,
                              SlapType::Lava};
// Guards the unchecked indexing in AddMapOffers. Three coils fill three pads; five slaps leave two
// of seven free, and an eighth would stop the build.
static_assert(std::size(Coils) <= std::size(Layout::CoilPads) && std::size(Slaps) <= std::size(Layout::SlapPads));

}  // namespace

void AddOfferTemplates(Vh_pool& pool) {
    pool.CharacterSpawns = Shared::SkinOfferTemplate<SkinRewardOnMap>;
    pool.shopSkinPanel = Shared::SkinShopTemplate<Vh_ShopSkinPanel, Vh_SkinItem>(
        {.sortingOrder = UiOrder::Window, .click = [] { PlaySound(SoundType::buttonClick); }});
}

void AddMapOffers(Object& map, Vh_GameController& level) {
    Object& root = map.AddChild("Offers");
    root.Add<Vh_RewardHandler>();
    // The manager must exist before the loop below, which adds the outfit points to its list.
    level.skinMapManager = root.Add<SkinMapManager>();
    for (const Vec3& place : Layout::OutfitPads) {
        level.skinMapManager->spawnPoints.push_back(root.AddChild("OutfitPoint", place));
    }
    for (int pad = 0; const CoilType coil : Coils) {
        Shared::AddOffer<CoilRewardOnMap>(root, {coil}, Layout::CoilPads[pad++]);
    }
    for (int pad = 0; const SlapType slap : Slaps) {
        Shared::AddOffer<Vh_SlapOnMapControlller>(root, {slap}, Layout::SlapPads[pad++]);
    }
}

}  // namespace Vannoch
