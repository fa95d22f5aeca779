#include "modes/shared/hud/controls.h"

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
    shade.SetFill(seconds > 0 ? 1 : 0);
    if (seconds > 0) FillTo(shade, 0, seconds).SetEase(Ease::Linear);
}

void ShowWornSlap(Object& button, Image& icon, Image& shade, Common::SlapType slap) {
    if (slap == Common::SlapType::Hook) slap = Common::SlapType::None;
    button.SetActive(slap != Common::SlapType::None);
    if (slap == Common::SlapType::None) return;
    icon.SetSprite(Common::Hub().commonSpriteCollection.GetSlapSprite(slap));
    RunCooldown(shade, 0);
}

Text& AddCashCounter(Object& hud, std::string name, const Place& place) {
    return Theme::AddCounter(hud, std::move(name), place, Icon("cash"), Hue::Green.Lighter(0.4f));
}

void AnnounceSpawn(Text& banner, std::string_view name) {
    const Color faded = banner.color().WithAlpha(0);
    KillTweens(banner);
    banner.SetText(fmt::format("{} has spawned!", name));
    banner.SetColor(faded);
    banner.transform().SetLocalScale(0.8f);
    banner.object().SetActive(true);
    Sequence(banner)
        .Append(ScaleTo(banner.transform(), 1, 0.5f).SetEase(Ease::OutBack))
        .Join(ColorTo(banner, Colors::Red, 0.5f))
        .AppendInterval(2)
        .Append(ColorTo(banner, faded, 1))
        .AppendCallback([&banner] { banner.object().SetActive(false); });
}

}  // namespace Shared
