#include "modes/glastor/hud/widgets.h"

#include "art/ui/sprites.h"
#include "engine/ui/image.h"
#include "hub/game_manager.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/preview.h"
#include "modes/glastor/hud/small_panels.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/mode.h"
#include "modes/glastor/offers/cash_shop.h"
#include "modes/glastor/offers/skin_shop.h"
#include "modes/glastor/weapons/hook.h"
#include "tests/hub/refusal.h"
#include "tests/modes/mode_test.h"

namespace Glastor {
namespace {

class WidgetsTest : public Common::ModeTest {};

TEST_F(WidgetsTest, OnlyABriskSidewaysDragTurnsThePreview) {
    ClickMouseDirection drag;
    std::vector<Vec3> turns;
    drag.OnRotate = [&turns](Vec3 euler) { turns.push_back(euler); };
    drag.startPos = {100, 50};
    for (const Vec2& pointer : {Vec2{115, 50}, Vec2{124, 90}, Vec2{114, 0}, Vec2{104, 50}, Vec2{104, 50}})
        drag.Step(pointer);
    // The start follows the finger each frame, so each step is measured from the last one.
    const std::vector<Vec3> want{{0, 15, 0}, {0, 0, 0}, {0, -10, 0}, {0, -10, 0}, {0, 0, 0}};
    EXPECT_EQ(turns, want);
    EXPECT_EQ(drag.Euler, Vec3{});
    EXPECT_EQ(drag.startPos, (Vec2{104, 50}));
}

TEST_F(WidgetsTest, TheOffPictureShowsExactlyWhileTheSwitchIsOff) {
    Object& root = NewObject("Switch");
    auto& button = root.Add<OnOffButton>();
    button.off = root.AddChild("Off");
    button.SetOnOff(true);
    EXPECT_FALSE(button.off->activeSelf());
    button.SetOnOff(false);
    EXPECT_TRUE(button.off->activeSelf());
}

// The drag reader of the skin shop's preview turns the worn skin a view at a time, and a new skin shows from the front.
TEST_F(WidgetsTest, TheSkinShopsPreviewTurnsWithABriskDragAndShowsTheWornSkin) {
    Open(RuskelMode());
    Glas_ShopSkinPanel& shop = *Ui().shopSkinPanel;
    ASSERT_TRUE(shop.preview);
    TurningPreview& preview = *shop.preview;
    auto& drag = preview.object().Get<ClickMouseDirection>();
    EXPECT_EQ(preview.model(), EnumName(SkinProfile().GetChoosedSkin()));
    const auto shown = [&preview] {
        std::vector<int> active;
        for (int view = 0; view < std::ssize(preview.views); ++view) {
            if (preview.views[view]->object().activeSelf()) active.push_back(view);
        }
        return active;
    };
    EXPECT_EQ(shown(), std::vector<int>{0});

    drag.startPos = {100, 300};
    for (int step = 0; step < 4; ++step) drag.Step({drag.startPos.x + 30, 300});  // 120 pixels: two views
    EXPECT_EQ(preview.view(), TurningPreview::Views - 2);
    drag.Step({drag.startPos.x + 9, 300});  // too slow to turn
    EXPECT_EQ(shown(), std::vector<int>{TurningPreview::Views - 2});
    for (int step = 0; step < 8; ++step) drag.Step({drag.startPos.x - 30, 300});  // four views back the other way
    EXPECT_EQ(shown(), std::vector<int>{2});

    const CharacterType other =
        SkinProfile().GetChoosedSkin() == CharacterType::Default ? CharacterType::GirlDefault : CharacterType::Default;
    SkinProfile().SetChoosedSkin(other);
    shop.RefreshUI();
    EXPECT_EQ(preview.model(), EnumName(other));
    EXPECT_EQ(shown(), std::vector<int>{0}) << "a new skin is seen from the front";
}

// Its first opening would build every card in one frame; so the shop is made once play is under way, hidden, and
// its cards are added a few a frame. An opening before it is whole adds the rest at once.
TEST_F(WidgetsTest, TheSkinShopIsMadeAheadOfItsFirstOpeningAFewCardsAFrame) {
    Open(RuskelMode());
    const auto cards =
        std::ranges::count_if(Hub().rawCharacterTypeData.rawCharacterTypes, &RawCharacterType::ShowInShop);
    ASSERT_GT(cards, 8);
    RunSeconds(2);
    const auto made = [] { return Scenes::Find<Glas_ShopSkinPanel>(Inactive::Include); };
    EXPECT_FALSE(made()) << "not before play";
    Ui().InGamePanel->Open();
    ASSERT_TRUE(RunUntil([&made] { return static_cast<bool>(made()); }, 3));
    Glas_ShopSkinPanel& shop = *made();
    EXPECT_FALSE(shop.IsVisible());
    std::vector<std::size_t> added{shop.skinItems.size()};
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames();
        added.push_back(shop.skinItems.size());
    }
    EXPECT_EQ(added[0], 0u) << "the window alone in the first frame";
    EXPECT_EQ(added[2] - added[1], 4u) << "a few a frame";
    EXPECT_FALSE(shop.IsVisible());

