/*
 * Offers a free reward and asks for ratings. One path waits `timeToReward` seconds from the start
 * and places the reward unless a saved flag says it was given; the other counts placed zibbits and
 * opens the hub's panel. Both paths do nothing once five stars are recorded.
 */
#include "modes/shared/rating/rating_offer.h"

#include "art/level/fixtures.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "engine/platform/log.h"
#include "engine/render/world_sprite.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/rating.h"
#include "hub/save/saved.h"

namespace Shared {

bool RatingOffer::IsRatedFiveStar() {
    return Common::Rating::IsRatedFiveStar();
}

Task RatingOffer::AwaitReward() {
    co_await Seconds(timeToReward);
    if (!IsRatedFiveStar()) SpawnFreeEpicReward();
}

void RatingOffer::SpawnFreeEpicReward() {
    if (Common::Saved::Flag(receivedKey)) return;
    // Saved and flushed before the reward is placed, so that quitting right afterwards cannot earn
    // a second one.
    Common::Saved::SetFlag(receivedKey, true);
    Store::Flush();
    PlaceReward();
}

void RatingOffer::OnZibBitPlacedSuccess() {
    // With a target of 5, four calls just count; the fifth resets the count and asks.
    if (IsRatedFiveStar() || ++_currentPlaceCount < targetPlaceCount) return;
    _currentPlaceCount = 0;
    SetInfo();
}

void RatingOffer::SetInfo() {
    if (IsRatedFiveStar()) {
        Log::Info("RateUsPanel: Not showing - already rated 5 stars");
        return;
    }
    Log::Info("RateUsPanel: Showing panel");
    Common::HubUI().rating->SetInfo();
    OnRatingOpened();
}

Object& AddFreeZibbitPad(Object& spot) {
    using namespace Art;
    constexpr float AboveLabels = 6.6f;  // metres: the zibbit has labels of its own
    const auto pad = Level::Pad(spot, "FreeZibbitPad", {}, {.color = Hue::Pink, .diameter = 4.5f});
    Level::Label(spot, "Free", {0, AboveLabels, 0}, "FREE!", 1.3f, Hue::Yellow);
    Level::Hover(Level::Emblem(spot, "Gift", {0, AboveLabels + 1.9f, 0}, Icon("gift"), 2.2f).object(), 0, 0.25f);
    return *pad.root;
}

}  // namespace Shared
