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

/// A jetpack for the booster's time: gravity off, and the panel's arrows fly it up and down.
class PlayerJetpack : public TickableBehaviour {
public:
    Ref<Glastor::Player> player;
    Ref<Object> g_jetpack;
    float speed = 6;  // metres a second, up or down
    bool state = false;
    float currentDirection = 0;  // -1 down, 0 hover, 1 up

    void ActiveJetpack();
    void DisableJetpack();
    void MoveUp() { currentDirection = 1; }
    void MoveDown() { currentDirection = -1; }
    void MoveExit() { currentDirection = 0; }

    void OnTickableUpdated(float dt) override;

private:
    void OnStart() override { DisableJetpack(); }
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
