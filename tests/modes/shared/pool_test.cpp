/*
 * Checks the pool that hands out copies of templates, and some pieces of the HUD. A pool asks its
 * recipe for a template by key, gives copies with Take and gets them back through ReturnToPool or,
 * for a timed effect, when its time is up. The HUD tests start a piece, run the engine for a while
 * and read what shows, so their figures depend on how long each piece lasts.
 */
#include "core/ui/ui_panel.h"
#include "modes/shared/effects/pooled_effect.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/flying_coins.h"
#include "modes/shared/hud/notice.h"
#include "modes/shared/pool/template_pool.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

using TemplatePoolTest = EngineTest;
using HudPiecesTest = EngineTest;

// The key doubles as the effect's length in seconds. At 0 it does not leave by itself, and below 0
// the recipe gives an empty template, for which Take returns null.
TemplatePool<int, PooledEffect> SmokePool() {
    return TemplatePool<int, PooledEffect>([](int seconds) {
        return seconds < 0 ? Template<PooledEffect>{} : EffectTemplate({"smoke", static_cast<float>(seconds)});
    });
}

TEST_F(TemplatePoolTest, ACopyComesBackDetachedAndIsReusedAtAPlaceInTheWorld) {
    auto pool = SmokePool();
    Object& holder = NewObject("Holder", {10, 0, 0});
    // The place is in the world even under a parent: the holder stands at x = 10, yet the copy is
    // to be at x = 1.
    const auto first = pool.Take(0, {1, 2, 3}, {}, holder);
    EXPECT_TRUE(IsNear(first->transform().position(), {1, 2, 3}));

    // Returned twice, a copy must still be free only once. Otherwise the two calls of Take with
    // key 0 below would both give first.
    ReturnToPool(first->object());
    ReturnToPool(first->object());
    EXPECT_EQ(holder.childCount(), 0);

    EXPECT_EQ(pool.Take(0, {4, 0, 0}), first);
    EXPECT_TRUE(IsNear(first->transform().position(), {4, 0, 0}));
    EXPECT_NE(pool.Take(0, {}), first);
    EXPECT_FALSE(pool.Take(-1, {}));
}

TEST_F(TemplatePoolTest, IsGivenItsRecipeByAssignmentAndForgetsTheOldOne) {
    TemplatePool<int, PooledEffect> pool;
    EXPECT_FALSE(pool.Has(0));
    pool = [](int) { return EffectTemplate({"smoke", 1}); };
    EXPECT_EQ(pool.TemplateOf(0).name(), "smoke");
    pool = [](int seconds) { return seconds > 0 ? EffectTemplate({"dust", 1}) : Template<PooledEffect>{}; };
    // Key 0 had a template under the old recipe; a pool that kept it would still say yes here.
    EXPECT_FALSE(pool.Has(0));
    EXPECT_EQ(pool.Take(2, {})->object().name(), "dust");
}

