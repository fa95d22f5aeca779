#include "modes/fendly/hud/ui_manager.h"

#include "hub/kit/panel_spawning.h"
#include "modes/fendly/game_manager.h"

namespace Fendly {
namespace {

template <class Panel>
void CheckSpawn(fyUiMainManager& manager, Ref<Panel>& panel, const Template<Panel>& source) {
    CommonExtensions::CheckSpawnPanel(
        manager, panel, [&] { return Ref(CommonExtensions::InstantiatePanel(source, manager.object())); });
}

}  // namespace

void fyUiMainManager::ShowNotEnoughMoney() {
    txtNotMoney->Show();
}

void fyUiMainManager::ShowNotEnoughSLotSpace() {
    txtNotEnoughSLotSpace->Show();
}

void fyUiMainManager::JoyStick(bool isShow) {
    joystickMove->object().SetActive(isShow);
    TouchField->object().SetActive(isShow);
}

void fyUiMainManager::RestartAdBreak() {}

}  // namespace Fendly
