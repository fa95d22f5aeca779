#pragma once

#include "engine/ui/joystick.h"
#include "modes/pavrel/hud/ingame_panel.h"
#include "modes/shared/ad_break/countdown_break.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/notice.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Pavrel {

class RebirthPanel;
class ShopSkinPanel;
class ShopUpgradePanel;
class TouchField;
class pz_ProgressUI;
class WordPanel;

/// The sorting orders of the race's interface.
namespace UiOrder {
inline constexpr int Controls = 0, Hud = 10, Window = 20, Money = 30, Notices = 40;
}

/// The cash counter that stays on the screen while a window hides the HUD.
class MonneyPanel : public Shared::CashPanel {
    void OnWake() override;
    std::string CashNow() const override;
};

/// Every so often, for a player without the ad-free state, counts down to an interstitial and then pays the next
/// row's cash bonus once the notes have flown into the counter.
class AdbrekPanel : public Shared::CountdownBreak {
public:
    /// Pays a bonus that is still in the air at once: the way home must not lose it.
    void PayNow();

private:
    std::vector<int> Bonuses() const override;
    void Pay(int cash) override;

    std::int64_t unpaid = 0;
};

/// The root of the race's interface: the HUD, the notices, and the windows that it makes when they are first needed.
class UIManager : public UIManagerSingleton<UIManager> {
public:
    UIManager();

    Ref<Joystick> joystick;
    Ref<TouchField> touchField;
    Ref<pz_IngamePanel> ingamePanel;
    Ref<MonneyPanel> moneyPanel;
    Ref<pz_ProgressUI> progressUI;
    Ref<AdbrekPanel> adbrekPanel;
    LazyPanel<RebirthPanel> rebirthPanel;
    LazyPanel<ShopUpgradePanel> shopUpgradePanel;
    LazyPanel<WordPanel> wordPanel;
    LazyPanel<ShopSkinPanel> shopSkinPanel;
    Ref<Shared::Notice> txtNotMoney, txtNotEnoughRebirth;

    /// A window stands in for the HUD, with the cash counter above it.
    void OpenWindow(BaseUI& window);
    void CloseWindow(BaseUI& window);

    void ShowNotEnoughMoney() { txtNotMoney->Show(); }
    void ShowNotEnoughRebirth() { txtNotEnoughRebirth->Show(); }
};

inline UIManager& Ui() {
    return *UIManager::Instance();
}

inline pz_IngamePanel& Hud() {
    return *Ui().ingamePanel;
}

}  // namespace Pavrel
