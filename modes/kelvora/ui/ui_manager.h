#pragma once

#include "modes/kelvora/kelvora.h"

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
class WinPanel;

/// Holds the HUD and every panel of the mode. The `CheckSpawn` operations make a panel when it is first needed.
class kvUiMainManager : public UIManagerSingleton<kvUiMainManager> {
public:
    Ref<Joystick> joystickMove;
    Ref<Pavrel::TouchField> _TouchField;
    Ref<InGamePanel> inGamePanel;
    Ref<DiePanel> diePanel;
    Ref<WinPanel> winPanel;
    Ref<Lunvik::WarningPanel> WarningPanel;
    Ref<Kelvora::PurchasePanel> PurchasePanel;
    Ref<PanelParticles> cashEffect;

    void CheckSpawnWinPanel();
    void CheckSpawnWarningPanel();

    /// Shows or hides the stick and the look area.
    void JoyStick(bool isShow);
};

inline kvUiMainManager& Ui() {
    return *kvUiMainManager::Instance();
}
inline InGamePanel& Hud() {
    return *Ui().inGamePanel;
}

}  // namespace Kelvora
