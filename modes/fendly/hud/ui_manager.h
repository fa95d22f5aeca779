#pragma once

#include "engine/ui/joystick.h"
#include "hub/kit/camera/touch_field.h"
#include "hub/kit/warning_panel.h"
#include "modes/fendly/hud/ingame_panel.h"
#include "modes/fendly/pool.h"
#include "modes/shared/hud/notice.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Fendly {

class fyAdbreakPanel;

/// The mode's controls and panels. The four large ones are made when they are first used.
class fyUiMainManager : public UIManagerSingleton<fyUiMainManager> {
public:
    fyUiMainManager();

    Ref<Joystick> joystickMove;
    Ref<Pavrel::TouchField> TouchField;
    Ref<fyIngamePanel> ingamePanel;
    LazyPanel<fySkinShopPanel> skinPanel;
    LazyPanel<fyCollectionZibbitPanel> collectionPanel;
    LazyPanel<fyUpgradeSpeedPanel> upgradeSpeedPanel;
    LazyPanel<fyRebirthPanel> rebirthPanel;
    Ref<Shared::Notice> txtNotEnoughSLotSpace;
    Ref<Shared::Notice> txtNotMoney;
    Ref<Shared::Notice> txtZibbitLost;
    Ref<Lunvik::WarningPanel> warningPanel;
    Ref<fyAdbreakPanel> adbreakPanel;

    void ShowNotEnoughMoney();
    void ShowNotEnoughSLotSpace();

    /// Shows or hides the stick together with the look area.
    void JoyStick(bool isShow);

    /// For every rewarded video that was watched to its end.
    void RestartAdBreak();
};

inline fyUiMainManager& Ui() {
    return *fyUiMainManager::Instance();
}
inline fyIngamePanel& Hud() {
    return *Ui().ingamePanel;
}

}  // namespace Fendly
