#include "modes/shared/economy/price_text.h"

#include "hub/kit/number_format.h"

namespace Shared {
namespace {

using Common::ToReadableString;

std::string Coloured(std::string_view text, bool affordable) {
    return fmt::format("<color={}>{}</color>", affordable ? "#00FF00" : "#FF0000", text);
}

}  // namespace

std::string PriceText(double cost, double cash) {
    return Coloured("$" + ToReadableString(cost), cost <= cash);
}

std::string SavingsText(double cost, double cash) {
    return Coloured(ToReadableString(cash), cost <= cash) + " / " + ToReadableString(cost);
}

}  // namespace Shared
