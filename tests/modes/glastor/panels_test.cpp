/*
 * Checks when the rating prompt is due, that the ad break stays hidden, and which items count as
 * the player's own. The ownership test edits the hub's item tables in place, asks OwnsItem, and
 * then reads the unlock back through a newly built profile. The rating rule is a plain function of
 * the total and needs no open mode.
 */
#include "hub/game_manager.h"
#include "hub/profile/player_profile.h"
#include "modes/glastor/hud/item_bar.h"
#include "modes/glastor/hud/small_panels.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/mode.h"
#include "tests/modes/mode_test.h"

namespace Glastor {
namespace {

class PanelsTest : public Common::ModeTest {};

TEST_F(PanelsTest, TheRatingPromptComesAtTwoAndAtEveryThirdCheckpoint) {
    std::vector<int> shown;
    // 0 is a multiple of three but no milestone, and 2 is the one milestone that is not.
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

// A coil or slap of none of the three buy kinds is the player's from the start, and stays so in the saved profile.
TEST_F(PanelsTest, AnItemHeldFromTheStartIsOwnedAndItsUnlockSaved) {
    Open(RuskelMode());
    auto& coils = Hub().rawCoilData.rawCoilDatas;
    auto& slaps = Hub().rawSlapData.rawSlapDatas;
    ASSERT_FALSE(coils.empty());
    ASSERT_FALSE(slaps.empty());
    // The row must still be locked, or the later checks would pass without the change of its buy
    // kind.
    const auto held =
        std::ranges::find_if(coils, [](const auto& row) { return !EquipProfile().GetCoilUnlock(row.CoilType); });
    ASSERT_NE(held, coils.end());
    // The neighbouring row, wrapping round to the first when the held one is last.
    const auto bought = std::next(held) == coils.end() ? coils.begin() : std::next(held);
    held->BuyType = BuyType::Granted;
    bought->BuyType = BuyType::Video;
    // The neighbour may be unlocked already, so the test compares with its earlier state instead
    // of expecting false.
    const bool boughtOwned = EquipProfile().GetCoilUnlock(bought->CoilType);

    EXPECT_TRUE(OwnsItem(SharedItem{held->CoilType}));
    EXPECT_EQ(OwnsItem(SharedItem{bought->CoilType}), boughtOwned) << "a video item is not given away";
    EXPECT_TRUE(CommonPlayerProfile{}.CommonEquipProfile.GetCoilUnlock(held->CoilType)) << "the unlock is saved";

    const auto slap =
        std::ranges::find_if(slaps, [](const auto& row) { return !EquipProfile().IsSlapUnlocked(row.SlapType); });
    ASSERT_NE(slap, slaps.end());
    slap->BuyType = BuyType::Granted;
    EXPECT_TRUE(OwnsItem(SharedItem{slap->SlapType}));
    EXPECT_TRUE(CommonPlayerProfile{}.CommonEquipProfile.IsSlapUnlocked(slap->SlapType));
}

}  // namespace
}  // namespace Glastor
