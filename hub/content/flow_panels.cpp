/*
 * Builds the loading screen, the connection notice and the debug window, which all start hidden.
 * The recipes create the objects, then hand the panel the references it drives or wire the buttons
 * to its methods.
 */
#include "hub/content/parts.h"
#include "hub/debug_options.h"
#include "hub/game_manager.h"
#include "hub/kit/input_keyboard.h"

namespace Common {

CommonLoadingPanel& AddLoadingPanel(Object& parent) {
    Object& root = AddRect(parent, "LoadingPanel");
    auto& panel = AddPanel<CommonLoadingPanel>(root, Order::Loading);
    panel.UiElement().useBackground = false;
    panel.UiElement().inAnimation = Transition::Fade(0.12f);
    StartHidden(panel);

    AddBackdrop(root, Color::Hex(0x5a3fd6), Color::Hex(0xff9ad5));
    Object& frame = Theme::AddSurface(root, "Frame", Place::Center({1144, 688}), Surface::Plate, Hue::Paper).object();
    // The picture leaves 24 units of frame at the top and sides, (1144 - 1096) / 2, and 48 at the
    // foot, 688 - 24 - 616.
    panel.gameIdImage = Theme::AddPicture(frame, "Picture", Place::Top({0, 24}, {1096, 616}));
    // It has no sprite yet, so it starts inactive and the frame shows plain paper.
    panel.gameIdImage->object().SetActive(false);
    panel.NameGame = Theme::AddLabel(root, "Name", Place::Center({0, 436}, {1600, 160}), "", 124, Hue::Yellow);

    const LoadingBar bar = AddLoadingBar(root);
    panel.imgFill = bar.fill;
    panel.texts = bar.texts;
    return panel;
}

NetworkErrorPanel& AddNetworkError(Object& parent) {
    auto& panel = AddPanel<NetworkErrorPanel>(AddRect(parent, "NetworkError"), Order::NetworkError);
    panel.UiElement().useBackground = false;  // play goes on around it
    StartHidden(panel);
    AddOfflineNotice(panel.object()).onClick.Add(&panel, &NetworkErrorPanel::OnTap);
    return panel;
}

void AddDebugPanel(Object& parent) {
    auto& panel = AddPopUp<BaseUI>(parent, "DebugOptions", Order::Debug);
    const auto window = Theme::AddWindow(panel.object(), "Debug options", {1400, 800}, Hue::Slate);
    window.close->onClick.Add(&panel, &BaseUI::Hide);
    // The key goes by the panel's visibility at that moment, so it still agrees after the close
    // button has hidden the window. StartHidden turns off the canvas and not the object that the
    // key is bound to.
    BindDebugKey(panel.object(), Key::Tab, {&panel, [&panel] { panel.IsVisible() ? panel.Hide() : panel.Show(); }});

    Object& grid = Theme::AddGrid(*window.body, "Options", Place::Fill(10), {400, 110}).content();
    // The buttons are made once, from the modes as they stand now, so the hub must have its list
    // before this runs.
    for (const DebugAction& action : DebugOptions::All(Hub().modes)) {
        Theme::AddButton(grid, action.name, Place::Fill(), action.name, Hue::Blue)
            .button->onClick.Add(&panel, action.run);
    }
}

}  // namespace Common
