#include "engine/ui/ui.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/shared/hud/controls.h"

namespace Glastor {

namespace {

namespace Order {
inline constexpr int Hud = 0;
}

void AddProgress(InGamePanel& hud) {
    const auto bar = Theme::AddBar(hud.object(), "Progress", Place::Top({0, 36}, {560, 64}), Hue::Yellow);
    Theme::AddPicture(*bar.root, "Flag", Place::Left({-60, 0}, {104, 104}), Icon("check"));
    hud.slideCheckPoint = bar.fill;
    hud.txCheckPoint = bar.label;

    Text& clock = Theme::AddLabel(hud.object(), "Clock", Place::Top({0, 112}, {300, 70}), "00:00", 56, Hue::Paper);
    hud.titleInGame = hud.object().Add<TitleInGame>();
    hud.titleInGame->txCoutDown = clock;
}

void AddHealth(InGamePanel& hud) {
    const auto bar = Theme::AddBar(hud.object(), "Health", Place::TopLeft({84, 44}, {380, 64}), Hue::Red);
    Theme::AddPicture(*bar.root, "Heart", Place::Left({-60, 0}, {104, 104}), Icon("heart"));
    hud.FillHealthBar = bar.fill;
    hud.FillHealthText = bar.label;
    auto& flash = AddWidget<Image>(hud.object(), "TakeDamage", Place::WholeScreen(), Hue::Red.WithAlpha(0));
    flash.takesTouches = false;
    hud.TakeDamage = flash;
    flash.object().SetActive(false);
}

void AddTutorial(InGamePanel& hud) {
    Text& tip = Theme::AddLabel(hud.object(), "Tutorial", Place::Bottom({0, 300}, {1100, 120}),
                                "Run to the next flag. Jump the gaps!", 60, Hue::Yellow);
    tip.takesTouches = false;
    hud.ttTutorial = tip.object();
}

void AddButtons(InGamePanel& hud) {
    Shared::AddAction(hud.object(), "Jump", Place::BottomRight({90, 80}, {250, 250}), "jump", Hue::Blue, Key::Space)
        .button->onDown.Add(&hud, &InGamePanel::Jump);
}

InGamePanel& AddHud(Object& canvas) {
    auto& hud = Shared::AddOverlay<InGamePanel>(canvas, "InGamePanel", Order::Hud);
    AddProgress(hud);
    AddHealth(hud);
    AddTutorial(hud);
    AddButtons(hud);
    AddSettingsButton(hud.object());
    StartHidden(hud);
    return hud;
}

}  // namespace

UIManager& AddInterface(Scene& scene) {
    Object& canvas = scene.Add("Interface");
    canvas.Add<Canvas>();
    auto& ui = canvas.Add<UIManager>();
    ui.TouchField = AddTouchField(canvas);
    ui.JoyStick = Theme::AddJoystick(canvas, "Move");
    ui.InGamePanel = AddHud(canvas);
    return ui;
}

}  // namespace Glastor
