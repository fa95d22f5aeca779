#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/events.h"

namespace Lunvik {

/// The HUD: the carry loop's buttons, which the world shows and hides, and the counters of the stay.
class InGamePanel : public BaseUI {
public:
    Ref<Text> txtSnow;
    Ref<Object> shieldInfo, magicKeyInfo;
    Ref<Text> txtShieldQuantity, txtMagicKeyQuantity;
    Ref<Object> bearTrapUsed, spikeTrapUsed, gunTurretUsed;  // the traps of each kind that stand placed
    Ref<Text> txtBearTrapUsedQuantity, txtSpikeTrapUsedQuantity, txtGunTurretUsedQuantity;
    Ref<Text> txtRankCup;
    Ref<Text> txtStrength;
    Ref<Text> txtQuantityZibbit;
    Ref<Text> txtSellZibbit;
    Ref<Object> btnCollection;
    Ref<Object> btnExitVehicle;
    Ref<Image> imgExitVehicle;  // the picture of the ride
    Ref<Object> redDotUpgrade;
    Ref<Text> txtPercentUpgrade;
    Ref<Button> btnBonusGold, btnFreezeAI;
    Ref<Object> iconAdsButtonBonusGold, iconAdsButtonFreezeAI;
    Ref<Text> txtTimeBonusGold, txtTimeFreezeAI;
    Ref<Object> weaponBtn;
    Ref<class ButtonWeapon> buttonWeapon;
    WeaponType weaponType = WeaponType::Sword;  // on the weapon button
    Ref<Object> jumpBtn;
    Ref<Object> dropZibbitBtn;
    Ref<Object> dropZibbitToSlotBtn;
    Ref<Object> stealZibbitBotBtn;
    Ref<Object> sellZibbitBtn;
    Ref<Object> stealZibbitBtn;

    void SetInfo() override;

    void UpdateTextIndex();
    void ChangeTextRank();
    void ChangeTextStrength();
    void SetupSellButton(int costSell);

    /// "x" and the number of traps of the kind that stand placed; hidden while there are none.
    void SetBearTrapUsedInfo();
    void SetSpikeTrapUsedInfo();
    void SetGunTurretUsedInfo();

    // The buttons' handlers.
    void OnSellZibbit();
    void OnDropToSlot();
    void OnStealZibbit();
    void OnDrop();
    void OnStealZibbitBot();
    void OnJump();
    void OnAttack();
    void ClickExitVehicle();
    void ActiveExitVehicleButton(Ormund::VehicleType type);
    void DeactiveExitVehicleButton() { btnExitVehicle->SetActive(false); }

    /// The winter's countdown on the snow shop's button: to its start, or to its end while it lasts.
    void ChangeTextEventChristmas(int time, bool isEvent);
    Ref<Text> txtEventChristmas;
    void ClickBonusGold();
    void ClickFreezeTime();

    /// The freeze button counts down while its seconds run, and offers its video again at the end.
    void CheckStatusButtonFreezeAI(float timeFreezeAI);
    void CheckStatusButtonBonusGold(float timeX2Gold);

    /// What the player swings, which decides how a struck rival reels.
    WeaponType ChosenWeapon() const { return weaponType; }
    void OpenIndexPanel();
    void ClickButtonLeaderBoard();
    void CLickButtonUpgrade();
    void CheckRedDotUpgrade(bool state) { redDotUpgrade->SetActive(state); }
    void ChangeTextPercentUpgrade(int percent) { txtPercentUpgrade->SetText(fmt::format("{}%", percent)); }
    void OpenSnowShop();

    /// The hub's skins.
    void OpenShopOutfit();

    /// The mode's own outfits.
    void OpenOutfitPanel();

    /// The way home: the world's actors go back to the pool.
    void OnHome();

    /// A knock-back can take the player out of a trigger with no exit heard: no button survives it.
    void HideContextButtons();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { UpdateTextIndex(); }
    Task ShowHomeFull();
    Task OpenIndex();
    Task OpenBoard();
};

}  // namespace Lunvik
