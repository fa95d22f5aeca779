#pragma once

#include "engine/physics/collider.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// The portal between the two servers of the mode, the one with rivals and the private one. Stepping in swaps them,
/// behind a fade; the rivals stay as they are.
class PortalPrivateServer : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Lunvik