TEST_F(TemplatePoolTest, AnEffectLeavesOnceItsParticlesHaveHadTheirTime) {
    auto pool = SmokePool();
    const auto timed = pool.Take(1, {}), lasting = pool.Take(0, {});
    // A scale set on one copy must not reach its next use, so it is back at 1 after the return.
    timed->transform().SetLocalScale(5);
    RunSeconds(1.4f);
    EXPECT_TRUE(timed->object().IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(timed->object().IsActive());
    EXPECT_TRUE(IsNear(timed->transform().localScale(), Vec3(1)));
    EXPECT_TRUE(lasting->object().IsActive());
}

TEST_F(HudPiecesTest, OverlappingFlightsOfCoinsEachReportOnce) {
    Object& canvas = NewObject().Add<Canvas>().object();
    auto& coins = canvas.Add<FlyingCoins>();
    coins.particleImageDollaAttaction = AddCoinFlight(canvas, {});
    std::vector<int> reports;
    for (const int flight : {1, 2, 3}) {
        // The callback runs after its turn of the loop is over, so flight is captured by value.
        coins.PlayDollaAttraction({&owner, [&, flight] { reports.push_back(flight); }});
        RunSeconds(0.6f);
    }
    RunSeconds(3);
    EXPECT_EQ(reports, (std::vector{1, 2, 3}));
}

// The banner turns red as it grows in and fades back to the colour it had, which a banner of another colour keeps.
TEST_F(HudPiecesTest, ASpawnBannerFadesBackToTheColourItHad) {
    Text& banner = AddSpawnBanner(NewObject().Add<Canvas>().object(), "Banner", Place::Center({800, 100}));
    EXPECT_FALSE(banner.object().activeSelf());
    EXPECT_EQ(banner.color(), Colors::Red);  // as it is made
    const Color blue{0, 0, 1, 1};
    // Blue differs from the red that it is made with, so a fade to a fixed colour would show.
    banner.SetColor(blue);
    AnnounceSpawn(banner, "Grumble");
    EXPECT_EQ(banner.text(), "Grumble has spawned!");
    EXPECT_TRUE(banner.object().activeSelf());
    EXPECT_EQ(banner.color(), blue.WithAlpha(0));
    RunSeconds(1);
    EXPECT_EQ(banner.color(), Colors::Red);
    RunSeconds(2);  // halfway through the fade
    // Halfway from opaque red to clear blue, both would be near 0.5.
    EXPECT_GT(banner.color().b, 0.3f);
    EXPECT_LT(banner.color().a, 0.7f);
    RunSeconds(1);
    EXPECT_FALSE(banner.object().activeSelf());
}

TEST_F(HudPiecesTest, ANoticeOnTheScreenIsNotStartedAgain) {
    auto& notice = AddNotice(NewObject().Add<Canvas>().object(), "Notice", "No!");
    notice.Show();
    RunSeconds(1.5f);
    // Started afresh here, it would be only 0.7 s old at the check and still showing; the first
    // show is 2.2 s old by then.
    notice.Show();
    RunSeconds(0.7f);
    EXPECT_FALSE(notice.object().IsActive());
    notice.Show();
    EXPECT_EQ(notice.group->alpha(), 1);
}

struct Interface : TessarGame::UI::UIManagerSingleton<Interface> {};
struct Window : BaseUI {};

// A notice of play would hide what a window shows; a refusal placed clear of the windows' tops answers one of them.
TEST_F(HudPiecesTest, ANoticeOfPlayKeepsOffAnOpenWindowAndARefusalShowsOverIt) {
    Object& root = NewObject().Add<Interface>().object().AddChild("Window");
    Build([&] { TessarGame::UI::AddPanel<Window>(root, 10).UiElement().startHidden = true; });
    RunFrames();
    auto& window = root.Get<Window>();
    Object& canvas = NewObject().Add<Canvas>().object();
    auto& swept = AddNotice(canvas, "Swept", "Swept back!");
    auto& poor = AddNotice(canvas, "Poor", "No cash!", AboveTheWindows);

    swept.Show();
    window.Show();
    RunFrames();
    EXPECT_FALSE(swept.IsShowing()) << "a window that opens takes it away";
    swept.Show();
    EXPECT_FALSE(swept.IsShowing()) << "it does not show over an open one";
    poor.Show();
    EXPECT_TRUE(poor.IsShowing());

    window.Hide();
    RunSeconds(0.5f);
    swept.Show();
    EXPECT_TRUE(swept.IsShowing()) << "once the window has gone";
}

TEST_F(HudPiecesTest, TheNewestNoticeTakesThePlaceOfAnyOtherAndOneCanBeTakenBack) {
    Object& canvas = NewObject().Add<Canvas>().object();
    auto& lost = AddNotice(canvas, "Lost", "Run!");
    auto& poor = AddNotice(NewObject().Add<Canvas>().object(), "Poor", "No cash!");
    lost.Show();
    RunSeconds(0.5f);
    poor.Show();
    EXPECT_FALSE(lost.IsShowing()) << "even from another canvas";
    EXPECT_TRUE(poor.IsShowing());

    poor.Hide();
    EXPECT_FALSE(poor.IsShowing());
    lost.Show();
    // This is 1.3 s after the first show but 0.8 s into the second, which is what the alpha must
    // go by.
    RunSeconds(0.8f);
    EXPECT_EQ(lost.group->alpha(), 1) << "the first show's timer ended with it";
    RunSeconds(1.5f);
    EXPECT_FALSE(lost.IsShowing());

    lost.Show();
    RunSeconds(1.5f);
    lost.Hide();
    lost.Show();
    EXPECT_EQ(lost.group->alpha(), 1) << "a notice taken back mid-fade is whole at its next show";
}

}  // namespace
}  // namespace Shared
