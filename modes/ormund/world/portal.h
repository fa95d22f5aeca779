#pragma once

#include "engine/physics/collider.h"
#include "modes/ormund/ormund.h"

namespace Ormund {

/// The gate to the other world: stepping through saves and builds the mode again there.
class Portal : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Ormund
