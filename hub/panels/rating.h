#pragma once

#include <string>
#include <vector>

#include "hub/hub.h"

namespace Common {

/// Asks for five stars. Once it has had them it never opens again, in any mode.
class Rating : public BaseUI {
public:
    std::vector<Ref<Object>> star;
    float starAnimDuration = 0.3f;   // seconds
    float delayBetweenStars = 0.1f;  // seconds

    static bool IsRatedFiveStar();

    /// Opens it, unless the player has rated.
    void SetInfo() override;

    /// Counts a find in that mode. It opens at find number `firstTarget`, and again after every `repeatTarget` more.
    void OnFoundNewZibbitByMode(const std::string& modeKey, int firstTarget, int repeatTarget);

    void FiveStar();
    void AnimateStars(int count);
    void Close() { Hide(); }

private:
    Task IeRate();

    TaskHandle rating;
};

}  // namespace Common
