/*
 * Gives the player a free zibbit and, once that one is picked up, opens the rating offer.
 * PlaceReward remembers the spawned zibbit, and OnZibBitPickedUp compares each pickup with it
 * before starting the delay. Five stars lead on to the store's review; closing only lights four.
 */
#include "modes/vannoch/progress/rating.h"

#include "hub/profile/pref_keys.h"
#include "hub/save/saved.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"
#include "services/store/app_review_manager.h"

namespace Vannoch {

void Vh_Rating::PlaceReward() {
    const auto& map = *Level().mapController;
    if (!map.posSpawnRandomZibBit) return;
    map.posFree->SetActive(true);
    _spawnedEpicRef = Pool().InstantiateZibbitMonster(epicRewardType, map.posSpawnRandomZibBit->position(), Yaw(-90));
    if (!_spawnedEpicRef) return;
    _spawnedEpicRef->isPermanent = true;
    _spawnedEpicRef->UpdateUI(0);
    _spawnedEpicRef->PlaySpawnAnimation();
}

void Vh_Rating::OnZibBitPickedUp(const EventHolder::ZibBitPickedUpEvent& event) {
    if (!_spawnedEpicRef || event.ZibBitObj != _spawnedEpicRef) return;
    Log::Info("Rating: Reward picked up! Showing rating in 3s...");
    // Cleared at once, so a repeated event for the same zibbit fails the test above and starts no
    // second delay.
    _spawnedEpicRef = nullptr;
    Level().mapController->posFree->SetActive(false);
    StopRoutines();
    RunRoutine(IeShowRatingAfterDelay(3));
}

Task Vh_Rating::IeShowRatingAfterDelay(float delay) {
    co_await Seconds(delay);
    SetInfo();
}

void Vh_Rating::OnRatingOpened() {
    Ui().joystick->Reset();
}

void Vh_Rating::FiveStar() {
    LightStars(static_cast<int>(star.size()));
    RunRoutine(IeRate());
}

void Vh_Rating::Close() {
    LightStars(4);
}

void Vh_Rating::LightStars(int count) {
    // Stars with an index below the count light up and the others go dark: in a row of five, a
    // count of 4 leaves the last one off.
    for (int i = 0; i < std::ssize(star); ++i) star[i]->SetActive(i < count);
    PlaySound(SoundType::buttonClick);
}

Task Vh_Rating::IeRate() {
    co_await Seconds(0.5);
    // Set before the review is asked for, so the flag records the tap and not what came of the
    // review.
    Saved::SetFlag(PlayerPrefKey::IS_RATE_5_STAR, true);
    AppReviewManager::Instance()->RateAndReview();
}

}  // namespace Vannoch
