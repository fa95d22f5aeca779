/*
 * Builds the chest window and connects its buttons to the panel's claim methods. The panel keeps
 * references to the gold label and both claim buttons; the amount itself is written later, when
 * the panel is opened for a chest.
 */
#include "modes/shared/chest/chest_window.h"

#include "art/ui/theme.h"
#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"

namespace Ormund {

using namespace Art;
using namespace Common;

TreasureChestPanel& AddTreasureChestPanel(Object& parent, int order) {
    // The panel gets a child of its own here, while MakeTreasureChestPanel puts it on the object
    // it is given.
    return MakeTreasureChestPanel(AddRect(parent, "ChestPanel"), order);
}

TreasureChestPanel& MakeTreasureChestPanel(Object& root, int order) {
    auto& panel = Common::MakePopUp<TreasureChestPanel>(root, order);
    const auto window = Theme::AddWindow(panel.object(), "Treasure!", {1000, 640}, Hue::Orange, Icon("gift"));
    // The close button claims the single amount, so leaving the window still pays and still lets
    // the next chest come.
    window.close->onClick.Add(&panel, &TreasureChestPanel::ClickClaimX1);
    Object& body = *window.body;
    Theme::AddPicture(body, "Coins", Place::Top({0, 30}, {180, 180}), Icon("coin"));
    panel.textGold = Theme::AddLabel(body, "Gold", Place::Top({0, 220}, {600, 100}), "", 80, Hue::Yellow);
    const auto once = Theme::AddButton(body, "Claim", Place::Bottom({-230, 30}, {360, 120}), "Claim", Hue::Green);
    const auto twice = Theme::AddVideoButton(body, "ClaimX2", Place::Bottom({230, 30}, {360, 120}), "Claim x2");
    once.button->onClick.Add(&panel, &TreasureChestPanel::ClickClaimX1);
    twice.button->onClick.Add(&panel, &TreasureChestPanel::ClickClaimX2);
    // Enter presses the single claim, not the one that needs a video.
    Common::BindKey(once.button->object(), Key::Enter);
    panel.claimX1 = once.button->object();
    panel.claimX2 = twice.button->object();
    return panel;
}

}  // namespace Ormund
