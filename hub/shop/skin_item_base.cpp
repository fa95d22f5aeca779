/*
 * Switches the plates at the foot of a shop card. The price methods turn on only their own plate,
 * so `DisableAllButtons` must come first for one to show.
 */
#include "hub/shop/skin_item_base.h"

namespace Common {

void ISkinItem::DisableAllButtons() {
    for (const auto& button : {btnSelect, btnSelected, btnBuyWithAd, btnBuyWithCash}) {
        if (button) button->SetActive(false);
    }
}

void ISkinItem::ShowVideoPrice(int watched, int needed) {
    btnBuyWithAd->SetActive(true);
    adText->SetText(needed > 1 ? fmt::format("{}/{}", watched, needed) : "0/1");
}

void ISkinItem::ShowCashPrice(int cash) {
    btnBuyWithCash->SetActive(true);
    cashValue->SetText(std::to_string(cash));
}

}  // namespace Common
