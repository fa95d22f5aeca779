/*
 * Keeps the admin pack's unlock as a saved count of videos and a shop slot that holds 1 once the
 * pack is owned. Buying plays a rewarded video, whose reward moves the count and then refreshes
 * the caller's panel.
 */
#include "modes/dravik/offers/admin_pack.h"

#include "engine/ui/text.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "modes/dravik/game_manager.h"
#include "modes/shared/equip_shop/admin.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Dravik::AdminPack {
namespace {

constexpr const char* VideosKey = "DkAdminVideoWatched";
constexpr int Slot = static_cast<int>(ShopPackageType::Admin);

using Shared::AdminTerms;

void CountVideo() {
    if (Shared::CountAdminVideo(VideosKey)) Profile().shopSlots.SetShopSlotAtIndex(Slot, 1);
}

}  // namespace

// A pack that is not sold for videos counts as unlocked with no slot written.
bool IsUnlocked() {
    return AdminTerms().BuyType != BuyType::Video || Profile().shopSlots.GetShopSlotAtIndex(Slot) == 1;
}

void ShowPrice(Object& videoGroup, Text& count) {
    videoGroup.SetActive(true);
    count.SetText(Shared::VideoCountText(Saved::Count(VideosKey), AdminTerms().VidCount));
}

void Buy(Owner& panel, std::function<void()> refresh) {
    AdManager::Instance()->Show(AdsType::Rewarded, {&panel, [refresh] {
                                                        // Counting comes first, so the refresh already reads
                                                        // the new count and, after the last video, the
                                                        // unlocked slot.
                                                        CountVideo();
                                                        refresh();
                                                    }});
}

}  // namespace Dravik::AdminPack
