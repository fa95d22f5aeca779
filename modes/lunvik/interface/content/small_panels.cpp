/*
 * Builds the mode's small panels: two red notices, the settings, the rating window and the offline
 * strip, each stored in the UI manager. The full-home notice is kept as a name and a maker
 * function, while the others are built at once. The notices and the offline strip start hidden and
 * do not dim the game. ui.infoPanel must exist beforehand, since the sound button is attached to
 * it.
 */
#include "modes/lunvik/interface/panels/small_panels.h"

#include "art/ui/theme.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/content/interface.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/layout.h"
#include "modes/shared/hud/setting_switches.h"

namespace Lunvik {
namespace {

using namespace Art;

/// A red strip across the middle of the screen that neither dims the game nor stops a finger.
template <std::derived_from<TimedNotice> Notice>
Notice& MakeNotice(Object& root, std::string_view text, float height) {
    auto& notice = AddPanel<Notice>(root, Layout::Order::Notice);
    root.Find<Canvas>()->takesTouches = false;
    notice.UiElement().useBackground = false;
    StartHidden(notice);
    Object& strip = AddRect(root, "Strip", Place::Center({0, height}, {1100, 96}));
    Theme::AddNotice(strip, "Text", Place::Fill(), text, Hue::Red);
    return notice;
}

// The stars passed in window.fiveStars all call the same handler, which is not told which of them
// was pressed.
Rating& AddRating(Object& parent) {
    auto& panel = AddPopUp<Rating>(parent, "RateUs", Layout::Order::Window);
    const RatingWindow window =
        AddRatingWindow(panel.object(), "Enjoying the giants?", "Tell us with five stars!", panel.star);
    window.close->onClick.Add(&panel, &Rating::Close);
    for (const Ref<Button>& button : window.fiveStars) button->onClick.Add(&panel, &Rating::FiveStar);
    return panel;
}

// Unlike the notices from MakeNotice, this strip must take a tap to close, so its canvas keeps its
// touches and the strip itself is the button.
NetworkErrorPanel& AddNetworkError(Object& parent) {
    auto& panel = AddPanel<NetworkErrorPanel>(AddRect(parent, "NetworkError"), Layout::Order::Notice);
    panel.UiElement().useBackground = false;  // play goes on around it
    StartHidden(panel);
    Object& strip = AddRect(panel.object(), "Strip", Place::Top({0, 250}, {1100, 96}));
    Theme::AddNotice(strip, "Text", Place::Fill(), "No connection: videos can't play. Tap to close.", Hue::Red);
    strip.Add<Button>().onClick.Add(&panel, &NetworkErrorPanel::OnTap);
    return panel;
}

}  // namespace

// The settings panel has to be made before the sound button, whose click handler takes the panel's
// pointer at that moment. Assigning another panel to ui.settingPanel later would not change what
// the button opens.
void AddSmallPanels(UIMainManager& ui, Object& root) {
    ui.noEmptySlotPanelTemplate = {"NoEmptySlotPanel", [](Object& panelRoot) -> NoEmptySlotPanel& {
                                       return MakeNotice<NoEmptySlotPanel>(
                                           panelRoot, "Your home is full! Sell a zibbit or open a slot.", 250);
                                   }};
    ui.notEnoughMoneyPanel =
        MakeNotice<NotEnoughMoneyPanel>(AddRect(root, "NotEnoughMoney"), "Not enough gold!", AboveTheWindows);
    ui.settingPanel = Shared::AddHouseSettings<SettingPanel>(root, Layout::Order::Window);
    ui.rating = AddRating(root);
    ui.networkErrorPanel = AddNetworkError(root);
    // The speaker beside the hub's settings has the mode's own switches.
    Theme::AddMenuButton(ui.infoPanel->object(), "Sound", Place::TopRight({24, 324}, {130, 130}), Icon("sound"), "",
                         Hue::Teal)
        .button->onClick.Add(ui.settingPanel.Get(), [settings = ui.settingPanel.Get()] {
            // The sound is skipped when there is no audio manager; the panel opens either way.
            if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
            settings->Open();
        });
}

}  // namespace Lunvik
