/*
 * Checks that the speed upgrade and the collection book stop exactly at the ends of their tables,
 * working through the panels of the opened mode.
 */
#include "engine/ui/text.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/mode.h"
#include "modes/fendly/progress/collection_panel.h"
#include "modes/fendly/progress/upgrade_speed.h"
#include "tests/modes/player_test.h"

namespace Fendly {
namespace {

class FendlyPanelTest : public Shared::PlayerTest {
protected:
    FendlyPanelTest() { Enter(Mode()); }
};

TEST_F(FendlyPanelTest, AVideoThatEndsLateCannotPassTheTopLevel) {
    Ui().upgradeSpeedPanel->ChangeGlobalUpgradeStep(60);
    fyUpgradeSpeedItem& row = *Ui().upgradeSpeedPanel->upgradeItems.front();

    // From level 1 this leads to 61, so the row can offer just 39 more. The second call would give
    // 121 and must stop at 100.
    row.PerformLevelUp(60);
    EXPECT_EQ(row.levelPlus->text(), "+39 速度");
    row.PerformLevelUp(60);
    EXPECT_EQ(Store::GetInt("s_l"), 100);
}

TEST_F(FendlyPanelTest, AFullBookCountsEveryRow) {
    Hud().OpenCollection();
    Ui().collectionPanel->UnlockAllZibbits();
    EXPECT_EQ(Ui().collectionPanel->collectionTxt->text(), "[420/420]");
}

}  // namespace
}  // namespace Fendly
