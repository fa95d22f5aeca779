/*
 * Switches an upgrade row between an offer, with its next value and price, and the maxed state,
 * where both texts say so and both buttons go.
 */
#include "modes/shared/upgrade/upgrade_row.h"

#include "engine/async/tweens.h"
#include "modes/shared/economy/price_text.h"

namespace Shared {

void UpgradeRow::ShowOffer(std::string_view next, double cost, double cash) {
    nextValue->SetText(next);
    CashValue->SetText(PriceText(cost, cash, priceFigures));
    ShowButtons(true);
}

void UpgradeRow::ShowMaxed() {
    nextValue->SetText(MaxedText);
    CashValue->SetText(MaxedText);
    ShowButtons(false);
}

void UpgradeRow::Celebrate() {
    // Finishes a jump still under way, so a second upgrade within 0.45 s does not start from a
    // half-scaled text.
    CompleteTweens(currentValue->transform());
    PunchScale(currentValue->transform(), Vec3(0.7f), 0.45f);
}

void UpgradeRow::ShowButtons(bool shown) {
    UpgradeAdbtn->SetActive(shown);
    UpgradeCashBtn->SetActive(shown);
}

}  // namespace Shared
