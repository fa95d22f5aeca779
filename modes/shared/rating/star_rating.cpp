/*
 * Shows a panel of stars and stores a five-star answer. `Close` and `FiveStar` both light stars
 * and hide the panel half a second later, but `FiveStar` also writes the key that makes `SetInfo`
 * refuse to open.
 */
#include "modes/shared/rating/star_rating.h"

#include "engine/async/tweens.h"
#include "engine/platform/store.h"

namespace Shared {

void StarRatingPanel::SetInfo() {
    if (Store::GetInt(IS_RATE_5_STAR, 0) == 1) {
        Log::Info("RateUsPanel: Not showing - already rated 5 stars");
        return;
    }
    Log::Info("RateUsPanel: Showing panel");
    Light(0);
    Show();
    OnShown();
}

void StarRatingPanel::Light(int count) {
    for (int i = 0; i < std::ssize(star); ++i)
        if (const auto& one = star[static_cast<std::size_t>(i)]) one->SetActive(i < count);
}

void StarRatingPanel::Close() {
    Light(4);
    // Closing again restarts the half second instead of leaving two timers running.
    hideLater.Kill();
    hideLater = After(0.5f, [this] { Hide(); }).Unscaled();
}

void StarRatingPanel::FiveStar() {
    if (rating.IsRunning()) return;
    Light(static_cast<int>(star.size()));
    rating = Run(IeRate());
}

Task StarRatingPanel::IeRate() {
    co_await Seconds(0.5f);
    Store::SetInt(IS_RATE_5_STAR, 1);
    Store::Flush();
    OnRated();
    Hide();
}

}  // namespace Shared
