/*
 * Keeps cash and lifetime earnings together: a gain raises both, a spend lowers the cash alone,
 * and the rules are told once the new amounts are in place.
 */
#include "modes/shared/home/purse.h"

#include "hub/save/saved.h"
#include "modes/shared/economy/pref_keys.h"

namespace Shared {
namespace {

double Sum(double amount, double change) {
    // A sum that overflows to infinity becomes the largest double instead.
    return std::min(amount + change, std::numeric_limits<double>::max());
}

}  // namespace

void Purse::Load() {
    cash = Common::Saved::Amount(PrefKeys::Cash);
    totalEarned = Common::Saved::Amount(PrefKeys::TotalMonneyEarn);
}

void Purse::Save() const {
    Common::Saved::SetAmount(PrefKeys::Cash, cash);
    Common::Saved::SetAmount(PrefKeys::TotalMonneyEarn, totalEarned);
}

double Purse::Earn(double amount) {
    const double gain = amount > 0 ? amount * rules.GainFactor() : 0;  // nothing for a negative or unreadable amount
    cash = Sum(cash, gain);
    totalEarned = Sum(totalEarned, gain);
    rules.OnCashChanged();
    return gain;
}

bool Purse::Spend(double amount) {
    // Written as a negation, the first test refuses NaN as well as negative amounts.
    if (!(amount >= 0) || !CanAfford(amount)) return false;
    cash -= amount;
    rules.OnCashChanged();
    return true;
}

}  // namespace Shared
