#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/pavrel/events.h"

namespace Pavrel {

class ItemBar;

/// The cash as the HUD writes it: "$1.5K".
std::string CashText(std::int64_t cash);

/// Swells the text and flashes it green, for a change of the cash.
void PlayTextEffect(Text& text, Color restColor);

/// The heads-up display of the race: cash, health, jump, and the doors to the mode's windows.
class pz_IngamePanel : public BaseUI {
public:
    Ref<Text> monneyText, healthText, TextAnnouncementSpawn;
    Ref<Image> HealthFIll;
    Ref<Object> btnMeleeAttack;
    Ref<Image> meleeWeaponImage, meleeWeaponImageCoolDown;
    std::vector<Ref<ItemBar>> itemBars;
    Ref<Rect> objPushUp;                      // raised once, by `BannerRoom`, while no banner is shown
    static constexpr float BannerRoom = 100;  // units

    /// Shows it and fills it.
    void SetInfo() override;

    void UpdateHealthUI(float currentHealth, float maxHealth);
    void ResetHealthUI();
    void ShowSpawnAnnouncement(std::string_view enemyName);
    void UpdateAttackButtons(SlapType id);
    void RefreshItemBar();
    void UpdateSlapIcon(SlapType id) { UpdateAttackButtons(id); }

    // The buttons.
    void OnJump();
    void OnAttack();
    void RebirthClick();
    void ShowSkinShop();

private:
    void OnWake() override;
    void OnCashChanged(const CashEvent& event);
    void ShowEquippedSlap();
    void StartCooldown(float seconds);

    Color _defaultCashColor;
    bool _hasAdjustedPushUpForNoAds = false;
    Tween healthTween;
};

}  // namespace Pavrel
