/*
 * Builds two windows that show a prize: the win panel, with its before and after climb counts, and
 * the pop-up for a purchase. Both get their frame from AddPrizeWindow, whose button plays the
 * click sound and then calls the panel's own OnClick. It returns the prize picture, so a caller
 * can keep it or climb from it to the window's body. The win panel is dressed by a template's
 * function, while the purchase panel is added straight to a given parent.
 */
#include "engine/ui/key_binding.h"
#include "engine/ui/ui.h"
#include "hub/content/parts.h"
#include "modes/kelvora/content/content.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/hud/purchase_panel.h"
#include "modes/kelvora/hud/win_panel.h"

namespace Kelvora {

namespace {

/// A window with a prize on a sunburst, and one button under it. `dismisses` says that the button only closes the
/// window, so that Escape may press it too.
template <class Panel>
Image& AddPrizeWindow(Panel& panel, std::string_view title, Vec2 size, Color color, std::string_view button,
                      bool dismisses) {
    const auto window = Theme::AddWindow(panel.object(), title, size, color);
    // The window's own close button is switched off, so that leaving goes through the panel's
    // OnClick below.
    window.close->object().SetActive(false);
    Theme::AddRays(*window.body, Place::Top({0, -20}, {380, 380}));
    Button& go = *Theme::AddButton(*window.body, "Continue", Place::Bottom({0, 0}, {460, 124}), button).button;
    go.onClick.Add(&panel, [&panel] {
        PlaySound(kv_Soutype::buttonClick);
        panel.OnClick();
    });
    if (dismisses) BindKey(go.object(), Key::Escape);
    return Theme::AddPicture(*window.body, "Prize", Place::Top({0, 40}, {260, 260}), Icon("trophy"));
}

WinPanel& DressWinPanel(Object& root) {
    auto& panel = AddPanel<WinPanel>(root, Layout::Order::Win);
    panel.UiElement().inAnimation = Transition::PopIn();
    panel.UiElement().outAnimation = Transition::PopOut();
    StartHidden(panel);

    // The picture sits directly on the window's body, so its parent is where the counts belong.
    // Putting a holder between the two would move them.
    Object& body =
        *AddPrizeWindow(panel, "You reached the top!", {940, 860}, Hue::Orange, "Climb again", false).object().parent();
    std::tie(panel.tOld, panel.tNew) = AddClimbCounts(body);

    panel.winEffect = AddWidget<PanelParticles>(root, "Stars", Place::Center({0, 150}, {10, 10}), Icon("star"));
    panel.winEffect->object().SetSiblingIndex(0);  // they fly out from behind the window
    panel.winEffect->count = 60;
    panel.winEffect->spread = 1000;
    panel.winEffect->flightTime = 1.6f;
    return panel;
}

}  // namespace

// Both labels start empty for the panel to fill. They share one type, so callers must tie them in
// this order, old count first.
std::pair<Ref<Text>, Ref<Text>> AddClimbCounts(Object& body) {
    Theme::AddParagraph(body, "Caption", Place::Bottom({0, 280}, {600, 60}), "Towers climbed", 46);
    Text& before = Theme::AddLabel(body, "Old", Place::Bottom({-190, 150}, {240, 130}), "", 96, Hue::Gray);
    Theme::AddPicture(body, "Arrow", Place::Bottom({0, 165}, {100, 100}), Icon("right"));
    Text& after = Theme::AddLabel(body, "New", Place::Bottom({190, 150}, {240, 130}), "", 120, Hue::Yellow);
    return {before, after};
}

Template<WinPanel> WinPanelTemplate() {
    return {"WinPanel", DressWinPanel};
}

PurchasePanel& AddPurchasePanel(Object& parent) {
    auto& panel = AddPopUp<PurchasePanel>(parent, "PurchasePanel", Layout::Order::Purchase);
    panel.icon = AddPrizeWindow(panel, "You got it!", {760, 660}, Hue::Purple, "OK", true);
    return panel;
}

}  // namespace Kelvora
