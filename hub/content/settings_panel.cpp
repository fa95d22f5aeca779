/*
 * Builds the settings panel and the sliding switches in its rows. AddSettingPanel makes three rows
 * through AddSwitchRow, which in turn places an AddSwitch at the right end of a row. The switch
 * only gathers its parts into a CommonButtonSetting; what a tap does comes from the callback
 * passed down, here a method of SettingPanel. AddSwitch can also be used alone, outside a row.
 */
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "hub/panels/button_setting.h"

namespace Common {

CommonButtonSetting& AddSwitchRow(Object& body, int line, const char* name, const char* icon, Callback<> onTap) {
    const Place place = Place::TopStrip(130, {16, 24 + 146.0f * line});
    Object& row = *Theme::AddRow(body, fmt::format("{}Row", name), place, name, Icon(icon)).root;
    auto& setting = AddSwitch(row, name, Place::Right({24, 0}, {210, 96}));
    // The setting sits on the same object as the toggle's button, so the button can be fetched
    // from it. An empty callback is not added, and the caller may wire the button later.
    if (onTap) setting.object().Get<Button>().onClick.Add(std::move(onTap));
    return setting;
}

CommonButtonSetting& AddSwitch(Object& parent, std::string name, const Place& place) {
    const auto toggle = Theme::AddToggle(parent, std::move(name), place);
    Object& track = toggle.button->object();
    Object& handle = std::exchange(toggle.look->knob, {})->object();  // the switch slides it, not the look
    const auto addWord = [&](const char* word, const Place& side) -> Object& {
        Object& label = Theme::AddLabel(track, word, side, word, 36).object();
        // A label added to the track lands above the handle. Moving the handle to the end again
        // keeps it drawn over both words.
        handle.SetAsLastSibling();
        return label;
    };
    auto& setting = track.Add<CommonButtonSetting>();
    setting.rectButton = toggle.button->rect();
    setting.rectHandle = Rect::Of(handle);
    setting.textOn = addWord("ON", Place::LeftStrip(96, {18, 0}));
    setting.textOff = addWord("OFF", Place::RightStrip(96, {18, 0}));
    setting.imageButton = Theme::AddPicture(handle, "Mark", Place::Center({0, 3}, {52, 52}));
    setting.track = toggle.look;
    return setting;
}

SettingPanel& AddSettingPanel(Object& parent) {
    auto& panel = AddPopUp<SettingPanel>(parent, "SettingPanel", Order::Settings);
    const auto window = Theme::AddWindow(panel.object(), "Settings", {920, 830}, Hue::Blue, Icon("settings"));
    window.close->onClick.Add(&panel, &SettingPanel::ClickButtonClose);

    Object& body = *window.body;
    panel.btnSettingSound = AddSwitchRow(body, 0, "Sound", "sound", {&panel, &SettingPanel::ChangeSound});
    panel.btnSettingMusic = AddSwitchRow(body, 1, "Music", "music", {&panel, &SettingPanel::ChangeMusic});
    panel.btnSettingVibrate = AddSwitchRow(body, 2, "Vibration", "vibration", {&panel, &SettingPanel::ChangeVibrate});

    constexpr Vec2 Inset{16, 30}, Size{388, 140};
    Theme::AddButton(body, "Home", Place::BottomLeft(Inset, Size), "Home", Hue::Orange, Icon("home"))
        .button->onClick.Add(&panel, &SettingPanel::Home);
    Theme::AddButton(body, "Resume", Place::BottomRight(Inset, Size), "Resume", Hue::Green, Icon("play"))
        .button->onClick.Add(&panel, &SettingPanel::Resume);
    return panel;
}

}  // namespace Common
