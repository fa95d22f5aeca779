/*
 * Carries an offer from step to reward: the player's entry starts the ring, and a full ring leads
 * to OnProgressComplete, which shows a rewarded video or hands over at once. SetInfo brings the
 * count and the offer's visibility up to date, on four shop and reward events as well as on
 * accepted entries.
 */
#include "modes/shared/offers/map_offer.h"

#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "hub/events.h"
#include "services/services.h"

namespace Shared {
using namespace Common;

namespace {

constexpr float PlacingDelay = 2.5f;   // seconds
constexpr float StandingReach = 1.2f;  // metres from the middle of the pad

bool IsPlayer(Ref<Collider> collider) {
    return collider->HasTag("Player");
}

}  // namespace

void MapOffer::OnWake() {
    // Twice the fillTime gives half the speed, and the floor of 0.01 keeps a zero from being
    // divided by.
    progressReward->speed = Common::ProgressRing::Empty / std::max(fillTime, 0.01f);
    progressReward->action.Add(this, &MapOffer::OnProgressComplete);
    Listen<FinishWatchingAd>(this, &MapOffer::SetInfo);
    Listen<ItemUnlockedSuccessEvent>(this, &MapOffer::SetInfo);
    Listen<EquipChangeWeaponEvent>(this, &MapOffer::SetInfo);
    Listen<RefreshSkinShopEvent>(this, &MapOffer::SetInfo);
}

void MapOffer::SetInfo() {
    const auto videos = VideosToGo();
    videoHolder->SetActive(videos.has_value());
    if (videos) videoCount->SetText(VideoCountText(videos->watched, videos->needed));
    if (IsTaken()) object().SetActive(false);
}

void MapOffer::Initialize() {
    _canStartProgress = false;
    progressReward->StopAndEmpty();
    SetInfo();
    // A countdown from an earlier Initialize must end here, or it would open the pad before the
    // new delay is over.
    StopRoutines();
    RunRoutine(EnableProgressRoutine());
}

Task MapOffer::EnableProgressRoutine() {
    co_await Seconds(PlacingDelay);
    _canStartProgress = true;
    // OnTriggerEnter turned away a player who was on the pad during the delay, so the ring is
    // started for him here.
    if (std::ranges::any_of(Physics::OverlapSphere(transform().position(), StandingReach), IsPlayer)) {
        progressReward->isFill = true;
    }
}

void MapOffer::OnTriggerEnter(Collider& other) {
    if (!_canStartProgress || !IsPlayer(other)) return;
    progressReward->isFill = true;
    SetInfo();  // not every shop announces what it sells
}

void MapOffer::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) progressReward->StopAndEmpty();
}

void MapOffer::OnProgressComplete() {
    if (!keepsRingFull) progressReward->StopAndEmpty();
    if (VideosToGo()) {
        ShowRewarded(Placement(), {this, &MapOffer::OnWatchVideoSuccess});
    } else {
        OnFilledWithoutVideo();
    }
}

bool ItemOffer::IsTaken() const {
    const auto* skin = std::get_if<CharacterType>(&item.type());
    // Being for show matters for skins alone; a slap or a coil is taken only once it is owned.
    return IsOwned(item) || (skin && !IsForShow(*skin));
}

std::optional<MapOffer::Videos> ItemOffer::VideosToGo() const {
    if (item.buyType() != BuyType::Video) return std::nullopt;
    return Videos{item.videosWatched(), item.videosNeeded()};
}

}  // namespace Shared
