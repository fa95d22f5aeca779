/*
 * Builds the panels and boards that show progress: speed upgrades, rebirth, the collection and the
 * two leaderboards, along with the pad of the free zibbit. Each Make function creates a pop-up,
 * has a shared helper draw its window, then stores the window's labels and buttons in the panel's
 * fields and binds the clicks to its methods. The window supplies looks and the panel behaviour,
 * so a field left unset here has no widget to drive.
 */
#include "engine/ui/panel_particles.h"
#include "hub/content/parts.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/layout.h"
#include "modes/fendly/progress/collection_panel.h"
#include "modes/fendly/progress/leaderboards.h"
#include "modes/fendly/progress/rating_on_map.h"
#include "modes/fendly/progress/rebirth_panel.h"
#include "modes/fendly/progress/upgrade_speed.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/leaderboard/board_display.h"
#include "modes/shared/rebirth/rebirth_window.h"
#include "modes/shared/upgrade/upgrade_window.h"

namespace Fendly {
namespace {

fyUpgradeSpeedPanel& MakeUpgradePanel(Object& root) {
    // Order 30 puts this panel below the windows at 40, and 29 is left to its backdrop.
    auto& panel = MakePopUp<fyUpgradeSpeedPanel>(root, Layout::Order::Upgrade);
    const auto window = Shared::AddUpgradeWindow(panel, "Speed Upgrades", 3);
    window.close->onClick.Add(&panel, &fyUpgradeSpeedPanel::Close);
    // Hangs on the root and not on the window, so its place is measured from the corner of the
    // screen.
    panel.purse = Shared::AddCashCounter(root, "Purse", Place::TopLeft({30, 26}, {380, 88}));

    // One row per step size. The step goes into the item as the amount and also into the row's
    // name, so 5 gives "Step5"; the key is the row's shortcut.
    const auto add = [&](int step, Color color, Key key) {
        auto& item = AddRect(*window.body, "Row").Add<fyUpgradeSpeedItem>();
        item.currentUpgradeStep = step;
        item.levelPlus = DressUpgradeRow(item, {fmt::format("Step{}", step), "speed", color, key});
        panel.upgradeItems.emplace_back(item);
    };
    add(1, Hue::Blue, Key::Digit1);
    add(5, Hue::Teal, Key::Digit2);
    add(10, Hue::Pink, Key::Digit3);
    return panel;
}

fyRebirthPanel& MakeRebirthPanel(Object& root) {
    auto& panel = MakePopUp<fyRebirthPanel>(root, Layout::Order::Window);
    const auto window = Shared::AddRebirthWindow(root, "Free, and you keep your speed");
    panel.txtCurrentRebirth = window.current.title;
    panel.txtCurrentDescription = window.current.bonus;
    panel.txtNextRebirth = window.next.title;
    panel.txtNextDescription = window.next.bonus;
    panel.imgFill = window.savings.fill;
    panel.cashNeeded = window.savings.label;
    // The panel keeps the objects of the two buttons, while the clicks are bound on the buttons
    // themselves below.
    panel.btnUpgradeCash = window.cash->object();
    panel.btnUpgradeAds = window.video->object();
    window.cash->onClick.Add(&panel, &fyRebirthPanel::OnRebirthWithCash);
    window.video->onClick.Add(&panel, &fyRebirthPanel::OnRebirthWithAds);
    window.close->onClick.Add(&panel, &fyRebirthPanel::Close);

    // Three bursts side by side, 420 units apart, kept in the panel's list from left to right.
    for (const auto& [icon, x] : {std::pair{"star", -420}, {"coin", 0}, {"star", 420}}) {
        auto& burst = AddWidget<PanelParticles>(root, "Burst", Place::Center({x, 100}, {0, 0}), Icon(icon));
        burst.count = 18;
        burst.spread = 460;
        panel.rebirthEffects.emplace_back(burst);
    }
    return panel;
}

fyCollectionZibbitPanel& MakeCollectionPanel(Object& root) {
    auto& panel = MakePopUp<fyCollectionZibbitPanel>(root, Layout::Order::Window);
    const auto [book, window] = Shared::AddBookWindow(root, {"Common", "Rare", "Epic", "Legend", "Mythic+"});
    panel.book = book;
    // Starts empty: the text is left to the panel, which keeps the label in collectionTxt.
    panel.collectionTxt = Theme::AddLabel(*window.frame, "Collected", Place::TopRight({130, 18}, {320, 84}), "", 54,
                                          Hue::Yellow, Align::Right);
    window.close->onClick.Add(&panel, &fyCollectionZibbitPanel::Close);
    return panel;
}

}  // namespace

// Stores a name and a builder for each panel; no panel is built by this call itself.
void AddProgressPanels(fyPoolUI& pool) {
    pool.upgradeSpeedPanel = {"UpgradePanel", MakeUpgradePanel};
    pool.rebirthPanel = {"RebirthPanel", MakeRebirthPanel};
    pool.collectionPanel = {"CollectionPanel", MakeCollectionPanel};
}

void AddLeaderboards(Object& plaza) {
    auto& money = Shared::AddLeaderboard<fyLeaderBoardMonneyManager>(plaza, Layout::MoneyBoard, Shared::MoneyBoardLook);
    auto& speed = Shared::AddLeaderboard<fyLeaderBoardSpeedManager>(plaza, Layout::SpeedBoard, Shared::SpeedBoardLook);
    // Under their full height, so that from the spawn their tops stand below the HUD's corners.
    for (auto* face : {&money, &speed}) face->object().parent()->SetLocalScale(0.72f);
}

// Needs controller.posFree to be set already, as the pad is built on that object. The rating
// component goes on the controller's own object instead, which is apart from the inactive pad.
void AddRatingOffer(fyGameController& controller) {
    controller.FyRatingOnMap = controller.object().Add<fyRatingOnMap>();
    Shared::AddFreeZibbitPad(*controller.posFree).SetTag(Tags::FreeZibbit);
}

}  // namespace Fendly
