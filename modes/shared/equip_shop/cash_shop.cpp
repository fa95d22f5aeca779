/*
 * Shows the six items and the admin pack with their state, and sells the items for rewarded
 * videos. A tap on a card starts a video, its callback counts it and may unlock the item, and
 * SetInfor then redraws the card. The admin pack goes through the AdminPackTerms functions
 * instead.
 */
#include "modes/shared/equip_shop/cash_shop.h"

#include "engine/platform/store.h"
#include "engine/ui/text.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/ads/ad_manager.h"

namespace Shared {
namespace {

using Common::SharedItem;

// What a card sells and the name on it; its place in Wares is the slot number.
struct Ware {
    SharedItem::Type item;
    std::string_view name;
};

/// By equipment slot.
constexpr std::array<Ware, 6> Wares{{{Common::CoilType::SpeedCoil, "Speed Coil"},
                                     {Common::CoilType::GravityCoil, "Jump Coil"},
                                     {Common::CoilType::FusionCoil, "Fusion Coil"},
                                     {Common::SlapType::Hook, "抓钩"},
                                     {Common::SlapType::InfinitySlap, "无尽拍打"},
                                     {Common::SlapType::CosmicSlap, "宇宙拍打"}}};

}  // namespace

SharedItem CashShopWare::item() const {
    // A slot outside 0 to 5 throws std::out_of_range.
    return Wares.at(slot()).item;
}

void CashShopWare::SetInfor() {
    ShowPictures();
    txtName->SetText(Wares.at(slot()).name);
    btnPurchased->SetActive(item().IsUnlocked());
    // A locked item that is not sold for videos shows neither button.
    btnVideo->SetActive(!item().IsUnlocked() && item().buyType() == Common::BuyType::Video);
    txtVidCount->SetText(VideoCountText(item().videosWatched(), item().videosNeeded()));
}

void CashShopWare::OnClick() {
    // The whole card takes the tap, even with its video button hidden, so the conditions are
    // tested again here.
    if (item().IsUnlocked() || item().buyType() != Common::BuyType::Video) return;
    Orl::Ads::ShowRewarded("", {this, &CashShopWare::OnVideoWatched});
}

void CashShopWare::OnVideoWatched() {
    // If 3 videos are needed, the first two only raise the count and the third unlocks and equips
    // the item.
    if (item().CountVideo() >= item().videosNeeded()) {
        UnlockAndEquip(item());
        OnUnlocked();
    }
    // The flush follows the unlock and OnUnlocked, so what they stored is written out along with
    // the count.
    Engine::Store::Flush();
    SetInfor();
    AfterVideo();
}

void CashShopBase::SetInfor() {
    for (const auto& each : wares()) each->SetInfor();
    purchasedBtn->SetActive(pack.IsUnlocked());
    buyAdminBtn->SetActive(!pack.IsUnlocked());
    pack.ShowPrice(*vidIcon, *adminPriceText);
}

void CashShopBase::Open() {
    SetInfor();
    Show();
}

void CashShopBase::OnBuyAdmin() {
    pack.Buy(*this, [this] { SetInfor(); });
}

}  // namespace Shared
