/*
 * Builds the pieces that modes and the hub's own shop share: the settings button, the look area,
 * the warning banner and the shop cards. A shop card takes two steps: AddShopCard makes the
 * coloured card with its title, then DressShopCard puts the state plates into its footer and hands
 * them to the item, which shows the one that applies.
 */
#include "hub/content/kit.h"

#include "hub/content/parts.h"
#include "hub/flow/ui_manager.h"
#include "hub/kit/input_keyboard.h"
#include "hub/profile/shared_item.h"
#include "hub/sound/audio_manager.h"

namespace Common {

Button& AddSettingsButton(Object& hud) {
    const Place corner = Place::TopRight({24, 24}, {130, 130});
    Button& button =
        *Theme::AddMenuButton(hud, "Settings", corner, Icon("settings"), "", Hue::Slate.Lighter(0.2f)).button;
    button.onClick.Add(&button, [] {
        PlayClick();
        HubUI().settingPanel->Open();
    });
    BindKey(button.object(), Key::Escape);
    return button;
}

Pavrel::TouchField& AddTouchField(Object& parent) {
    return AddRect(parent, "TouchField", Place::WholeScreen()).Add<Pavrel::TouchField>();
}

Template<Lunvik::WarningPanel> WarningPanelTemplate(int sortingOrder) {
    // The builder runs after this function has returned, so it captures the sorting order by
    // value.
    return {
        "WarningPanel", [=](Object& root) -> Lunvik::WarningPanel& {
            auto& panel = AddPanel<Lunvik::WarningPanel>(root, sortingOrder);
            panel.UiElement().useBackground = false;
            StartHidden(panel);

            Object& banner =
                Theme::AddSurface(root, "Banner", Place::Top({0, 170}, {1000, 130}), Surface::Plate, Hue::Red).object();
            // The group sits on the banner itself, so one setting covers the plate, both icons and
            // the message.
            panel.canvasGroup = banner.Add<Group>();
            panel.canvasGroup->takesTouches = false;
            Theme::AddPicture(banner, "Left", Place::Left({24, 6}, {96, 96}), Icon("warning"));
            Theme::AddPicture(banner, "Right", Place::Right({24, 6}, {96, 96}), Icon("warning"));
            // The side margins keep the message off the icons: 24 + 96 ends an icon at 120, and
            // 136 leaves a gap of 16.
            panel.warningText = Theme::AddLabel(banner, "Message", Place::Fill({136, 8, 136, 20}), "", 58);
            return panel;
        }};
}

Theme::CardParts AddShopCard(Object& grid, const SharedItem& item) {
    constexpr Color ByVideos[] = {Hue::Blue, Hue::Teal, Hue::Pink, Hue::Orange};
    // The clamp keeps the index inside the four colours: an item for no videos is blue, and one
    // for five takes index 3, orange.
    const Color color = ByVideos[std::clamp(item.videosNeeded(), 0, 3)].Lighter(0.15f);
    const auto card = Theme::AddCard(grid, item.name(), Place::Fill(), color);
    card.title->SetText(item.title());
    return card;
}

Button& DressShopCard(const Theme::CardParts& card, ISkinItem& item) {
    // The four plates fill the same footer and would cover one another if shown together.
    const auto addPlate = [&](std::string name, std::string_view label, Color color, Sprite icon) {
        const auto plate =
            Theme::AddButton(*card.footer, std::move(name), Place::Fill(), label, color, std::move(icon));
        plate.button->SetEnabled(false);  // the finger goes on to the card
        return plate;
    };
    const auto video = addPlate("Video", " ", Hue::Purple, Icon("video"));
    const auto cash = addPlate("Cash", " ", Hue::Yellow, Icon("cash"));
    item.btnSelect = addPlate("Select", "Wear", Hue::Blue, {}).plate->object();
    item.btnSelected = addPlate("Selected", "Worn", Hue::Green, Icon("check")).plate->object();
    item.btnBuyWithAd = video.plate->object();
    item.adText = video.label;
    item.btnBuyWithCash = cash.plate->object();
    item.cashValue = cash.label;
    // This comes last because the item reaches the plates through the fields set above. From here
    // on the item decides which plate shows.
    item.DisableAllButtons();
    return card.root->Add<Button>();
}

}  // namespace Common
