/*
 * Supplies the templates of three offer windows: the cash shop, the admin panel and the offer to
 * skip the climb. The first two come from shared builders, which are handed this mode's look, its
 * panel types and the method to call. The third is put together here from the same look, and it
 * shares its climb counts with the win panel.
 */
#include "hub/content/parts.h"
#include "modes/kelvora/content/content.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/content/offers.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/offers/admin_panel.h"
#include "modes/kelvora/offers/cash_shop.h"
#include "modes/kelvora/offers/finish_obby.h"
#include "modes/shared/equip_shop/shop_windows.h"

namespace Kelvora {
namespace {

using Shared::AddShopWindow;
using Shared::OnTap;

// The six pitches stand in the same order as the first six names of kvSLotHomeType, and both slaps
// share one text. Keep the two lists in step.
const Shared::EquipShopLook Look{.click = [] { PlaySound(kv_Soutype::buttonClick); },
                                 .pitches = {"Run faster", "Jump higher", "Speed and jump", "Pull yourself up",
                                             "Slap rivals away", "Slap rivals away"},
                                 .adminPitch = "Fly, run, jump and beat the lasers!"};

FinishObby& DressFinishObby(Object& root) {
    auto& panel = MakePopUp<FinishObby>(root, Layout::Order::Shop);
    Object& body =
        AddShopWindow(Look, panel, "Skip to the top", {940, 860}, Hue::Pink, "skip", {&panel, &FinishObby::Close});
    Theme::AddRays(body, Place::Top({0, -20}, {380, 380}));
    Theme::AddPicture(body, "Prize", Place::Top({0, 40}, {260, 260}), Icon("trophy"));
    std::tie(panel.tOld, panel.tNew) = AddClimbCounts(body);

    // The button gets no text of its own, because its plate carries two parts side by side: the
    // caption on the left and the price on the right.
    const auto skip = Theme::AddButton(body, "SkipClimb", Place::Bottom({0, 0}, {560, 124}), "", Hue::Purple);
    OnTap(Look, *skip.button, {&panel, &FinishObby::OnClickVideo});
    Theme::AddLabel(skip.plate->object(), "Caption", Place::Left({50, 6}, {200, 90}), "Skip", 62);
    // Icon and count hang on one object, so the price can be switched as a whole. They take 90 and
    // 130 of its 230 width, which leaves a gap of 10.
    panel.vidObj = AddRect(skip.plate->object(), "Price", Place::Right({40, 6}, {230, 90}));
    Theme::AddPicture(*panel.vidObj, "Video", Place::LeftStrip(90), Icon("video"));
    panel.vidTxt = Theme::AddLabel(*panel.vidObj, "Count", Place::RightStrip(130), "", 62);
    return panel;
}

}  // namespace

Template<CashShopPanel> CashShopTemplate() {
    return Shared::CashShopTemplateOf<CashShopPanel, CashShopItem>(Look, Layout::Order::Shop, &CashShopPanel::Close);
}

Template<AdminPanel> AdminPanelTemplate() {
    return Shared::AdminPanelTemplateOf<AdminPanel, ItemAdmin>(Look, Layout::Order::Shop, &AdminPanel::OnBuyAdmin);
}

Template<FinishObby> FinishObbyTemplate() {
    return {"FinishObby", DressFinishObby};
}

}  // namespace Kelvora
