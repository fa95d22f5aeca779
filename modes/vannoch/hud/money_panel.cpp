#include "modes/vannoch/hud/money_panel.h"

#include "hub/kit/number_format.h"
#include "modes/vannoch/events.h"
#include "modes/vannoch/game_manager.h"

namespace Vannoch {

std::string CashText(double cash) {
    return "$" + Pavrel::FormatNumber::FormatNumberIntToDouble(cash);
}

void Vh_MonneyPanel::OnWake() {
    Listen(this, [this](const EventHolder::CashEvent& event) { monneyText->SetText(CashText(event.Cash)); });
}

std::string Vh_MonneyPanel::CashNow() const {
    return CashText(Profile().purse.Cash());
}

}  // namespace Vannoch
