#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Engine {
class Joystick;
class PanelParticles;
}  // namespace Engine
namespace Pavrel {
class TouchField;
}
namespace Lunvik {
class WarningPanel;
}

namespace Kelvora {

class DiePanel;
class InGamePanel;
class PurchasePanel;
class ShopPanel;
class CashShopPanel;
class AdminPanel;
class FinishObby;
class WinPanel;

/// Holds the HUD and every panel of the mode. The `LazyPanel`s are made when they are first used.
class kvUiMainManager : public UIManagerSingleton<kvUiMainManager> {
public:
    kvUiMainManager();

    Ref<Joystick> joystickMove;
    Ref<Pavrel::TouchField> _TouchField;
    Ref<InGamePanel> inGamePanel;
    Ref<Object> introCaption;
    Ref<DiePanel> diePanel;
    LazyPanel<ShopPanel> shopPanel;
    LazyPanel<CashShopPanel> cashShopPanel;
    LazyPanel<AdminPanel> adminPanel;
    LazyPanel<Kelvora::FinishObby> FinishObby;
    LazyPanel<WinPanel> winPanel;
    LazyPanel<Lunvik::WarningPanel> WarningPanel;
    Ref<Kelvora::PurchasePanel> PurchasePanel;
    Ref<PanelParticles> cashEffect;

    /// Shows or hides the stick and the look area.
    void JoyStick(bool isShow);

    /// During the opening flight a caption takes the place of the controls: the player would be steering blind.
    void ShowIntro(bool isFlying);
};

inline kvUiMainManager& Ui() {
    return *kvUiMainManager::Instance();
}
inline InGamePanel& Hud() {
    return *Ui().inGamePanel;
}

}  // namespace Kelvora
