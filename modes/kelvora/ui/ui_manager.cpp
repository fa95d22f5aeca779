/*
 * Builds the win and warning panels on demand and switches the stick and the look area as a pair.
 * Each spawn passes its panel's field with a factory that asks the pool for the panel under this
 * manager's transform.
 */
#include "modes/kelvora/ui/ui_manager.h"

#include "engine/ui/joystick.h"
#include "hub/kit/camera/touch_field.h"
#include "hub/kit/panel_spawning.h"
#include "hub/kit/warning_panel.h"
#include "modes/kelvora/ui/win_panel.h"
#include "modes/kelvora/world/game_manager.h"

namespace Kelvora {

using CommonExtensions::CheckSpawnPanel;

void kvUiMainManager::CheckSpawnWinPanel() {
    CheckSpawnPanel(*this, winPanel, [&] { return Ref(Pool().InstantiateWinPanel({}, transform())); });
}

void kvUiMainManager::CheckSpawnWarningPanel() {
    CheckSpawnPanel(*this, WarningPanel, [&] { return Ref(Pool().InstantiateWarningPanel({}, transform())); });
}

void kvUiMainManager::JoyStick(bool isShow) {
    joystickMove->object().SetActive(isShow);
    _TouchField->object().SetActive(isShow);
}

}  // namespace Kelvora
