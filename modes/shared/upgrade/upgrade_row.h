#pragma once

#include "engine/ui/text.h"
#include "modes/shared/economy/price_text.h"
#include "modes/shared/shared.h"

namespace Shared {

/// One line of an upgrade window: a value, what it would become, and the two ways to pay for that.
class UpgradeRow : public Component {
public:
    Ref<Text> currentValue, nextValue, CashValue;
    Ref<Object> UpgradeAdbtn, UpgradeCashBtn;
    Figures priceFigures = Figures::Short;

    virtual void UpgradeWithCash() = 0;
    virtual void UpgradeWithAd() = 0;

protected:
    void ShowOffer(std::string_view next, double cost, double cash);
    void ShowMaxed();

    /// Makes the current value jump, for a level that was just gained.
    void Celebrate();

private:
    void ShowButtons(bool shown);
};

}  // namespace Shared
