/*
 * Sells the admin pack for rewarded videos. Buy shows a video, CountVideo counts it, and the one
 * that completes the price marks the pack as purchased in the profile, which IsUnlocked reads.
 */
#include "modes/kelvora/offers/admin_pack.h"

#include "engine/ui/text.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "modes/kelvora/hud/purchase_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/shared/equip_shop/admin.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Kelvora::AdminPack {
namespace {

constexpr const char* VideosKey = "AdminVideoWatched";

using Shared::AdminTerms;

void CountVideo() {
    // Until the count is complete the function ends here, with neither purchase nor picture.
    if (!Shared::CountAdminVideo(VideosKey)) return;
    Profile().iapProfile.SetShopIAPPurchasedAtIndex(IapProfile::AdminPack, 1);
    Ui().PurchasePanel->SetInfo(Game().kvSpriteCollection.iconAdmin);
}

}  // namespace

bool IsUnlocked() {
    return Profile().iapProfile.GetShopIAPPurchasedAtIndex(IapProfile::AdminPack) != 0;
}

void ShowPrice(Object& videoGroup, Text& count) {
    videoGroup.SetActive(AdminTerms().BuyType == BuyType::Video);
    count.SetText(Shared::VideoCountText(Saved::Count(VideosKey), AdminTerms().VidCount));
}

void Buy(Owner& panel, std::function<void()> refresh) {
    if (AdminTerms().BuyType != BuyType::Video) return;
    // The callback holds its own copy of `refresh`, as it may run after Buy has returned. Counting
    // comes first, so the refresh sees the new count.
    ShowRewarded("", {&panel, [refresh] {
                          CountVideo();
                          refresh();
                      }});
}

}  // namespace Kelvora::AdminPack
