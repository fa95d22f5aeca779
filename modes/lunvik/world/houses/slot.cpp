/*
 * Runs a slot's income as one coroutine that adds gold to `money` each second. SetInfo seats the
 * zibbit and shows or hides the label, and StartLoop sets the income going.
 */
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/road/zibbit_monster.h"

namespace Lunvik {

// A slot earns for as long as a zibbit sits in it.

void Slot::SetInfo(Ref<ZibbitMonster> zibbit) {
    _zibbitMonster = zibbit;
    if (zibbit) zibbit->slot = this;
    if (!moneyTxt) return;
    moneyTxt->object().SetActive(true);
    if (!_house || _house->houseID != GameManager02::Instance()->gameConfig.playerHouseId)
        moneyTxt->object().SetActive(false);
}

void Slot::StartLoop() {
    if (loop.IsRunning()) return Log::Warning("Loop is already running.");
    money = 0;
    loop = Run(RunLoop());
}

Task Slot::RunLoop() {
    // Read once, before the first wait: a zibbit swapped in later earns at the old rate until
    // Cancel and a new StartLoop.
    const int rate = _zibbitMonster ? _zibbitMonster->GetMoneyPerSecond() : 0;
    const PlayerProfiles& profile = GameManager02::Instance()->PlayerProfile();
    for (;;) {
        co_await Seconds(1);
        if (_isPaused) continue;
        // The fraction is dropped every second: a factor of 1.5 on a rate of 3 adds 4, not 4.5.
        money += static_cast<int>(profile.GetRateGold() * static_cast<float>(rate));
        if (moneyTxt)
            moneyTxt->SetText(
                fmt::format("Collect\n <color=green>${}</color>", BigNumberExtension::ToReadableString(money, 1)));
    }
}

void Slot::Pause() {
    _isPaused = true;
    Log::Info("Paused");
}

void Slot::Resume() {
    _isPaused = false;
    Log::Info("Resumed");
}

void Slot::Cancel() {
    // Cleared before the check, so uncollected gold goes even when no loop runs.
    money = 0;
    if (!loop.IsRunning()) return;
    loop.Stop();
    Log::Info("Loop cancelled");
}

}  // namespace Lunvik
