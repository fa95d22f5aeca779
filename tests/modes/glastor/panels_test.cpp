#include "modes/glastor/hud/small_panels.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/mode.h"
#include "tests/modes/mode_test.h"

namespace Glastor {
namespace {

class PanelsTest : public Common::ModeTest {};

TEST_F(PanelsTest, TheRatingPromptComesAtTwoAndAtEveryThirdCheckpoint) {
    std::vector<int> shown;
    for (const int total : {0, 1, 2, 3, 4, 5, 6, 9, 10, 12}) {
        if (RatingPanel::IsMilestone(total)) shown.push_back(total);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 6, 9, 12}));
}

TEST_F(PanelsTest, TheAdBreakNeverShowsToTheAdFreePlayer) {
    Open(RuskelMode());
    const auto ui = UIManager::Instance();
    ASSERT_TRUE(ui && ui->InterPanel);
    RunSeconds(130);  // two of its intervals
    EXPECT_FALSE(ui->InterPanel->IsVisible());
}

}  // namespace
}  // namespace Glastor
