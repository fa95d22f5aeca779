#pragma once

#include "engine/ui/text.h"
#include "modes/ormund/interface/events.h"
#include "modes/shared/hud/notice.h"

namespace Ormund {

/// The heads-up display: gold, cups, and the buttons that come and go with what the player can do where he stands.
class InGamePanel : public BaseUI {
public:
    Ref<Text> goldTxt, cupTxt;
    Ref<Object> buyZibbitBtn, sellZibbitBtn, stealZibbitBtn, houseBackBtn;
    Ref<Text> sellPriceTxt;
    Ref<Shared::Notice> notEnoughMoney, noEmptySlot, houseLocked;

    void SetInfo() override;

    void SetActiveBuyZibbitButton(bool isActive);
    void SetupSellButton(int sellPrice);
    void HideSellButton();
    void SetActiveStealButton(bool isActive);
    void SetActiveHouseBackButton(bool isActive);

    // The buttons.
    void OnBuyClick();
    void OnSellClick();
    void OnStealClick();
    void OnJumpClick();
    void OnAttackClick();
    void OnHouseBackClick();

    /// The hub's home button: the profile is saved on the way out.
    static void OnHomeClick();

private:
    void OnWake() override;
    void OnGold(const GoldEvent& event);
    void OnCup(const CupChangeEvent& event);
};

}  // namespace Ormund
