#pragma once

#include "modes/kelvora/kelvora.h"

namespace Kelvora {

class kvPlayerAction : public Component {
public:
    bool isDie = false, isWin = false, IsAttack = false;

    void SetAttack() { IsAttack = true; }
    void OnDie() { isDie = true; }
};

}  // namespace Kelvora
