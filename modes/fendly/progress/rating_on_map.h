#pragma once

#include "modes/fendly/data/enums.h"
#include "modes/fendly/fendly.h"
#include "modes/shared/rating/rating_offer.h"

namespace Fendly {

class FyZibbit;

/// The free zibbit is walked into and carried home like any other; putting it into a slot asks for a rating.
class fyRatingOnMap : public Shared::RatingOffer {
public:
    static constexpr std::string_view FY_HAS_RECEIVED_EPIC_REWARD = "Fy_H_R_E_Reward";

    ZibbitType epicRewardType{125};  // BallerinaCappuccina

    fyRatingOnMap() : RatingOffer(FY_HAS_RECEIVED_EPIC_REWARD) {}

    /// Clears the spot, once the player carries a zibbit of that type.
    void CleanUpEpicReward();
    void OnZibBitPlacedSuccess() override;

private:
    void PlaceReward() override;

    Ref<FyZibbit> _spawnedEpicRef;
    bool _pendingRatingOnPlace = false;
};

}  // namespace Fendly
