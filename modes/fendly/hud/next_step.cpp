#include "modes/fendly/hud/next_step.h"

#include "hub/kit/number_format.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/world/map_manager.h"

namespace Fendly {
namespace {

std::string_view Advice(const fyPlayerController& player, const fyPlayerProfile& profile) {
    if (player.isTransformed) return "Sneak out and RUN HOME!";
    if (player.curZibbit) {
        const auto room = Controller().mapManager->GetPlayerHouse()->GetEmptySlot();
        return room ? "Carry it into your house!" : "Sell a zibbit at home to make room!";
    }
    const auto* firstUpgrade = Tables().SpeedRow(2);
    if (profile.speedLevel > 1 || profile.Rebirth > 1 || !firstUpgrade) return {};
    if (profile.Cash >= firstUpgrade->Price) return "Buy speed on the green pad!";
    const bool isEarning = profile.GetSlotZibbitType(0) != fyPlayerProfile::NoZibbit;
    if (isEarning && profile.TotalMonneyEarn == 0) return "Step on your zibbit's green plate to collect!";
    return isEarning ? "Ride again for more zibbits!" : "Step on the yellow pad to ride!";
}

std::string Prize(const fyPlayerController& player) {
    if (!player.isTransformed || !player.curZibbit) return {};
    const RawFyZibbit& row = *player.curZibbit->data;
    return fmt::format("{}  <color=#8CEB74>${}/s</color>", row.Name, ToReadableString(row.Money));
}

}  // namespace

void NextStep::OnUpdate() {
    const std::string_view advice = Advice(*Controller().playerController, Profile());
    if (advice == line->text()) return;
    line->SetText(advice);
    prize->SetText(Prize(*Controller().playerController));
    CompleteTweens(transform());
    PunchScale(transform(), Vec3(0.2f), 0.4f);
}

}  // namespace Fendly