    Ui().InGamePanel->OpenShop();
    EXPECT_EQ(Ui().shopSkinPanel.IfMade().Get(), &shop) << "the shop made ahead";
    EXPECT_EQ(std::ssize(shop.skinItems), cards) << "whole as it opens";
    EXPECT_TRUE(shop.laterCards.empty());
    RunSeconds(0.5f);
    EXPECT_TRUE(shop.IsVisible());
    for (const auto& card : shop.skinItems) EXPECT_EQ(card->CharacterImage->sprite(), card->item().icon());
}

// A refusal of a skin's video stands above the windows; the shop stands low enough to keep its top in sight.
TEST_F(WidgetsTest, TheSkinShopKeepsItsTopClearOfARefusal) {
    Open(RuskelMode());
    Ui().InGamePanel->OpenShop();
    RunSeconds(0.5f);
    const Ref<Object> window = Ui().shopSkinPanel.IfMade()->object().FindChild("Window");
    EXPECT_EQ(Common::HiddenByARefusalOnEveryScreen(*window, [this] { RunFrames(2); }), std::vector<std::string>{});
}

TEST_F(WidgetsTest, TheLoadingPanelFillsItsBarAsItIsTold) {
    Open(RuskelMode());
    const auto panel = Ui().LoadingPanel;
    ASSERT_TRUE(panel && panel->Fill);
    EXPECT_FALSE(panel->IsVisible());
    panel->Open();
    RunSeconds(0.5f);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->Fill->fill(), 0);
    panel->UpdateProgress(0.5f, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(panel->Fill->fill(), 0.25f, 0.03f) << "linearly";
    panel->UpdateProgress(1, 0.5f);  // a new target replaces the old one
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(panel->Fill->fill(), 1);
    panel->Close();
    RunSeconds(0.5f);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(WidgetsTest, EachWeaponCardDrawsItsBackgroundFromTheCollection) {
    Open(RuskelMode());
    const Sprite rays = Art::SurfaceSprite(Art::Surface::Rays);
    Game().spriteCollection.BackGroundCashShop = {rays};
    Glas_CashPanel& shop = *Ui().cashPanel;
    shop.Open();
    ASSERT_FALSE(shop.allItems.empty());
    for (const auto& card : shop.allItems) {
        ASSERT_TRUE(card->background);
        EXPECT_EQ(card->background->sprite(), rays);
    }
}

// The thrown rope starts at the gun and ends where it has reached, coiled near the gun and waving beyond, and lies
// straight once it has arrived.
TEST_F(WidgetsTest, TheRopeCoilsAndWavesOnTheWayAndLiesStraightOnArrival) {
    const Glas_Rop rope;
    const Vec3 from{0, 1, 0}, to{0, 1, 40};
    std::vector<Vec3> points;

    rope.Shape(points, from, to, 0.5f);
    ASSERT_EQ(points.size(), 200u);
    EXPECT_NEAR(Distance(points.front(), from), 0, 1e-4f);
    EXPECT_NEAR(Distance(points.back(), {0, 1, 20}), 0, 1e-4f);
    float coil = 0, wave = 0;
    bool coilRises = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float t = static_cast<float>(i) / 199;
        const Vec3 base = from + Vec3{0, 0, 20 * t};
        const float off = Distance(points[i], base);
        (t < Glas_Rop::SpiralShare ? coil : wave) = std::max(t < Glas_Rop::SpiralShare ? coil : wave, off);
        if (t < Glas_Rop::SpiralShare && points[i].y > from.y + 0.01f) coilRises = true;
    }
    EXPECT_LE(coil, rope.spiralRadius * 0.5f + 1e-4f);  // half faded at half way
    EXPECT_GT(coil, 0.02f);
    EXPECT_TRUE(coilRises) << "the coil turns about the rope, not only to the side";
    EXPECT_NEAR(wave, Glas_Rop::WaveHeight * 0.5f, 0.01f);

    rope.Shape(points, from, to, 1);
    for (const Vec3& point : points) {
        EXPECT_NEAR(point.x, 0, 1e-4f);
        EXPECT_NEAR(point.y, 1, 1e-4f);
    }
    EXPECT_NEAR(Distance(points.back(), to), 0, 1e-3f);

    rope.Shape(points, from, from, 0.5f);  // a throw of no length is a rope of no length
    EXPECT_EQ(points.size(), 200u);
    for (const Vec3& point : points) EXPECT_EQ(point, from);
    Vec3 straightUp{0, 30, 0};
    rope.Shape(points, from, straightUp, 0.5f);  // the side is found even along the vertical
    for (const Vec3& point : points) EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.z));
}

}  // namespace
}  // namespace Glastor
