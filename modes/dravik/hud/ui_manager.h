#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Engine {
class Joystick;
}
namespace Pavrel {
class TouchField;
}

namespace Dravik {

class AdminPanel;
class CashShopPanel;
class CollecPanel;
class DiePanel;
class DkIngamePanel;
class DkShopOutfit;
class FoundZibbitPanel;
class MessagePanel;

/// Holds the HUD and every panel of the mode. The `LazyPanel`s are made when they are first used.
class DkUiMainManager : public UIManagerSingleton<DkUiMainManager> {
public:
    DkUiMainManager();

    Ref<Joystick> joystickMove;
    Ref<Pavrel::TouchField> _TouchField;
    Ref<DkIngamePanel> ingamePanel;
    Ref<DiePanel> diePanel;
    Ref<MessagePanel> messagePanel;
    LazyPanel<DkShopOutfit> shopPanel;
    LazyPanel<CashShopPanel> cashShopPanel;
    LazyPanel<AdminPanel> adminPanel;
    LazyPanel<CollecPanel> collecPanel;
    Ref<FoundZibbitPanel> foundZibbitPanel;

    /// Each makes its panel, the first time.
    void CheckSpawnAdminPanel();
    void CheckSpawnCashShopPanel();
    void CheckSpawnCollecPanel();
    void CheckSpawnShopPanel();

    /// Shows or hides the stick and the look area.
    void JoyStick(bool isShow);
};

inline DkUiMainManager& Ui() {
    return *DkUiMainManager::Instance();
}
inline DkIngamePanel& Hud() {
    return *Ui().ingamePanel;
}

}  // namespace Dravik
