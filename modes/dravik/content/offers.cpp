/*
 * Supplies what the mode offers to players in three places: nine stands out on the map, four panel
 * templates in the object pool, and four HUD buttons. The stands hang under one "Offers" object,
 * which also carries the reward handler. The templates are stored in the pool and not built here,
 * while each button is bound to a method of the HUD panel. One click sound is shared by the outfit
 * shop and the buttons.
 */
#include "modes/dravik/content/offers.h"

#include "modes/dravik/content/content.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/offers/outfit_shop.h"
#include "modes/dravik/offers/stands.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/notice.h"
#include "modes/shared/skin_shop/skin_shop_template.h"

namespace Dravik {
namespace {

void Click() {
    PlaySound(Dk_SoundType::buttonClick);
}

}  // namespace

void AddStands(Object& map) {
    Object& root = map.AddChild("Offers");
    root.Add<DkRewardHandle>();
    float z = Layout::FirstOfferZ;
    // Each call hands out the current spot and then moves z on by one pitch, so the order of the
    // calls is the order of the row. The three loops below make nine calls, which puts the last
    // stand at FirstOfferZ + 8 * OfferPitch.
    const auto place = [&]() {
        const Vec3 at{Layout::OffersX, 0, z};
        z += Layout::OfferPitch;
        return at;
    };
    for (const CoilType coil : {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil})
        Shared::AddOffer<CoilRewardOnMap>(root, {coil}, place());
    for (const SlapType slap : {SlapType::Hook, SlapType::InfinitySlap, SlapType::CosmicSlap})
        Shared::AddOffer<SlapRewardOnMap>(root, {slap}, place());
    for (const CharacterType skin : {CharacterType::HyperNova, CharacterType::NeonKitty, CharacterType::WickedPrincess})
        Shared::AddOffer<OutfitOnMap>(root, {skin}, place());
}

void AddOfferTemplates(Dk_ObjectPooling& pool) {
    using enum CharacterType;
    pool.DkShopOutfit = Shared::SkinShopTemplate<DkShopOutfit, DkOutfitItem>(
        {.sortingOrder = Layout::Order::Shop,
         .click = Click,
         .hidden = {DevilClown, DivineSentinel, KeyboardHero, CuteUnicorn},
         // On the right, and without dimming the game: the framed player tries each outfit on at the left.
         .windowSize = {1160, 880},
         .windowPlace = Place::Right({30, Shared::UnderTheNotices - 440}, {1160, 880}),
         .dimsTheGame = false});
    pool.cashShopPanel = CashShopTemplate();
    pool.adminPanel = AdminPanelTemplate();
    pool.CollecPanel = CollecPanelTemplate();
}

void AddOfferButtons(Object& menu, DkIngamePanel& hud) {
    const auto add = [&](const char* name, const char* icon, Color color, void (DkIngamePanel::*open)(), Key key) {
        // Both handlers are added to the same click event: the HUD method passed as a member
        // pointer, then the sound. Place::Fill leaves the position of the entry to the menu.
        Button& button = *Shared::AddMenuEntry(menu, name, Place::Fill(), icon, color, key).button;
        button.onClick.Add(&hud, open);
        button.onClick.Add(&hud, Click);
    };
    add("Book", "book", Art::Hue::Blue, &DkIngamePanel::OpenCollection, Key::C);
    add("Shop", "shop", Art::Hue::Green, &DkIngamePanel::OpenCashShop, Key::B);
    add("Skins", "skin", Art::Hue::Orange, &DkIngamePanel::OpenShopOutfit, Key::K);
    add("Admin", "crown", Art::Hue::Purple, &DkIngamePanel::OpenAdmin, Key::M);
}

}  // namespace Dravik
