/*
 * Picks two lines of advice and an arrow target each frame from the player's state, and writes the
 * text only when it changes. Advise() tries the states in a fixed order: riding, caught,
 * empty-handed, escaping, carrying. The two longer cases have their own methods, AdviseCaught for
 * the guard's hold and AdviseBeginner for a new player with empty hands. Nothing is stored between
 * frames except the text on screen.
 */
#include "modes/fendly/hud/next_step.h"

#include "hub/kit/number_format.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/rivals/guard.h"
#include "modes/fendly/world/map_manager.h"

namespace Fendly {
namespace {

bool IsBeginner() {
    return Profile().speedLevel == 1 && Profile().Rebirth == 1;
}

// Dereferenced without a check, so the player's house must exist before the first update.
House& Home() {
    return *Controller().mapManager->GetPlayerHouse();
}

// Null when no house has a guard that holds the player.
const RawNpc* Captor() {
    for (const auto& house : Controller().houseNpcManager->allHouseNpcs) {
        if (house->curNpc->isHoldingPlayer) return Tables().GuardRow(house->idHouse);
    }
    return nullptr;
}

}  // namespace

void NextStep::OnUpdate() {
    const Advice advice = Advise();
    arrows->player = Controller().playerController->transform();
    // The arrows are set before the early return below, so they still follow the HUD's visibility
    // while the text stays the same.
    arrows->target = Hud().IsVisible() ? advice.place : nullptr;
    // The line alone decides whether anything is new. Without this test the punch would restart
    // every frame.
    if (advice.line == line->text()) return;
    headline->SetText(advice.headline);
    line->SetText(advice.line);
    CompleteTweens(transform());
    PunchScale(transform(), Vec3(0.2f), 0.4f);
}

NextStep::Advice NextStep::Advise() const {
    const fyPlayerController& player = *Controller().playerController;
    if (player.playerAction->IsBoxMoving()) {
        return {.line = IsBeginner() ? "Get caught to win a zibbit!" : "Keep tapping to ride farther!"};
    }
    // Has to come before the empty-handed case: BeginRide takes away any zibbit, so a caught
    // player holds none.
    if (player.IsCaughtByNpc()) return AdviseCaught();
    if (!player.curZibbit) return IsBeginner() ? AdviseBeginner() : Advice{};
    if (player.isTransformed) {
        const RawFyZibbit& prize = *player.curZibbit->data;
        return {.headline = fmt::format("{}  <color=#8CEB74>${}/s</color>", prize.Name, ToReadableString(prize.Money)),
                .line = "Sneak out and RUN HOME!"};
    }
    if (!Home().GetEmptySlot()) return {.line = "Sell one at home to make room!"};
    return {.line = "Carry it into your house!", .place = IsBeginner() ? Home().pointArrow : nullptr};
}

NextStep::Advice NextStep::AdviseCaught() {
    const RawNpc* guard = Captor();
    if (!guard) return {};
    Advice advice{.headline = fmt::format("Caught by {}!", guard->Name), .line = "What will you win?"};
    // Say SpeedPlus is 20 and the last row of the speed table gives 100. A guard of 15 asks for
    // more tapping and one of 60 names the speed to reach. One of 150 is beyond the table, so the
    // default line stays, as it does for a beginner.
    if (guard->EnenmySpeed <= Profile().SpeedPlus) {
        advice.line = "Keep tapping to get past next time!";
    } else if (!IsBeginner() && guard->EnenmySpeed <= Tables().rawFySpeedPlayers.back().SpeedPlus) {
        advice.line = fmt::format("Reach speed {} to get past!", guard->EnenmySpeed);
    }
    return advice;
}

NextStep::Advice NextStep::AdviseBeginner() const {
    // IsBeginner() holds here, so the speed level is 1 and row 2 is the next one to buy.
    const double missing = Tables().SpeedRow(2)->Price - Profile().purse.Cash();
    if (missing <= 0) return {.line = "Buy speed on the green pad!", .place = upgradePad};

    Ref<Slot> richest;
    double waiting = 0;
    for (const auto& slot : Home().allSLot) {
        if (slot->curBr && (!richest || slot->income.Money() > richest->income.Money())) richest = slot;
        waiting += slot->income.Money();
    }
    if (!richest) return {.line = "Step on the yellow pad to ride!", .place = boxPad};
    // With 60 missing, slots that hold 25 and 40 make 65 and send the player to collect; 10 and 20
    // send them to ride again. The very first income is always worth collecting, however small.
    // The arrows lead to the fullest slot, though the sum covers all of them.
    if (Profile().purse.TotalEarned() == 0 || waiting >= missing) {
        return {.line = "Collect cash on the green plate!", .place = richest->pointEffec};
    }
    return {.line = "Ride again for more zibbits!", .place = boxPad};
}

}  // namespace Fendly
