/*
 * Runs a shop item from display to unlock. SetInfo sets the icon and UpdateUI picks the button. A
 * tap goes to the kind's OnOwnedTap or starts a rewarded video, whose success callback counts it
 * and, once enough are watched, unlocks the item and calls OnUnlocked.
 */
#include "hub/shop/shop_items.h"

#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/sound/audio_manager.h"
#include "services/services.h"

namespace Common {

void ShopItem::SetInfo() {
    IconImage->SetSprite(item.icon());
    IconImage->SetEnabled(static_cast<bool>(item.icon()));
    // Granted items become owned when first set up. The IsUnlocked test avoids saving again on
    // later calls.
    if (item.buyType() == BuyType::Granted && !item.IsUnlocked()) {
        item.Unlock();
        SharedProfile().Save();
    }
    Refresh();
}

void ShopItem::UpdateUI(bool isEquipped) {
    DisableAllButtons();
    if (IsOwned()) {
        (isEquipped ? btnSelected : btnSelect)->SetActive(true);
    } else if (item.buyType() == BuyType::Video) {
        ShowVideoPrice(item.videosWatched(), item.videosNeeded());
    }
}

void ShopItem::OnBtnClick() {
    if (IsOwned()) {
        OnOwnedTap();
    } else if (item.buyType() == BuyType::Video) {
        ShowRewarded(placement + item.name(), {this, &ShopItem::OnWatchVideoSuccess});
        TrackShowReward();
    }
    PlayClick();
}

void ShopItem::OnWatchVideoSuccess() {
    // CountVideo stores the count at once, so progress is kept between videos. With 3 needed, the
    // first two only update the price and the third unlocks.
    const int watched = item.CountVideo();
    // Raised before the unlock, so listeners are called while the profile does not yet have this
    // unlock.
    Raise(FinishWatchingAd{item.rewardType(), item.row(), item.icon(), watched, item.videosNeeded()});
    if (watched < item.videosNeeded()) return UpdateUI(false);
    item.Unlock();
    SharedProfile().Save();
    OnUnlocked();
}

void CommonSkinItem::SetInfo() {
    const RawCharacterType* row = Hub().rawCharacterTypeData.Find(type);
    if (!row || !row->ShowInShop) object().SetActive(false);
    ShopItem::SetInfo();
}

void CommonSkinItem::UpdateUI(bool isEquipped) {
    ShopItem::UpdateUI(isEquipped);
    // Find needs no null test here: an item without a row has the buy type Free, so Cash implies a
    // row.
    if (!IsOwned() && item.buyType() == BuyType::Cash) ShowCashPrice(Hub().rawCharacterTypeData.Find(type)->Cash);
}

bool CommonSkinItem::IsOwned() const {
    // The two default skins count as owned whatever the stored list says.
    return type == CharacterType::Default || type == CharacterType::GirlDefault || item.IsUnlocked();
}

void CommonSkinItem::OnOwnedTap() {
    SkinProfile().ToggleEquipSkin(type);
    Raise(SelectCharacterEvent{type});
    HubUI().slectModePanel->RefreshUI();
}

void CommonSkinItem::OnUnlocked() {
    // A newly unlocked skin is worn at once. The unlock was saved before this call, and the save
    // below stores the choice.
    SkinProfile().SetChoosedSkin(type);
    SharedProfile().Save();
    HubUI().slectModePanel->OnSkinSelected(type);
}

void CommonSlapItem::OnWake() {
    Listen<RefreshSlapShopEvent>(this, &ShopItem::Refresh);
}

void CommonSlapItem::OnOwnedTap() {
    // Assigns instead of toggling, so tapping the worn slap keeps it on.
    EquipProfile().slapEquip = type;
    SharedProfile().Save();
    HubUI().slectModePanel->OnSlapSelected(type);
}

void CommonCoilItem::OnWake() {
    Listen<RefreshCoilShopEvent>(this, &ShopItem::Refresh);
}

void CommonCoilItem::OnOwnedTap() {
    // A refused toggle leaves here, before the save and the panel update.
    if (!EquipProfile().ToggleEquipCoil(type)) return Log::Info("Đã đạt giới hạn số lượng Coil equip (3 cái)!");
    SharedProfile().Save();
    HubUI().slectModePanel->OnCoilSelected(type);
}

}  // namespace Common
