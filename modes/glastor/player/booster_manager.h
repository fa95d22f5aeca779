#pragma once

#include <vector>

#include "modes/glastor/data/enums.h"

namespace Engine {
class Image;
}

namespace Glastor {

class Player;

/// The boosters that the player has running.
class BoosterManager : public Component {
public:
    Ref<Glastor::Player> player;
    std::vector<BoosterType> BoosterTypes;

    /// A booster that its video has earned. The skip moves the saved checkpoint on at once.
    void OnUserBooster(BoosterType type);
    void DisableBooster(BoosterType type);
    bool IsBooster(BoosterType type) const;
};

/// A HUD button that plays a video for its booster; a timed one shows a ring that empties over the booster's time.
class BoosterItem : public Component {
public:
    BoosterType boosterType = BoosterType::Spring;
    Ref<Image> circleTimer;
    Ref<Object> vidicon;
    float boosterTimer = 0;  // seconds
    bool IsUse = false;

    void OnClick();
    void UseSkip();

private:
    void OnStart() override;
    void SwitchOn();
    void SwitchOff();

    Tween ring;
};

}  // namespace Glastor
