#pragma once

#include <vector>

#include "engine/async/tween.h"
#include "modes/shared/shared.h"

namespace Shared {

/// A mode's own panel that asks for five stars, under the key that the hub's asks with: once the player has given
/// five, it never opens again, in any mode.
class StarRatingPanel : public BaseUI {
public:
    static constexpr const char* IS_RATE_5_STAR = "IsRate5Star";

    std::vector<Ref<Object>> star;  // the five stars, the first one first

    /// Opens it with no star lit, unless the player has rated.
    void SetInfo() override;
    /// Four stars stay lit, and the panel goes half a second later, even while play is paused.
    void Close();
    /// Every star lit; half a second later the rating is kept and the panel goes. Tapped again meanwhile, it waits.
    void FiveStar();

protected:
    /// Just shown.
    virtual void OnShown() {}
    /// The five stars have been kept.
    virtual void OnRated() {}

private:
    void Light(int count);
    Task IeRate();

    Tween hideLater;
    TaskHandle rating;
};

}  // namespace Shared
