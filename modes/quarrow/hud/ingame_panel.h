#pragma once

#include "engine/async/task.h"
#include "engine/async/tween.h"
#include "modes/quarrow/events.h"
#include "modes/quarrow/quarrow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quarrow {

class EquipmentItemTemplateUI;

/// The HUD: jump and attack with its cool-down, the panels' buttons, money and zibbits found, the equipment bar, the
/// cross-hair of the hook and the health bar.
class IngamePanel : public BaseUI {
public:
    Ref<Object> btnAttack;
    Ref<Image> weaponIcon;
    Ref<Image> weaponCoolDownFillImage;
    Ref<Object> crossAim;
    std::vector<Ref<EquipmentItemTemplateUI>> equipmentItemBars;
    Ref<Text> monneyText;
    Ref<Text> zibbitCollectedTxt;
    Ref<Text> levelText;
    Ref<Image> HealthFill;
    float attackDuration = 1;           // seconds
    float cooldownRotationSpeed = 360;  // degrees over one cool-down

    bool isAttacking() const { return attackLocked; }

    void SetInfo() override;
    void OnJump();
    void OnAttack();
    void ShowSetting();
    void ShowSkinShop();
    void ShowIndex();
    void UpdateAttackButtons(SlapType slap);
    void UpdateCrossAimActive(bool isGrapplingHookActive);
    void RefreshItemBar();
    void RefreshZibbitCollectedText();
    void UpdateHealthUI(float currentHealth, float maxHealth);
    void ResetHealthUI();
    /// The player the bar shows: a new one after every spawn.
    void BindHealth();

private:
    void OnWake() override;
    void OnCashChange(const GoldEvent& event);
    void OnEquipWeaponChanged();
    Task CooldownProcess();
    static void PlayTextEffect(Text& text, Color defaultColor);

    bool attackLocked = false;
    TaskHandle meleeCooldownRoutine;
    std::optional<float> shownGold;
    Tween healthTween;
    Color _defaultCashColor;
};

}  // namespace Quarrow
