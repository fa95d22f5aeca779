#pragma once

#include "modes/dravik/dravik.h"

namespace Engine {
class Group;
class Image;
class Text;
}  // namespace Engine

namespace Dravik {

class ButtonWeapon;
class CoilHome;
class SlapHome;

/// The HUD: the buttons that move the player and open the panels, the stands, and the count of kinds found.
class DkIngamePanel : public BaseUI {
public:
    Ref<ButtonWeapon> buttonWeapon;
    Ref<Object> btnUseHook;
    Ref<Object> red;  // where the hook is aimed
    Ref<Object> btnJump;
    std::vector<Ref<SlapHome>> allSlaps;
    std::vector<Ref<CoilHome>> allCoils;
    float hookCooldown = 5;  // seconds
    bool isHookOnCooldown = false;
    float hookCooldownTimer = 0;
    Ref<Image> coolDownHook;
    Ref<Object> flyUp, flyDown;
    bool isHoldingFlyUp = false;
    bool isHoldingFlyDown = false;
    Ref<Text> txtIndex;
    Ref<Group> canvasGroup;  // fades the whole HUD

    void OnJump();
    void OnHook();
    void OnAttack();
    void OnFlyUp() { HoldFly(true, false); }
    void OnFlyDown() { HoldFly(false, true); }
    void PauseFly() { HoldFly(false, false); }

    /// These two also start and end the player's flight, and its jetpack.
    void ShowButtonFly();
    void HideButtonFly();
    void OnStopFly();

    /// A window is up over the game, or has gone: the HUD steps aside for it, buttons, stick and look area and all.
    void SetCovered(bool covered);

    /// "found/total".
    void SetTextIndex();

    void OpenShopOutfit();
    void OpenCashShop();
    void OpenAdmin();
    void OpenCollection();

private:
    void OnStart() override;

    void HoldFly(bool up, bool down);
    void StartHookCooldown();
    Task HookCooldownRoutine();
};

}  // namespace Dravik
