#include "modes/dravik/offers/cash_shop.h"

#include "engine/platform/store.h"
#include "modes/dravik/camera/camera_controller.h"
#include "modes/dravik/events.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/offers/admin_pack.h"
#include "modes/dravik/offers/stands.h"
#include "services/services.h"

namespace Dravik {
namespace {

struct Ware {
    SharedItem::Type item;
    std::string_view name;
};

/// By `KvSLotHomeType`.
constexpr std::array<Ware, 6> Wares{{{CoilType::SpeedCoil, "Speed Coil"},
                                     {CoilType::GravityCoil, "Jump Coil"},
                                     {CoilType::FusionCoil, "Fusion Coil"},
                                     {SlapType::Hook, "抓钩"},
                                     {SlapType::InfinitySlap, "无尽拍打"},
                                     {SlapType::CosmicSlap, "宇宙拍打"}}};

const Ware& WareOf(KvSLotHomeType type) {
    return Wares.at(static_cast<int>(type));
}

}  // namespace

SharedItem CashShopItem::item() const {
    return WareOf(type).item;
}

void CashShopItem::SetInfor() {
    icon->SetSprite(Game().spriteCollection.GetSlot(type));
    background->SetSprite(Game().spriteCollection.GetBgCashShop());
    txtName->SetText(WareOf(type).name);
    btnPurchased->SetActive(item().IsUnlocked());
    btnVideo->SetActive(!item().IsUnlocked() && item().buyType() == BuyType::Video);
    txtVidCount->SetText(Shared::VideoCountText(item().videosWatched(), item().videosNeeded()));
}

void CashShopItem::OnClick() {
    if (item().IsUnlocked() || item().buyType() != BuyType::Video) return;
    ShowRewarded("", {this, &CashShopItem::OnVideoWatched});
}

void CashShopItem::OnVideoWatched() {
    if (item().CountVideo() >= item().videosNeeded()) {
        Shared::UnlockAndEquip(item());
    }
    Store::Flush();
    SetInfor();
    RefreshHomeSlots();
}

void CashShopPanel::SetInfor() {
    for (const auto& each : allItems) each->SetInfor();
    purchasedBtn->SetActive(AdminPack::IsUnlocked());
    buyAdminBtn->SetActive(!AdminPack::IsUnlocked());
    AdminPack::ShowPrice(*vidIcon, *adminPriceText);
}

void CashShopPanel::Open() {
    SetInfor();
    Show();
    if (inShopView || !Controller()._CameraController) return;
    inShopView = true;
    Dk_CameraController& camera = *Controller()._CameraController;
    camera.SwitchFirstPersionCamera({&camera, &Dk_CameraController::SwitchShopCameraCallback});
}

void CashShopPanel::Close() {
    Hide();
    if (!inShopView || !Controller()._CameraController) return;
    inShopView = false;
    Dk_CameraController& camera = *Controller()._CameraController;
    camera.Run(camera.SmoothTransitionToThirdPerson());
}

void CashShopPanel::OnBuyAdmin() {
    AdminPack::Buy(*this, [this] { SetInfor(); });
}

}  // namespace Dravik
