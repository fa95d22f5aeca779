#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/pavrel/events.h"
#include "modes/shared/hud/controls.h"

namespace Pavrel {

class ItemBar;

/// The cash as the HUD writes it: "$1.5K".
std::string CashText(std::int64_t cash);

using Shared::PlayTextEffect;

/// The heads-up display of the race: cash, health, jump, and the doors to the mode's windows.
class pz_IngamePanel : public BaseUI, public Shared::SlapAttackButton {
public:
    Ref<Text> monneyText, healthText, TextAnnouncementSpawn;
    Ref<Image> HealthFIll;
    std::vector<Ref<ItemBar>> itemBars;
    Ref<Rect> objPushUp;                      // raised once, by `BannerRoom`, while no banner is shown
    static constexpr float BannerRoom = 100;  // units

    /// Shows it and fills it.
    void SetInfo() override;

    void UpdateHealthUI(float currentHealth, float maxHealth);
    void ResetHealthUI();
    void ShowSpawnAnnouncement(std::string_view enemyName);
    void RefreshItemBar();

    // The buttons.
    void OnJump();
    void OnAttack();
    void RebirthClick();
    void ShowSkinShop();

private:
    void OnWake() override;
    void OnCashChanged(const CashEvent& event);

    Color _defaultCashColor;
    bool _hasAdjustedPushUpForNoAds = false;
    Tween healthTween;
};

}  // namespace Pavrel
