#pragma once

#include "engine/async/tween.h"
#include "modes/kelvora/kelvora.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvora {

class ButtonWeapon;
class CoilHome;
class SlapHome;

/// The HUD: hit points, and the buttons that move the player and open the panels.
class InGamePanel : public BaseUI {
public:
    Ref<Image> fillHeal;
    Ref<Text> tHealth;
    Ref<Text> textDame;
    Ref<Object> btnJump;
    Ref<Object> flyUp, flyDown;
    Ref<Object> btnUseHook;
    Ref<Object> red;  // where the hook is aimed
    Ref<Image> coolDownHook;
    float hookCooldown = 5;  // seconds
    Ref<ButtonWeapon> buttonWeapon;
    std::vector<Ref<SlapHome>> allSlaps;
    std::vector<Ref<CoilHome>> allCoils;

    bool isHoldingFlyUp = false;
    bool isHoldingFlyDown = false;
    bool isHookOnCooldown = false;

    void UpdateFillHeal(int currentHeal, int maxHeal);
    void ShowDamageText(float value);

    /// These two also start and end the player's flight.
    void ShowButtonFly();
    void HideButtonFly();
    void OnStopFly();
    void OnFlyUp() { HoldFly(true, false); }
    void OnFlyDown() { HoldFly(false, true); }
    void PauseFly() { HoldFly(false, false); }

    void OpenShopOutfit();
    void OpenShopCash();
    void OpenAdminPanel();
    void OpenFinishObby();

    void OnJump();
    void OnAttack();
    void OnHook();

private:
    void OnWake() override;

    void HoldFly(bool up, bool down);
    Task HookCooldownRoutine();

    Tween damageRise;
};

}  // namespace Kelvora
