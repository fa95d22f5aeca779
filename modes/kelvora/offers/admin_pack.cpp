#include "modes/kelvora/offers/admin_pack.h"

#include "engine/ui/text.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "modes/kelvora/hud/purchase_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Kelvora::AdminPack {
namespace {

constexpr const char* VideosKey = "AdminVideoWatched";

const RawAdmin& Terms() {
    return Hub().rawAdminData.rawAdmins.front();
}

void CountVideo() {
    const int watched = Saved::Count(VideosKey) + 1;
    Store::SetInt(VideosKey, watched);
    Store::Flush();
    if (watched < Terms().VidCount) return;
    Profile().iapProfile.SetShopIAPPurchasedAtIndex(IapProfile::AdminPack, 1);
    Ui().PurchasePanel->SetInfo(Game().kvSpriteCollection.iconAdmin);
}

}  // namespace

bool IsUnlocked() {
    return Profile().iapProfile.GetShopIAPPurchasedAtIndex(IapProfile::AdminPack) != 0;
}

void ShowPrice(Object& videoGroup, Text& count) {
    videoGroup.SetActive(Terms().BuyType == BuyType::Video);
    count.SetText(Shared::VideoCountText(Saved::Count(VideosKey), Terms().VidCount));
}

void Buy(Owner& panel, std::function<void()> refresh) {
    if (Terms().BuyType != BuyType::Video) return;
    ShowRewarded("", {&panel, [refresh] {
                          CountVideo();
                          refresh();
                      }});
}

}  // namespace Kelvora::AdminPack
