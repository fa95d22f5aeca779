/*
 * Declares the HUD panel: the widgets it writes to, the handlers its buttons call, and the event
 * handlers that keep it current. Showing it refills it from the profile, so changes made while it
 * was hidden are picked up.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/shared/hud/controls.h"
#include "modes/vannoch/events.h"

namespace Vannoch {

class Vh_ItemBar;

/// The heads-up display.
class Vh_IngamePanel : public BaseUI, public Shared::SlapAttackButton {
public:
    Ref<Object> btnSellZibBit;
    Ref<Text> sellValue;
    Ref<Object> btnTakeZibBit;
    Ref<Rect> objPushUp;  // laid out above an advertising banner, and raised once because there is none
    Ref<Object> redNotiRebirth;
    Ref<Text> monneyText, speedText, TextAnnouncementSpawn, collectionTxt;
    std::vector<Ref<Vh_ItemBar>> itemBars;

    /// Shows it and fills it.
    void SetInfo() override;
    void OnInAnimationStart() override { Fill(); }

    void RefreshItemBar();
    void ChangeTextQuantityZibibt();
    // Writes the price and shows the button. Hiding it again is left to whoever uses
    // `btnSellZibBit`.
    void SetupSellButton(int costSell);
    void ShowSpawnAnnouncement(std::string_view enemyName);

    // The buttons.
    void ShowSkinShop();
    void ShowIndexPanel();
    void RebirthClick();
    void OnJump();
    void OnAttack();
    void TakeZibBit();
    void SellZibbitBtn();

private:
    void OnWake() override;
    void Fill();
    void OnCashChanged(const EventHolder::CashEvent& event);
    void OnSpeedChanged(const EventHolder::SpeedEvent& event);
    void OnToggleChanged(const EventHolder::ButtonToggleEvent& event);
    void UpdateRebirthNotification();

    Color _defaultCashColor, _defaultSpeedColor;
    // Set by the first `Fill` and never cleared, so that repeated fills don't move `objPushUp`
    // further up.
    bool isPushedUp = false;
};

}  // namespace Vannoch
