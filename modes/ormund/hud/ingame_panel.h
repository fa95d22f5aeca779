#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/kit/warning_panel.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/ormund/interface/events.h"
#include "modes/shared/hud/notice.h"

namespace Ormund {

namespace LeaderBoard {
class LeaderBoardPanel;
}

/// The heads-up display: gold, cups, and the buttons that come and go with what the player can do where he stands.
class InGamePanel : public BaseUI {
public:
    Ref<class ButtonWeapon> buttonWeapon;
    Ref<Text> cupTxt;
    Ref<Object> buyZibbitBtn, sellZibbitBtn, stealZibbitBtn, houseBackBtn, exitVehicleBtn, freezeBtn, btnBonusGold;
    Ref<Object> iconAdsButtonBonusGold, iconAdsButtonFreezeAI;  // the video marks on the two booster buttons
    Ref<Image> imgExitVehicle;                                  // the ridden vehicle, on its button
    Ref<Text> freezeTxt, txtTimeBonusGold, shieldTxt, keyTxt;
    Ref<Text> sellPriceTxt;
    Ref<Text> txtRankCup;
    Ref<Text> txtQuantityZibbit;  // kinds ever placed at home, of all
    Ref<Object> Luckx10, GoldX2, serverMode;
    Ref<Button> btnLeaderBoard, btnUpgrade;  // they click here; what they open is bound where they are laid out
    Ref<Object> redDotUpgrade;               // an upgrade can be bought
    Ref<Text> txtPercentUpgrade;
    Ref<class UpgradePanel> upgradePanel;
    Ref<Text> txtBearTrapUsedQuantity, txtSpikeTrapUsedQuantity, txtGunTurretUsedQuantity;  // on pills, shown when any
    Ref<LeaderBoard::LeaderBoardPanel> leaderBoardPanel;
    Ref<Shared::Notice> notEnoughMoney, noEmptySlot, houseLocked;
    Ref<Lunvik::WarningPanel> warningPanel;

    void SetInfo() override;

    void SetActiveBuyZibbitButton(bool isActive);
    void SetupSellButton(int sellPrice);
    void HideSellButton();
    void SetActiveStealButton(bool isActive);
    void SetActiveHouseBackButton(bool isActive);
    void SetActiveExitVehicleButton(bool isActive);
    /// While a booster runs its button shows the time left and takes no tap; then its video mark comes back.
    void CheckStatusButtonBonusGold(float timeX2Gold);
    void CheckStatusButtonFreezeAI(float timeFreezeAI);

    // The buttons.
    void OnBuyClick();
    void OnSellClick();
    void OnStealClick();
    void OnJumpClick();
    void OnAttackClick();
    void OnHouseBackClick();
    void OnExitVehicleClick();
    void OnFreezeClick();
    void ClickBonusGold();
    void OnCollectionClick();
    void ClickButtonLeaderBoard();
    void CLickButtonUpgrade();
    void CheckRedDotUpgrade(bool state);
    void ChangeTextPercentUpgrade(int percent);

    /// "#" and the place that the board last gave the player.
    void ChangeTextRank();
    void ChangeTextQuantityZibibt();
    /// The traps of each kind that stand placed.
    void SetBearTrapUsedInfo();
    void SetSpikeTrapUsedInfo();
    void SetGunTurretUsedInfo();
    void SetTrapUsedInfo(WeaponType type);

    /// The hub's home button: the profile is saved on the way out.
    static void OnHomeClick();
    /// Once the mode's scene has gone on the way home: the hub is shown again, its camera first and then its list of
    /// modes, with the loading panel away. It runs on the hub's manager, which outlives the scene.
    static void OnUnloaded();
    static Task UniUnloaded();
    Task SpawnCollectionPanel();

private:
    void OnWake() override;
    void OnCup(const CupChangeEvent& event);
};

}  // namespace Ormund
