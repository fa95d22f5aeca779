#include "modes/dravik/offers/admin_pack.h"

#include "engine/ui/text.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "modes/dravik/game_manager.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Dravik::AdminPack {
namespace {

constexpr const char* VideosKey = "DkAdminVideoWatched";
constexpr int Slot = static_cast<int>(ShopPackageType::Admin);

const RawAdmin& Terms() {
    return Hub().rawAdminData.rawAdmins.front();
}

void CountVideo() {
    const int watched = Saved::Count(VideosKey) + 1;
    Store::SetInt(VideosKey, watched);
    Store::Flush();
    if (watched >= Terms().VidCount) Profile().shopSlots.SetShopSlotAtIndex(Slot, 1);
}

}  // namespace

bool IsUnlocked() {
    return Terms().BuyType != BuyType::Video || Profile().shopSlots.GetShopSlotAtIndex(Slot) == 1;
}

void ShowPrice(Object& videoGroup, Text& count) {
    videoGroup.SetActive(true);
    count.SetText(Shared::VideoCountText(Saved::Count(VideosKey), Terms().VidCount));
}

void Buy(Owner& panel, std::function<void()> refresh) {
    AdManager::Instance()->Show(AdsType::Rewarded, {&panel, [refresh] {
                                                        CountVideo();
                                                        refresh();
                                                    }});
}

}  // namespace Dravik::AdminPack
