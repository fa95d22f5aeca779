/*
 * Shows the strength panel when the player's collider enters the trigger and hides it when it
 * leaves, each through a task that acts one frame later.
 */
#include "modes/lunvik/world/strength_station.h"

#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/upgrade_power_panel.h"

namespace Lunvik {

void PowerLassoWorld::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player)) Run(Open());
}

void PowerLassoWorld::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player)) Run(Close());
}

Task PowerLassoWorld::Open() {
    auto& panel = Ui().upgradePanel.Get();
    Ref<UpgradePowerPanel> shown = panel;
    co_await NextFrame();
    // The reference was taken before the wait, so it is tested again: the panel may have gone in
    // that frame.
    if (!shown) co_return;
    shown->SetInfo();
    shown->Show();
}

Task PowerLassoWorld::Close() {
    Ref<UpgradePowerPanel> shown = Ui().upgradePanel.Get();
    co_await NextFrame();
    if (shown) shown->Hide();
}

}  // namespace Lunvik
