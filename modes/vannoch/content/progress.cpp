/*
 * Builds the upgrade, rebirth and collection windows and puts the upgrade pad, the leaderboards
 * and the reward spot in the village. For each window a shared builder makes the visible parts,
 * and the code here binds the buttons to the panel's methods and gives the panel the pieces it
 * works with. AddProgressPanels stores only names and build functions, so no window is made at
 * that point. AddProgressPlaces needs the level's mapController to be set already.
 */
#include "art/level/fixtures.h"
#include "hub/content/parts.h"
#include "modes/shared/leaderboard/board_display.h"
#include "modes/shared/rebirth/rebirth_window.h"
#include "modes/shared/upgrade/upgrade_window.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/progress/collection_panel.h"
#include "modes/vannoch/progress/leaderboards.h"
#include "modes/vannoch/progress/rating.h"
#include "modes/vannoch/progress/rebirth_panel.h"
#include "modes/vannoch/progress/upgrade_shop.h"

namespace Vannoch {
namespace {

Vh_ShopUpgradePanel& MakeUpgradeShop(Object& root) {
    auto& panel = MakePopUp<Vh_ShopUpgradePanel>(root, UiOrder::Window);
    const auto window = Shared::AddUpgradeWindow(panel, "Upgrades", 3);
    window.close->onClick.Add(&panel, &Vh_ShopUpgradePanel::Close);

    // Makes one row, gives it its upgrade type and look, and enters it in the panel's list, which
    // therefore follows the order of the calls below.
    const auto add = [&](UpgradeType type, const Shared::UpgradeRowLook& look) {
        auto& item = AddRect(*window.body, "Row").Add<Vh_ItemUpgradeStat>();
        item.upgradeType = type;
        DressUpgradeRow(item, look);
        panel.itemUpgradeStats.emplace_back(item);
    };
    // Each row has a number key of its own, in list order; a further row needs a key that is still
    // free.
    add(UpgradeType::Speed, {"Speed", "speed", Hue::Blue, Key::Digit1});
    add(UpgradeType::Carry, {"Carry", "carry", Hue::Pink, Key::Digit2});
    add(UpgradeType::MonneyBonus, {"Income", "income", Hue::Teal, Key::Digit3});
    return panel;
}

Vh_RebirthPanel& MakeRebirthPanel(Object& root) {
    auto& panel = MakePopUp<Vh_RebirthPanel>(root, UiOrder::Window);
    const auto window = Shared::AddRebirthWindow(root, "Same price, keep your speed");
    // The title of the current side doubles as the level text, while the next side supplies only
    // its bonus.
    panel.txtRebirthLevel = window.current.title;
    panel.txtCurrentBonus = window.current.bonus;
    panel.txtNextBonus = window.next.bonus;
    panel.txtMoneyNeed = window.savings.label;
    panel.savings = window.savings.fill;
    // The two ways to pay lead to separate methods, so a change to what a rebirth does may have to
    // reach both.
    window.cash->onClick.Add(&panel, &Vh_RebirthPanel::OnRebirth);
    window.video->onClick.Add(&panel, &Vh_RebirthPanel::OnRebirthWithAds);
    window.close->onClick.Add(&panel, &Vh_RebirthPanel::OnClose);
    return panel;
}

Vh_CollectionZibBitPanel& MakeCollectionPanel(Object& root) {
    auto& panel = MakePopUp<Vh_CollectionZibBitPanel>(root, UiOrder::Window);
    const auto [book, window] = Shared::AddBookWindow(root, {"Normal", "Golden", "Diamond", "Rainbow", "Cursed"});
    panel.book = book;
    window.close->onClick.Add(&panel, &Vh_CollectionZibBitPanel::Close);
    return panel;
}

}  // namespace

void AddProgressPanels(Vh_pool& pool) {
    pool.shopUpgradePanel = {"UpgradePanel", MakeUpgradeShop};
    pool.rebirthPanel = {"RebirthPanel", MakeRebirthPanel};
    pool.collectionPanel = {"CollectionPanel", MakeCollectionPanel};
}

void AddProgressPlaces(Object& village, Vh_GameController& level) {
    using namespace Layout;
    const Art::Level::PadLook look{.color = Hue::Green, .label = "UPGRADES", .icon = Icon("upgrade"), .diameter = 5};
    Art::Level::Pad(village, "UpgradePad", UpgradePad.position, look).root->Add<Vh_ShowUpgradeStatPanel>();

    Shared::AddLeaderboard<Vh_LeaderBoardMonneyManager>(village, CashBoard, Shared::MoneyBoardLook);
    Shared::AddLeaderboard<Vh_LeaderBoardManager>(village, SpeedBoard, Shared::SpeedBoardLook);

    auto& places = *level.mapController;
    places.posSpawnRandomZibBit = village.AddChild("RewardSpot", RewardSpot);
    // The marker shares its position with the random spawn point above and starts inactive. The
    // free pad is built beneath it, so it stays hidden until posFree is switched on.
    places.posFree = village.AddChild("FreeMarker", RewardSpot).SetActive(false);
    Shared::AddFreeZibbitPad(*places.posFree);
    // The rating sits on the level's object and not in the village, so it does not depend on the
    // village's objects.
    level.Vh_Rating = level.object().Add<Vh_Rating>();
}

}  // namespace Vannoch
