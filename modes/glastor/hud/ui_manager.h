#pragma once

#include <vector>

#include "modes/glastor/glastor.h"

namespace Engine {
class Button;
class Joystick;
}  // namespace Engine
namespace Pavrel {
class TouchField;
}

namespace Glastor {

class HomePanel;
class InGamePanel;

/// Holds the mode's panels and its touch controls. Every button below it clicks.
class UIManager : public UIManagerSingleton<UIManager> {
public:
    Ref<Glastor::InGamePanel> InGamePanel;
    Ref<Glastor::HomePanel> HomePanel;  // the chapter list
    Ref<Joystick> JoyStick;
    Ref<Pavrel::TouchField> TouchField;
    std::vector<Ref<Button>> buttons;

    /// Rewarded videos stay; every other kind of advertisement is suppressed.
    static void CheckNOADS();

private:
    void OnStart() override;
};

inline UIManager& Ui() {
    return *UIManager::Instance();
}

}  // namespace Glastor
