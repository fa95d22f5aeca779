#include "modes/vannoch/offers/skin_shop.h"

#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/offers/reward_handler.h"

namespace Vannoch {

void Vh_SkinItem::OnOwnedTap() {
    SkinProfile().ToggleEquipSkin(type);
    Ui().shopSkinPanel->RefreshUI();
    Level().RespawnPlayerOnly(false);
}

void Vh_SkinItem::OnBuyWithCash() {
    if (!Profile().ChangeCash(-cashPrice())) return Ui().ShowNotEnoughMoney();
    UnlockItem();
}

std::string Vh_SkinItem::Placement() const {
    return fmt::format("{}buy_skin_With_ad{}", CurrentModeName(), type);
}

void Vh_SkinItem::OnWatchVideoSuccess() {
    TrackShowReward();
    if (!Shared::CountVideoAndAnnounce(item())) return SetInfo();
    UnlockItem();
    Shared::TrackItem(TrackingEvent::UNLOCK, item());
}

void Vh_SkinItem::UnlockItem() {
    Shared::UnlockAndEquip(item());
    Ui().shopSkinPanel->RefreshUI();
    ApplyEquipped(item());
}

void Vh_ShopSkinPanel::SetInfo() {
    Ui().OpenWindow(*this);
    RefreshUI();
}

void Vh_ShopSkinPanel::Close() {
    Ui().CloseWindow(*this);
    PlaySound(SoundType::buttonClick);
}

}  // namespace Vannoch
