/*
 * Turns frame time into payments on the waiting money; payments and collections are reported to
 * the rules, starting and stopping are not.
 */
#include "modes/shared/home/slot_income.h"

namespace Shared {

void SlotIncome::Start(double waiting) {
    money = waiting;
    timer = 0;
    earning = true;
}

void SlotIncome::Stop() {
    money = 0;
    timer = 0;
    earning = false;
}

void SlotIncome::Advance(float seconds) {
    if (!earning) return;
    timer += seconds;
    if (timer < 1) return;
    // Subtracting keeps the remainder: a timer at 1.3 leaves 0.3 towards the next payment.
    timer -= 1;
    if (paused) return;
    money = std::min(money + rules.Payment(), std::numeric_limits<double>::max());
    rules.ShowMoney(money);
    rules.KeepMoney(money);
}

double SlotIncome::Collect() {
    const double collected = std::exchange(money, 0);
    rules.KeepMoney(money);
    return collected;
}

}  // namespace Shared
