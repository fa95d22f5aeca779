/*
 * Counts finds for each mode in the save and opens the popup when a target is reached. Once the
 * five-star flag is stored, both counting and opening stop.
 */
#include "hub/panels/rating.h"

#include "hub/profile/pref_keys.h"
#include "hub/save/saved.h"
#include "services/store/app_review_manager.h"

namespace Common {

bool Rating::IsRatedFiveStar() {
    return Saved::Flag(PlayerPrefKey::IS_RATE_5_STAR);
}

void Rating::SetInfo() {
    if (IsRatedFiveStar()) return;
    AnimateStars(0);
    Show();
}

void Rating::OnFoundNewZibbitByMode(const std::string& modeKey, int firstTarget, int repeatTarget) {
    if (IsRatedFiveStar()) return;
    const std::string shownKey = modeKey + "_FirstRatePopupShown";
    const std::string repeatKey = modeKey + "_RepeatFoundCount";
    const bool wasShown = Saved::Flag(shownKey);
    const std::string countKey = wasShown ? repeatKey : modeKey + "_UniqueFoundCount";

    const int finds = Saved::Count(countKey) + 1;
    Store::SetInt(countKey, finds);
    // With targets 3 and 5, the popup is due at find 3. From then on the repeat count is used,
    // starting at zero, so it is due again at finds 8 and 13.
    const bool isDue = finds >= (wasShown ? repeatTarget : firstTarget);
    if (isDue) {
        Saved::SetFlag(shownKey, true);
        Store::SetInt(repeatKey, 0);
    }
    Store::Flush();
    if (isDue) SetInfo();
}

void Rating::FiveStar() {
    // Further taps are ignored while the first one is waiting to finish.
    if (rating.IsRunning()) return;
    AnimateStars(5);
    rating = Run(IeRate());
}

void Rating::AnimateStars(int count) {
    for (int i = 0; i < std::ssize(star); ++i) {
        KillTweens(*star[i]);
        star[i]->SetActive(i < count).SetLocalScale(0);
        if (i < count) ScaleTo(*star[i], 1, starAnimDuration).SetEase(Ease::OutBack).SetDelay(i * delayBetweenStars);
    }
}

Task Rating::IeRate() {
    // With the default timings the fifth star starts at 0.4 and ends at 0.7 seconds, just before
    // this wait is over.
    co_await Seconds(0.8);
    Saved::SetFlag(PlayerPrefKey::IS_RATE_5_STAR, true);
    AppReviewManager::Instance()->RateAndReview();
    Hide();
}

}  // namespace Common
