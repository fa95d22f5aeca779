/*
 * Shows and hides panels and checks what their screens hear and which background each one gets. A
 * screen records its animation callbacks as brackets, so a complete show reads "(in)" and a
 * complete hide "[out]". Backgrounds are shared out by the manager above the panels: a panel holds
 * one while it is visible and gives it back afterwards.
 */
#include "core/ui/ui_background.h"
#include "core/ui/ui_panel.h"
#include "tests/core/core_test.h"

namespace Core {
namespace {

struct Interface : UIManagerSingleton<Interface> {};

struct Shop : BaseUI {
    void OnInAnimationStart() override { heard += "("; }
    void OnInAnimationFinish() override { heard += "in)"; }
    void OnOutAnimationStart() override { heard += "["; }
    void OnOutAnimationFinish() override { heard += "out]"; }
    Ref<UIBackground> background() const { return UiElement().background(); }
    std::string heard;
};

struct Panels : CoreTest {
    // The flag is set inside Build(), while the panel is being put together, and the frames run
    // afterwards let the panel act on it. A shop that starts hidden has therefore already heard
    // "[out]" when this returns.
    Shop& AddShop(int order, bool UIPanel::* flag = &UIPanel::startHidden) {
        Object& root = interface.object().AddChild("Shop");
        Build([&] { AddPanel<Shop>(root, order).UiElement().*flag = true; });
        RunFrames();
        return root.Get<Shop>();
    }

    Interface& interface = NewObject().Add<Interface>();
};

TEST_F(Panels, AScreenHearsItsPanelOnceForEachRealChange) {
    Shop& shop = AddShop(10);
    EXPECT_EQ(std::exchange(shop.heard, {}), "[out]");
    for (const auto change : {&Shop::Show, &Shop::Show, &Shop::Hide, &Shop::Hide}) {
        (shop.*change)();
        // Visibility changes with the call itself, before the animation has had any time to run.
        EXPECT_EQ(shop.IsVisible(), change == &Shop::Show);
        RunSeconds(0.5f);
    }
    EXPECT_EQ(shop.heard, "(in)[out]");
}

TEST_F(Panels, EachVisiblePanelBorrowsItsOwnBackgroundJustBelowItself) {
    Shop &tinted = AddShop(10), &second = AddShop(20), &third = AddShop(30);
    tinted.UiElement().newColorBackground = true;
    tinted.Show();
    second.Show();
    const auto lent = tinted.background();
    EXPECT_EQ(lent->canvas->sortingOrder(), 9);
    EXPECT_EQ(lent->bgImg->color(), Colors::Black);
    EXPECT_EQ(second.background()->canvas->sortingOrder(), 19);

    tinted.Hide();
    third.Show();
    RunSeconds(0.5f);
    // The background that tinted gave back is reused, and the end of tinted's hide animation must
    // not switch it off under its new holder. Its black tint is gone as well.
    EXPECT_EQ(third.background(), lent);
    EXPECT_TRUE(lent->canvas->enabled());
    EXPECT_EQ(lent->bgImg->color(), second.background()->bgImg->color());

    tinted.Show();
    // Three panels are visible now, so a third background had to be made.
    EXPECT_EQ(Scenes::FindAll<UIBackground>().size(), 3u);
    third.object().DestroyNow();
    EXPECT_FALSE(lent->canvas->enabled());
}

TEST_F(Panels, OneThatAnimatesAtStartShowsItself) {
    Shop& shop = AddShop(10, &UIPanel::animateAtStart);
    RunSeconds(0.5f);
    EXPECT_EQ(shop.heard, "[out](in)");
    EXPECT_TRUE(shop.background());
}

TEST_F(Panels, WithoutAManagerAPanelShowsBare) {
    // The fixture's manager exists here too, but this root does not lie below it as the shops of
    // AddShop() do.
    Object& root = NewObject();
    Build([&] { AddPanel<Shop>(root, 10); });
    RunFrames();
    EXPECT_TRUE(root.Get<Shop>().IsVisible());
    EXPECT_TRUE(log.Has("Cannot find UiManager"));
}

}  // namespace
}  // namespace Core
