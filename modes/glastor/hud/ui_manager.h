#pragma once

#include <vector>

#include "engine/async/task.h"
#include "modes/glastor/glastor.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Engine {
class Button;
class Joystick;
}  // namespace Engine
namespace Pavrel {
class TouchField;
}

namespace Glastor {

class Glas_ShopSkinPanel;
class Glas_CashPanel;
class HomePanel;
class InterPanel;
class LoadingPanel;
class RatingPanel;
class InGamePanel;
class GlasSettingPanel;
class SettingPanel;

/// Holds the mode's panels and its touch controls. Every button below it clicks.
class UIManager : public UIManagerSingleton<UIManager> {
public:
    UIManager();

    Ref<Glastor::InGamePanel> InGamePanel;
    Ref<Glastor::HomePanel> HomePanel;  // the chapter list
    Ref<Glastor::InterPanel> InterPanel;
    Ref<Glastor::RatingPanel> RatingPanel;    // the hub's prompt serves the checkpoints
    Ref<Glastor::LoadingPanel> LoadingPanel;  // the hub's panel serves the chapters
    Ref<Joystick> JoyStick;
    Ref<Pavrel::TouchField> TouchField;
    std::vector<Ref<Button>> buttons;
    LazyPanel<Glas_ShopSkinPanel> shopSkinPanel;  // made at its first opening
    LazyPanel<Glas_CashPanel> cashPanel;          // the same

    /// Rewarded videos stay; every other kind of advertisement is suppressed.
    static void CheckNOADS();

private:
    static constexpr float QuietAfter = 1;  // seconds of play before the skin shop is made
    static constexpr int CardsAFrame = 4;   // a card is about 0.3 ms of a frame's work

    void OnStart() override;
    void OnDestroy() override;
    /// Its first opening would build every card in one frame: they are built a few a frame once play is under way,
    /// and its first opening takes the shop so made.
    Task MakeSkinShopAhead();
    Ref<Glas_ShopSkinPanel> TakeSkinShop();

    Ref<Glas_ShopSkinPanel> skinShopAhead;

    // The hub's settings panel serves the mode; while the mode runs it carries the mode's names for it too.
    Ref<GlasSettingPanel> glasSettingPanel;
    Ref<Glastor::SettingPanel> settingPanel;
};

inline UIManager& Ui() {
    return *UIManager::Instance();
}

}  // namespace Glastor
