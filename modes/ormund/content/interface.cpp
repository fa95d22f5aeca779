#include "core/ui/ui_panel.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/hud/controls.h"

namespace Ormund {

namespace {

using namespace Art;
using Handler = void (InGamePanel::*)();

namespace Order {
inline constexpr int Controls = 0, Hud = 10, Notices = 40;
}

/// A round button that comes and goes, with its word above it.
Object& AddContextual(InGamePanel& hud, Object& parent, const char* name, const Place& place, const char* icon,
                      Color color, Key key, Handler handler) {
    const auto parts = Shared::AddAction(parent, name, place, icon, color, key);
    Object& button = Shared::OnClick(parts, hud, handler);
    Theme::AddLabel(button, "Caption", Place::Top({0, -52}, {260, 56}), name, 48);
    return button;
}

void AddActions(InGamePanel& hud) {
    Object& actions = AddRect(hud.object(), "Actions");
    Shared::OnClick(
        Shared::AddAction(actions, "Jump", Place::BottomRight({70, 70}, {230, 230}), "jump", Hue::Blue, Key::Space),
        hud, &InGamePanel::OnJumpClick);
    Shared::OnClick(
        Shared::AddAction(actions, "Attack", Place::BottomRight({90, 330}, {180, 180}), "attack", Hue::Red, Key::F),
        hud, &InGamePanel::OnAttackClick);

    const Place contextual = Place::BottomRight({330, 150}, {200, 200});
    hud.buyZibbitBtn =
        AddContextual(hud, actions, "Buy", contextual, "coin", Hue::Green, Key::E, &InGamePanel::OnBuyClick);
    hud.stealZibbitBtn =
        AddContextual(hud, actions, "Steal", contextual, "carry", Hue::Pink, Key::E, &InGamePanel::OnStealClick);
    hud.sellZibbitBtn = AddContextual(hud, actions, "Sell", Place::BottomRight({330, 400}, {200, 200}), "cash",
                                      Hue::Orange, Key::Q, &InGamePanel::OnSellClick);
    hud.sellPriceTxt =
        Theme::AddLabel(*hud.sellZibbitBtn, "Price", Place::Top({0, -104}, {260, 56}), "", 48, Hue::Yellow);

    hud.houseBackBtn = Shared::OnClick(
        Shared::AddMenuEntry(hud.object(), "Home", Place::TopLeft({36, 236}, {132, 132}), "home", Hue::Orange, Key::H),
        hud, &InGamePanel::OnHouseBackClick);
}

InGamePanel& AddHud(Object& root) {
    auto& hud = Shared::AddOverlay<InGamePanel>(root, "Hud", Order::Hud);
    Object& layer = hud.object();
    hud.goldTxt = Shared::AddCashCounter(layer, "Gold", Place::TopLeft({36, 24}, {340, 88}));
    hud.cupTxt = Theme::AddCounter(layer, "Cups", Place::TopLeft({36, 124}, {240, 88}), Icon("trophy"));
    AddSettingsButton(layer);
    AddActions(hud);
    return hud;
}

}  // namespace

void AddInterface(Object& object, GameController& root) {
    object.Add<Canvas>(Order::Controls);
    root._CameraController->_touchField = AddTouchField(object);
    Theme::AddJoystick(object, pThirdPersonController::Joystick);
    auto& hud = AddHud(object);
    root._inGamePanel = hud;

    Object& notices = AddWidget<Canvas>(object, "Notices", {}, Order::Notices).object();
    hud.notEnoughMoney = Shared::AddNotice(notices, "NoMoney", "Not enough gold!", Shared::AboveTheWindows);
    hud.noEmptySlot = Shared::AddNotice(notices, "NoSlot", "Your house is full! Sell a zibbit first.");
    hud.houseLocked = Shared::AddNotice(notices, "Locked", "This house is locked!");
}

}  // namespace Ormund
