#pragma once

#include "engine/ui/joystick.h"
#include "engine/ui/panel_particles.h"
#include "modes/shared/hud/notice.h"
#include "modes/shared/hud/panel_spawning.h"
#include "modes/vannoch/hud/ingame_panel.h"
#include "modes/vannoch/hud/money_panel.h"

namespace Vannoch {

class Vh_AdbreakPanel;
class Vh_CollectionZibBitPanel;
class Vh_RebirthPanel;
class Vh_ShopUpgradePanel;
class Vh_ShopSkinPanel;

/// The sorting orders of the mode's interface.
namespace UiOrder {
inline constexpr int Controls = 0, Hud = 10, Window = 20, Money = 30, Notices = 40;
}

/// The root of the mode's interface: the HUD, the notices, and the windows that it makes when they are first needed.
class Vh_UIManager : public UIManagerSingleton<Vh_UIManager> {
public:
    Vh_UIManager();

    Ref<Joystick> joystick;
    Ref<Vh_IngamePanel> ingamePanel;
    Ref<Vh_MonneyPanel> moneyPanel;
    Ref<Vh_AdbreakPanel> adbrekPanel;
    LazyPanel<Vh_RebirthPanel> rebirthPanel;
    LazyPanel<Vh_ShopUpgradePanel> shopUpgradePanel;
    LazyPanel<Vh_CollectionZibBitPanel> collectionPanel;
    LazyPanel<Vh_ShopSkinPanel> shopSkinPanel;
    Ref<Shared::Notice> txtNotMoney, txtNotEnoughCarrySpace, txtNotEnoughSLotSpace;
    Ref<Shared::Notice> txtSweptHome;  // why the player is back at the start

    /// A window stands in for the HUD, with the cash counter above it.
    void OpenWindow(BaseUI& window);
    void CloseWindow(BaseUI& window);

    void SetInfo() { ingamePanel->SetInfo(); }
    void ShowNotEnoughMoney() { txtNotMoney->Show(); }
    void ShowNotEnoughCarrySpace() { txtNotEnoughCarrySpace->Show(); }
    void ShowNotEnoughSLotSpace() { txtNotEnoughSLotSpace->Show(); }
};

inline Vh_UIManager& Ui() {
    return *Vh_UIManager::Instance();
}

inline Vh_IngamePanel& Hud() {
    return *Ui().ingamePanel;
}

}  // namespace Vannoch
