#pragma once

#include "art/ui/theme.h"
#include "core/ui/ui_panel.h"
#include "engine/input/input.h"
#include "hub/enums.h"
#include "modes/shared/shared.h"

// The buttons and figures that every mode's HUD is made of.
namespace Shared {

/// A round button for the right thumb, which shows the key that presses it.
Art::Theme::ButtonParts AddAction(Object& hud, std::string name, const Place& place, std::string_view icon, Color color,
                                  Key key);

/// A square button that opens a panel. Its name is its caption.
Art::Theme::ButtonParts AddMenuEntry(Object& hud, const std::string& name, const Place& place, std::string_view icon,
                                     Color color, Key key);

/// A shade over an action button, which covers as much of it as its fill says: none at first.
Image& AddCooldown(Object& button);

/// Runs the shade from full to empty over `seconds`; a time of 0 clears it at once.
void RunCooldown(Image& shade, float seconds);

/// The attack button of a HUD whose player swings the slap that is worn, with its icon and the shade of its
/// cool-down. The hook is no slap for it: the modes that use it have none.
struct SlapAttackButton {
    Ref<Object> btnMeleeAttack;
    Ref<Image> meleeWeaponImage, meleeWeaponImageCoolDown;

    /// Shows the button with that slap's icon and no cool-down; hides it for no slap.
    void UpdateAttackButtons(Common::SlapType id) const;
    void UpdateSlapIcon(Common::SlapType id) const { UpdateAttackButtons(id); }
    /// For the slap that the shared profile has equipped.
    void ShowEquippedSlap() const;
    void StartCooldown(float seconds) const { RunCooldown(*meleeWeaponImageCoolDown, seconds); }
};

Text& AddCashCounter(Object& hud, std::string name, const Place& place);

/// Swells a counter and flashes it green, for a change of what it counts; it settles back in `restColor`.
void PlayTextEffect(Text& text, Color restColor);

/// The row of square buttons that open panels, at the top left and `top` units down.
Object& AddMenuRow(Object& hud, float top);

/// The cash counter that stays on the screen while a window hides the HUD. Its mode keeps it up to date.
class CashPanel : public BaseUI {
public:
    Ref<Text> monneyText;

    /// Shows it, with the cash of now.
    void SetInfo() override;
    void Close() { Hide(); }

private:
    /// The cash of now, as the mode writes it.
    virtual std::string CashNow() const = 0;
};

/// The hidden banner that announces an enemy: red letters outlined in white.
Text& AddSpawnBanner(Object& hud, std::string name, const Place& place);

/// "<name> has spawned!" across the banner: it grows in as it turns red, stays two seconds, fades and hides.
void AnnounceSpawn(Text& banner, std::string_view name);

/// Lets a tap call the panel's handler. Returns the button's object.
template <class Panel>
Object& OnClick(const Art::Theme::ButtonParts& parts, Panel& panel, void (Panel::*handler)()) {
    parts.button->onClick.Add(&panel, handler);
    return parts.button->object();
}

/// A panel over the whole of `parent` that dims nothing, so that play goes on beneath it.
template <std::derived_from<BaseUI> Panel>
Panel& AddOverlay(Object& parent, std::string name, int order) {
    auto& panel = AddPanel<Panel>(AddRect(parent, std::move(name)), order);
    panel.UiElement().useBackground = false;
    return panel;
}

}  // namespace Shared
