#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/house_lock/lock_base.h"

namespace Ormund {

/// The trigger of a lock pad. At home the player locks with it; a rival locks its own house with its floor-1 pad.
class LockBaseButton : public Component {
public:
    Ref<LockBase> lockBase;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Ormund
