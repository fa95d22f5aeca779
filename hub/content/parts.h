#pragma once

#include "art/ui/theme.h"
#include "core/ui/ui_panel.h"
#include "hub/flow/ui_manager.h"

// What the recipes of the hub's screens share.
namespace Common {

namespace Hue = Art::Hue;
namespace Theme = Art::Theme;
using Art::Icon;
using Art::Surface;

/// The sorting orders of the hub's screens, back to front. A panel's dimmed background takes the order below it.
namespace Order {
inline constexpr int ModeList = LowestHubOrder;
inline constexpr int Rating = LowestHubOrder + 10;
inline constexpr int VideoProgress = LowestHubOrder + 20;
inline constexpr int Settings = LowestHubOrder + 30;
inline constexpr int Notices = LowestHubOrder + 35;  // in front of every window that has a video button
inline constexpr int Loading = LowestHubOrder + 40;
inline constexpr int CharacterChoice = LowestHubOrder + 50;
inline constexpr int NetworkError = LowestHubOrder + 60;
inline constexpr int StartUp = LowestHubOrder + 70;
inline constexpr int Debug = LowestHubOrder + 80;
}  // namespace Order

/// Hidden from the moment it is built, so that it can be shown before it has started.
void StartHidden(BaseUI& panel);

/// Makes `root` a panel that pops up over a dimmed game.
template <std::derived_from<BaseUI> T>
T& MakePopUp(Object& root, int order) {
    auto& panel = AddPanel<T>(root, order);
    panel.UiElement().inAnimation = Transition::PopIn();
    panel.UiElement().outAnimation = Transition::PopOut();
    StartHidden(panel);
    return panel;
}

/// The same on a new child.
template <std::derived_from<BaseUI> T>
T& AddPopUp(Object& parent, std::string name, int order) {
    return MakePopUp<T>(AddRect(parent, std::move(name)), order);
}

/// An opaque, sunlit gradient over the whole screen, in place of the world.
void AddBackdrop(Object& screen, Color top, Color bottom);

/// The game's title. `height` is that of its letters.
Object& AddLogo(Object& parent, const Place& place, float height);

struct LoadingBar {
    Ref<Image> fill;
    Ref<LoadingTexts> texts;
};

/// At the foot of a loading screen.
LoadingBar AddLoadingBar(Object& screen);

/// A small notice in the bottom left corner, which no screen uses. Only its icon, the returned button, stops a finger.
Button& AddOfflineNotice(Object& parent);

class CommonButtonSetting;
class VideoProgressPanel;

/// The buttons of a window that asks for five stars.
struct RatingWindow {
    Ref<Button> close;
    std::array<Ref<Button>, 2> fiveStars;  // the button, and the row of stars itself
};

/// A window that asks for five stars over `panel`: its title, a plea, and the five stars, which go into `stars`
/// first to last. The caller wires the buttons; Escape closes it.
RatingWindow AddRatingWindow(Object& panel, std::string_view title, std::string_view plea,
                             std::vector<Ref<Object>>& stars);

/// That line of a settings window, from 0: an icon, a name and a switch.
CommonButtonSetting& AddSwitchRow(Object& body, int line, const char* name, const char* icon, Callback<> onTap = {});

/// Builds its window and wires its buttons.
void DressVideoProgress(VideoProgressPanel& panel);

// One for each panel of the hub scene.
SelectModePanel& AddModeList(Object& parent);
CommonLoadingPanel& AddLoadingPanel(Object& parent);
SettingPanel& AddSettingPanel(Object& parent);
ChooseCharacterPanel& AddCharacterChoice(Object& parent);
CommonUpgradeBasePanel& AddVideoProgress(Object& parent);
Rating& AddRating(Object& parent);
NetworkErrorPanel& AddNetworkError(Object& parent);

/// Tab opens and closes it.
void AddDebugPanel(Object& parent);

}  // namespace Common
