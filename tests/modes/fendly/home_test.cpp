/*
 * Follows a zibbit's income through the running mode: it gathers in the slot, is mirrored in the
 * profile and the save, and moves to the purse when the player stands on the slot. The tests
 * advance game time and then compare the slot, the profile and the Store, which have to agree.
 */
#include "engine/ui/world_text.h"
#include "hub/kit/number_format.h"
#include "hub/save/saved.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/mode.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/world/house.h"
#include "modes/fendly/world/map_manager.h"
#include "tests/modes/player_test.h"

namespace Fendly {
namespace {

class FendlyHomeTest : public Shared::PlayerTest {
protected:
    // The rebirth has to be in the Store before the mode is entered, because the profile takes it
    // from there.
    Slot& EnterWithAZibbitAtHome(int rebirth) {
        Store::SetInt("r", rebirth);
        Enter(Mode());
        Slot& slot = *Controller().mapManager->GetPlayerHouse()->allSLot[0];
        slot.SpawnZibbit(15);
        return slot;
    }
};

TEST_F(FendlyHomeTest, ASlotPaysTheZibbitsIncomeTimesTheRebirthFactorAndKeepsItInTheSave) {
    Slot& slot = EnterWithAZibbitAtHome(3);
    const double perSecond = slot.curBr->data->Money * Profile().IncomeFactor();
    ASSERT_EQ(Profile().IncomeFactor(), 3);
    // Income arrives in whole seconds. The extra 0.05 s keeps the second payment clear of a
    // rounding error, and the third is still far off.
    RunSeconds(2.05f);
    EXPECT_EQ(slot.income.Money(), 2 * perSecond);
    EXPECT_EQ(Profile().GetSlotMoney(0), 2 * perSecond);
    EXPECT_EQ(slot.txtMoney->PlainText(), "收集\n$" + ToReadableString(2 * perSecond));
    Profile().Save();
    // The amounts are joined by bars with slot 0 first. Matching the bar as well stops 600 from
    // passing for 60.
    EXPECT_TRUE(Store::GetText("s_m").starts_with(Saved::AmountText(2 * perSecond) + "|"));
}

TEST_F(FendlyHomeTest, CollectingPaysOnceAndTheSameSaveEmptiesTheSlot) {
    Slot& slot = EnterWithAZibbitAtHome(1);
    const double cashBefore = Profile().purse.Cash();
    RunSeconds(3.05f);
    // Read before the teleport, since collecting sets it back to 0.
    const double waiting = slot.income.Money();
    ASSERT_GT(waiting, 0);
    Controller().playerController->Teleport(slot.transform().position());
    RunFrames(3);
    EXPECT_EQ(Profile().purse.Cash(), cashBefore + waiting);
    // No Save is called here: collecting must store the new cash and the emptied slot itself. With
    // one written and not the other, a restart would pay twice or lose the money.
    EXPECT_EQ(Saved::Amount("c"), cashBefore + waiting);
    EXPECT_TRUE(Store::GetText("s_m").starts_with("0|"));
}

}  // namespace
}  // namespace Fendly
