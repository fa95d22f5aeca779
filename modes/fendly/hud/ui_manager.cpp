/*
 * Connects the large panels to their entries in the UI pool and offers small helpers to the rest
 * of the mode, which reaches them through Ui().
 */
#include "modes/fendly/hud/ui_manager.h"

#include "hub/sound/audio_manager.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/offers/skin_shop.h"
#include "modes/fendly/progress/ad_break_panel.h"
#include "modes/fendly/progress/collection_panel.h"
#include "modes/fendly/progress/rebirth_panel.h"
#include "modes/fendly/progress/upgrade_speed.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Fendly {

// Each panel gets a function, not the entry itself, so Manager() is called only when that function
// runs. The "auto&" return keeps the lambda from handing back a copy.
fyUiMainManager::fyUiMainManager()
    : skinPanel(*this, []() -> auto& { return Manager().fyPoolUI.skinPanel; }),
      collectionPanel(*this, []() -> auto& { return Manager().fyPoolUI.collectionPanel; }),
      upgradeSpeedPanel(*this, []() -> auto& { return Manager().fyPoolUI.upgradeSpeedPanel; }),
      rebirthPanel(*this, []() -> auto& { return Manager().fyPoolUI.rebirthPanel; }) {}

void fyUiMainManager::ShowNotEnoughMoney() {
    Common::PlayClick();  // the refused tap is heard, as a bought one is
    txtNotMoney->Show();
}

void fyUiMainManager::ShowNotEnoughSLotSpace() {
    txtNotEnoughSLotSpace->Show();
}

// Switches the whole objects, whereas a ride only disables the touch field component.
void fyUiMainManager::JoyStick(bool isShow) {
    joystickMove->object().SetActive(isShow);
    TouchField->object().SetActive(isShow);
}

void fyUiMainManager::RestartAdBreak() {
    adbreakPanel->StartCooldown();
}

}  // namespace Fendly
