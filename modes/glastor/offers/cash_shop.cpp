/*
 * Drives the weapon shop, in which each card stands for a slap or a coil. The panel refreshes its
 * cards, and a card works out from the item's data row and the player's profile whether to show it
 * as owned or with its video count. A tap plays a rewarded video; the last one needed unlocks and
 * equips the item, saves the profile, applies the item to the running player and redraws the card
 * and the item bar.
 */
#include "modes/glastor/offers/cash_shop.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/item_bar.h"
#include "modes/glastor/hud/preview.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/offers/rewards_on_map.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Glastor {

namespace {

// What a card needs from either data table, so that the code below need not care whether the item
// is a slap or a coil.
struct Row {
    BuyType buy = BuyType::Free;
    int needed = 0;
};

// Empty when the table has no row for the item; such a card then shows no video button, and a tap
// on it starts no video.
std::optional<Row> RowOf(const Glas_CashItem& card) {
    if (card.role == Glas_CashItem::ItemRole::Slap) {
        const auto* row = WeaponLogicHelper::GetData(card.slapType);
        return row ? std::optional<Row>{{row->BuyType, row->VidCount}} : std::nullopt;
    }
    const auto* row = Hub().rawCoilData.Find(card.coilType);
    return row ? std::optional<Row>{{row->BuyType, row->VidCount}} : std::nullopt;
}

SharedItem ItemOf(const Glas_CashItem& card) {
    return card.role == Glas_CashItem::ItemRole::Slap ? SharedItem{card.slapType} : SharedItem{card.coilType};
}

}  // namespace

bool Glas_CashItem::Owned() const {
    return OwnsItem(ItemOf(*this));
}

void Glas_CashItem::SetInfo() {
    if (background) background->SetSprite(Game().spriteCollection.GetBgCashShop());
    if (txtName) txtName->SetText(displayName);
    if (icon) {
        icon->SetSprite(role == ItemRole::Slap ? Hub().commonSpriteCollection.GetSlapSprite(slapType)
                                               : Hub().commonSpriteCollection.GetCoilSprite(coilType));
    }
    // OnPurchase goes by this stored answer, so the card must be refreshed after its item changes
    // hands.
    _purchased = Owned();
    const auto row = RowOf(*this);
    if (btnPurchased) btnPurchased->SetActive(_purchased);
    // An owned item hides its video button even if its row still says Video. An item that is
    // neither owned nor earned by video shows neither button.
    const bool byVideo = !_purchased && row && row->buy == BuyType::Video;
    if (btnVideo) btnVideo->SetActive(byVideo);
    if (byVideo && txtVidCount) {
        const int watched = role == ItemRole::Slap ? EquipProfile().GetSlapVideoWatchedCount(slapType)
                                                   : EquipProfile().GetCoilVideoWatchedCount(coilType);
        // With two videos watched of three needed, the text is made from 2 and 3.
        txtVidCount->SetText(Shared::VideoCountText(watched, row->needed));
    }
}

void Glas_CashItem::OnPurchase() {
    // An owned card, or one whose video is still running, ignores the tap without even a click.
    if (_purchased || _isPurchasing) return;
    const auto row = RowOf(*this);
    if (row && row->buy == BuyType::Video) {
        // Set before the video is asked for: if a callback ran inside that call, setting the flag
        // afterwards would leave the card locked.
        _isPurchasing = true;
        const std::string placement =
            role == ItemRole::Slap ? fmt::format("shop_weapon_{}", slapType) : fmt::format("shop_coil_{}", coilType);
        AdManager::Instance()->ShowRewardedVideo({this,
                                                  [this] {
                                                      TrackShowReward();
                                                      // Cleared on both outcomes, here and in the second
                                                      // callback, so that the next video can be started.
                                                      _isPurchasing = false;
                                                      if (Shared::CountVideoAndAnnounce(ItemOf(*this))) {
                                                          PurchaseComplete();
                                                      } else {
                                                          // More videos are needed, so only the count on this
                                                          // card changes.
                                                          SetInfo();
                                                      }
                                                  }},
                                                 {this, [this] { _isPurchasing = false; }}, placement);
    }
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
}

void Glas_CashItem::PurchaseComplete() {
    CommonEquipProfile& equipment = EquipProfile();
    if (role == ItemRole::Slap) {
        equipment.SetUnlockSlap(slapType);
        // A slap is put in hand by a plain change, while a coil goes through a toggle.
        equipment.UseChange(slapType);
    } else {
        equipment.SetUnlockCoil(coilType);
        // The toggle would take off a coil that is already worn, hence the check.
        if (!equipment.IsCoilEquipped(coilType)) equipment.ToggleEquipCoil(coilType);
    }
    equipment.Save();
    ApplyEquipped(ItemOf(*this));
    // Comes after the unlock, so that the card reads itself as owned and refuses further taps.
    SetInfo();
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) ui->InGamePanel->RefreshItemBar();
}

void Glas_CashPanel::OnWake() {
    // Keeps the preview in step when the weapon changes by some other way than this panel's own
    // refresh.
    Listen<EquipChangeWeaponEvent>(this, &Glas_CashPanel::ShowHeld);
}

void Glas_CashPanel::SetInfo() {
    for (const auto& card : allItems) {
        if (card) card->SetInfo();
    }
    ShowHeld();
}

void Glas_CashPanel::ShowHeld() {
    if (preview) preview->Show(EnumName(EquipProfile().GetCurrentSlapID()));
}

void Glas_CashPanel::Open() {
    SetInfo();
    Show();
}

void Glas_CashPanel::Close() {
    Hide();
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
}

}  // namespace Glastor
