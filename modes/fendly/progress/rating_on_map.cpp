/*
 * Puts a free zibbit on the map and asks for a rating once it is placed at home. CleanUpEpicReward
 * arms the request, and the next successful placement uses it up.
 */
#include "modes/fendly/progress/rating_on_map.h"

#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/world/zibbit.h"

namespace Fendly {

void fyRatingOnMap::PlaceReward() {
    const Object& spot = Controller().posFree->SetActive(true);
    _spawnedEpicRef = Pools().SpawnZibbit(static_cast<int>(epicRewardType), spot.position());
    if (!_spawnedEpicRef) return;
    _spawnedEpicRef->type = epicRewardType;
    _spawnedEpicRef->transform().SetRotation(Yaw(-90));
}

void fyRatingOnMap::CleanUpEpicReward() {
    // Emptying the reference first means a second call cannot arm the request or return the zibbit
    // again.
    if (const auto waiting = std::exchange(_spawnedEpicRef, {})) {
        _pendingRatingOnPlace = true;
        ReturnToPool(waiting->object());
    }
    Controller().posFree->SetActive(false);
}

void fyRatingOnMap::OnZibBitPlacedSuccess() {
    if (std::exchange(_pendingRatingOnPlace, false)) {
        SetInfo();
    } else {
        RatingOffer::OnZibBitPlacedSuccess();
    }
}

}  // namespace Fendly
