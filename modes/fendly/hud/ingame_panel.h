#pragma once

#include "engine/ui/text.h"
#include "modes/fendly/hud/button_weapon.h"
#include "modes/fendly/hud/speed_gauge.h"

namespace Fendly {

class SlapHome;
class Slot;

/// The heads-up display: cash and speed, the menu and action buttons, and the gauge of the ride.
class fyIngamePanel : public BaseUI {
public:
    Ref<Text> monneyText, speedText;
    Ref<ButtonWeapon> buttonWeapon;
    std::vector<Ref<SlapHome>> allSlaps;
    Ref<Object> btnSkin;
    Ref<Object> btnSellBr;
    Ref<Text> txtSellPrice;
    Ref<Slot> currentSellSlot;
    Ref<Object> RedNotificationRebirth, RedNotificationIndex;
    std::vector<Ref<Object>> objIngame;  // hidden during a ride
    Ref<Object> offers;                  // holds the slap cards and the x2 offers, which an escape hides

    SpeedGauge gauge;
    Ref<Object> imgSpeed;  // the gauge with its button
    Ref<Image> speedFill;
    Ref<Rect> arrow;  // slides across its parent, the bar
    Ref<Text> txtMinSpeed, txtMaxSpeed;
    float CurrentBoxSpeed = 0;  // metres a second

    void SetInfo() override;
    void RefreshProfileTexts();

    /// Starts the gauge, and clears the screen for the ride.
    void InitBoxSpeedUI();
    void StopBoxSpeedUI();
    void OnClickSpeed();

    /// Also the speed of an escape.
    float GetMaxBoxSpeed() const;

    void HideObjWhenBox();
    void ShowObjWhenBox();
    void SetTransformedUi(bool escaping);
    static bool IsAnySlapEquipped();

    void ShowSellBtn(Slot& slot, double price);
    void HideSellBtn();

    void OnJump();
    void OnAttack();
    void OnSellBr();
    void OpenShopSkin();
    void OpenCollection();
    void OpenRebirth();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void UpdateSpeedArrow();
    void CheckRebirthNotification();

    float minBoxSpeed = 0, maxBoxSpeed = 0;
    bool isBoxSpeedActive = false;
    Color _defaultCashColor, _defaultSpeedColor;
};

}  // namespace Fendly
