/*
 * Runs two countdown breaks side by side through simulated time, one armed and one not, to show
 * when a break opens, closes and pays its bonus. Both panels hang under one UI manager and start
 * hidden, so a visible panel can only have opened later.
 */
#include "core/ui/ui_panel.h"
#include "modes/shared/ad_break/countdown_break.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

using AdBreakTest = EngineTest;

struct BreakScreens : TessarGame::UI::UIManagerSingleton<BreakScreens> {};

struct TimedBreak : CountdownBreak {
    int paid = 0;

    std::vector<int> Bonuses() const override { return {5}; }
    void Pay(int bonus) override { paid += bonus; }
};

// Without the hub nobody is free of interstitials: only a mode that has no breaks keeps its panel shut.
TEST_F(AdBreakTest, ABreakComesAfterItsIntervalUnlessTheModeHasNone) {
    Object& root = NewObject().Add<BreakScreens>().object();
    Build([&] {
        for (const char* name : {"Breaks", "NoBreaks"}) {
            auto& panel = TessarGame::UI::AddPanel<TimedBreak>(root.AddChild(name), 10);
            // Set while the scene is being built, before the panel starts.
            panel.UiElement().startHidden = true;
            panel.armsBreaks = name == std::string_view("Breaks");
        }
    });
    auto& breaks = root.FindChild("Breaks")->Get<TimedBreak>();
    auto& none = root.FindChild("NoBreaks")->Get<TimedBreak>();
    RunSeconds(59.5f);
    // The armed panel is shut after 59.5 seconds and open after 60.5, so its interval ends in
    // between. Four seconds later it has closed by itself and paid its only bonus, 5.
    EXPECT_FALSE(breaks.IsVisible());
    RunSeconds(1);
    EXPECT_TRUE(breaks.IsVisible());
    EXPECT_FALSE(none.IsVisible());
    RunSeconds(4);
    EXPECT_FALSE(breaks.IsVisible());
    EXPECT_EQ(breaks.paid, 5);
    // Even an explicit cooldown, run for longer than the interval, must not open a panel that is
    // not armed.
    none.StartCooldown();
    RunSeconds(61);
    EXPECT_FALSE(none.IsVisible());
    EXPECT_EQ(none.paid, 0);
}

}  // namespace
}  // namespace Shared
