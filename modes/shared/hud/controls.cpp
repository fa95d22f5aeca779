/*
 * Builds the HUD's buttons, counters and banners from theme parts and runs the tweens that animate
 * them. `AddCooldown` makes the shade that `RunCooldown` later sweeps, and `AddSpawnBanner` the
 * text that `AnnounceSpawn` brings in. Each animation kills the tweens on its target before
 * setting its starting state, so it can be started again while it runs.
 */
#include "modes/shared/hud/controls.h"

#include "core/ui/ui_panel.h"
#include "engine/ui/layout.h"
#include "hub/game_manager.h"
#include "hub/kit/input_keyboard.h"

namespace Shared {

using namespace Art;

Theme::ButtonParts AddAction(Object& hud, std::string name, const Place& place, std::string_view icon, Color color,
                             Key key) {
    const auto parts = Theme::AddActionButton(hud, std::move(name), place, Icon(icon), color, EnumName(key));
    Common::BindKey(parts.button->object(), key);
    return parts;
}

Theme::ButtonParts AddMenuEntry(Object& hud, const std::string& name, const Place& place, std::string_view icon,
                                Color color, Key key) {
    const auto parts = Theme::AddMenuButton(hud, name, place, Icon(icon), name, color);
    Common::BindKey(parts.button->object(), key);
    return parts;
}

Image& AddCooldown(Object& button) {
    Image& shade = Theme::AddSurface(button, "Cooldown", Place::Fill(6), Surface::Disc, Hue::Shade);
    shade.fillMode = FillMode::Anticlockwise;
    shade.SetFill(0);
    return shade;
}

void RunCooldown(Image& shade, float seconds) {
    KillTweens(shade);
    // A time of 3 starts at 1 and, being linear, leaves half the shade after 1.5 seconds; 0 or
    // less starts no tween.
    shade.SetFill(seconds > 0 ? 1 : 0);
    if (seconds > 0) FillTo(shade, 0, seconds).SetEase(Ease::Linear);
}

void SlapAttackButton::UpdateAttackButtons(Common::SlapType slap) const {
    if (slap == Common::SlapType::Hook) slap = Common::SlapType::None;
    btnMeleeAttack->SetActive(slap != Common::SlapType::None);
    // A hidden button keeps its last icon and shade, and no sprite is looked up for `None`.
    if (slap == Common::SlapType::None) return;
    meleeWeaponImage->SetSprite(Common::Hub().commonSpriteCollection.GetSlapSprite(slap));
    // Every refresh ends a running cool-down, so `StartCooldown` has to come after it.
    RunCooldown(*meleeWeaponImageCoolDown, 0);
}

void SlapAttackButton::ShowEquippedSlap() const {
    UpdateAttackButtons(Common::EquipProfile().GetCurrentSlapID());
}

void CashPanel::SetInfo() {
    Show();
    monneyText->SetText(CashNow());
}

Object& AddMenuRow(Object& hud, float top) {
    Object& menu = AddRect(hud, "Menu", Place::TopLeft({20, top}, {500, 116}));
    // Four cells and three gaps take 4 × 116 + 3 × 8 = 488 of the row's 500 units.
    menu.Add<GridLayout>(Vec2{116, 116}, Vec2{8, 8}, Margins{}, Align::TopLeft);
    return menu;
}

void PlayTextEffect(Text& text, Color restColor) {
    constexpr float Swell = 1.2f, SwellTime = 0.3f, TintTime = 0.05f;  // seconds
    KillTweens(text);
    // The killed tweens may have stopped mid-swell, so colour and scale are reset before the new
    // sequence.
    text.SetColor(restColor);
    text.transform().SetLocalScale(1);
    Sequence(text)
        .Append(ScaleTo(text.transform(), Swell, SwellTime).SetEase(Ease::OutBack))
        .Join(ColorTo(text, Colors::Green, TintTime))
        .Append(ScaleTo(text.transform(), 1, SwellTime).SetEase(Ease::InBack))
        .Join(ColorTo(text, restColor, TintTime));
}

Text& AddCashCounter(Object& hud, std::string name, const Place& place) {
    return Theme::AddCounter(hud, std::move(name), place, Icon("cash"), Hue::Green.Lighter(0.4f));
}

Text& AddSpawnBanner(Object& hud, std::string name, const Place& place) {
    Text& banner = Theme::AddLabel(hud, std::move(name), place, "", 72, Colors::Red);
    TextStyle alarm = banner.style();
    alarm.outlineColor = Colors::White;
    banner.SetStyle(alarm);
    banner.object().SetActive(false);
    return banner;
}

// It grows in from its own colour, clear, turning red, and fades back to its own colour, clear.
void AnnounceSpawn(Text& banner, std::string_view name) {
    KillTweens(banner);
    // Taken before the colour is overwritten below. A banner from `AddSpawnBanner` is red already,
    // so only its alpha changes.
    const Color faded = banner.color().WithAlpha(0);
    banner.SetText(fmt::format("{} has spawned!", name));
    banner.SetColor(faded);
    banner.transform().SetLocalScale(0.8f);
    banner.object().SetActive(true);
    // Runs 0.5 + 2 + 1 = 3.5 seconds. A new call within that time starts over, so the old
    // sequence's last step does not hide the new announcement.
    Sequence(banner)
        .Append(ScaleTo(banner.transform(), 1, 0.5f).SetEase(Ease::OutBack))
        .Join(ColorTo(banner, Colors::Red, 0.5f))
        .AppendInterval(2)
        .Append(ColorTo(banner, faded, 1))
        .AppendCallback([&banner] { banner.object().SetActive(false); });
}

}  // namespace Shared
