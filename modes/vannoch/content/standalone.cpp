/*
 * Assembles a loading screen, a settings pop-up and a video progress pop-up from shared interface
 * parts. Each function builds under the parent it is given, stores the controls in the fields of
 * the component that drives the screen, and returns that component.
 */
#include "modes/vannoch/content/standalone.h"

#include "hub/content/parts.h"
#include "modes/vannoch/hud/loading.h"
#include "modes/vannoch/hud/setting_panel.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/hud/upgrade_panel.h"

namespace Vannoch {

Loading& AddLoadingScreen(Object& parent, Object& remoteConfigManager) {
    Object& screen = AddWidget<Canvas>(parent, "Loading", {}, Order::Loading).object();
    AddBackdrop(screen, Hue::Blue, Hue::Teal);
    AddLogo(screen, Place::Center({0, 120}, {1500, 420}), 330);
    const LoadingBar bar = AddLoadingBar(screen);

    auto& loading = screen.Add<Loading>();
    loading.imgFill = bar.fill;
    loading.texts = bar.texts;
    loading.remoteConfigManager = remoteConfigManager;
    // The panel goes on the parent of the object that AddOfflineNotice hands back, not on that
    // object itself, so a change in the notice's nesting would move it.
    loading.networkErrorPanel2 = AddOfflineNotice(screen).object().parent()->Add<Ormund::NetworkErrorPanel2>();
    return loading;
}

Vh_SettingPanel& AddOwnSettings(Object& parent) {
    auto& panel = AddPopUp<Vh_SettingPanel>(parent, "OwnSettings", UiOrder::Window);
    const auto window = Theme::AddWindow(panel.object(), "Settings", {920, 660}, Hue::Blue, Icon("settings"));
    panel.btnClose = window.close;

    panel.btnSettingSound = AddSwitchRow(*window.body, 0, "Sound", "sound");
    panel.btnSettingMusic = AddSwitchRow(*window.body, 1, "Music", "music");
    panel.btnSettingVibrate = AddSwitchRow(*window.body, 2, "Vibration", "vibration");
    // Each switch shares its object with a Button, so the buttons are looked up once the rows
    // exist.
    panel.btnSound = panel.btnSettingSound->object().Get<Button>();
    panel.btnMusic = panel.btnSettingMusic->object().Get<Button>();
    panel.btnVibrate = panel.btnSettingVibrate->object().Get<Button>();
    return panel;
}

Vh_UpgradeBasePanel& AddOwnVideoProgress(Object& parent) {
    auto& panel = AddPopUp<Vh_UpgradeBasePanel>(parent, "OwnVideoProgress", UiOrder::Window);
    DressVideoProgress(panel);
    return panel;
}

}  // namespace Vannoch
