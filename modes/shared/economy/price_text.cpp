/*
 * Writes a price, or the cash beside it, as rich text whose colour compares the two: cash equal to
 * the cost already counts as enough.
 */
#include "modes/shared/economy/price_text.h"

#include "hub/kit/number_format.h"

namespace Shared {
namespace {

using Common::ToReadableString;

std::string Coloured(std::string_view text, bool affordable) {
    return fmt::format("<color={}>{}</color>", affordable ? "#00FF00" : "#FF0000", text);
}

// Plain rounds to a whole number, so 1500.4 is written "1500".
std::string Written(double amount, Figures figures) {
    return figures == Figures::Plain ? fmt::format("{:.0f}", amount) : ToReadableString(amount);
}

}  // namespace

std::string PriceText(double cost, double cash, Figures figures) {
    return Coloured("$" + Written(cost, figures), cost <= cash);
}

std::string SavingsText(double cost, double cash, Figures figures) {
    return Coloured(Written(cash, figures), cost <= cash) + " / " + Written(cost, figures);
}

}  // namespace Shared
