#pragma once

#include "modes/vannoch/player/player.h"

namespace Vannoch {

class Vh_PlayerMove : public Component {
public:
    Ref<Player> player;

    void Jump();
    void SetSlowMode(bool isActive) { _isSlowMode = isActive; }

private:
    void OnUpdate() override;

    bool _isSlowMode = false;
};

}  // namespace Vannoch
