#pragma once

#include "modes/shared/rating/rating_offer.h"
#include "modes/vannoch/data/zibbit_type.h"
#include "modes/vannoch/events.h"

namespace Vannoch {

/// The free zibbit never expires, and is picked up like any other; that asks for a rating three seconds later.
class Vh_Rating : public Shared::RatingOffer {
public:
    static constexpr std::string_view HAS_RECEIVED_EPIC_REWARD = "HasReceivedEpicReward";

    ZibbitType epicRewardType = ZibbitType::BallerinaCappuccina;
    std::vector<Ref<Object>> star;  // a row of its own, for a scene that does without the hub's panel

    Vh_Rating() : RatingOffer(HAS_RECEIVED_EPIC_REWARD) {}

    /// The two buttons of that row.
    void FiveStar();
    void Close();

private:
    void OnWake() override { Listen(this, &Vh_Rating::OnZibBitPickedUp); }
    void PlaceReward() override;
    void OnRatingOpened() override;
    void OnZibBitPickedUp(const EventHolder::ZibBitPickedUpEvent& event);
    void LightStars(int count);
    Task IeShowRatingAfterDelay(float delay);
    Task IeRate();

    Ref<ZibBitController> _spawnedEpicRef;
};

}  // namespace Vannoch
