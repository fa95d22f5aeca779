#pragma once

#include "modes/quarrow/events.h"
#include "modes/quarrow/hud/ad_break_panel.h"
#include "modes/quarrow/hud/collection_panel.h"
#include "modes/quarrow/hud/complete_level_panel.h"
#include "modes/quarrow/hud/ingame_panel.h"
#include "modes/quarrow/hud/skin_shop_panel.h"
#include "modes/quarrow/hud/small_panels.h"

namespace Engine {
class Joystick;
}
namespace Pavrel {
class TouchField;
}

namespace Quarrow {

/// Holds the HUD and the panels of the mode.
class UIMainManager : public UIManagerSingleton<UIMainManager> {
public:
    Ref<Joystick> joystickMove;
    Ref<Pavrel::TouchField> _TouchField;
    Ref<IngamePanel> ingamePanel;
    Ref<ZibbitCollectionPanel> zibbitICollectionPanel;
    Ref<NotEnoughMoneyPanel> notEnoughMoneyPanel;
    Ref<ShopSkinPanel> shopSkinPanel;
    Ref<CompleteLevelPanel> completeLevelPanel;
    Ref<AdbrekPanel> adbrekPanel;
    Ref<AdsBonusRewardPanel> adsBonusRewardPanel;  // never armed
    Ref<NetworkErrorPanel> networkErrorPanel;
    Ref<RatingPanel> ratingPanel;

    /// Once, when the mode starts.
    void SetInfo();
    bool IsAnyPopupActive() const;
    /// Lets go of the stick and of a camera drag, so that neither runs on behind a panel.
    void ResetJoystick();

private:
    /// The offline notice, once each time the connection goes, unless the hub shows its own.
    void OnUpdate() override;

    bool offlineShown = false;
};

inline UIMainManager& Ui() {
    return *UIMainManager::Instance();
}

/// The HUD, or an empty handle while the mode's interface is not there.
Ref<IngamePanel> TheHud();

}  // namespace Quarrow
