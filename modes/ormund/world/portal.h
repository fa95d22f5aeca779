#pragma once

#include "engine/physics/collider.h"
#include "modes/ormund/ormund.h"

namespace Ormund {

/// The gate to the other world: stepping through saves and builds the mode again there.
class Portal : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// The server gate: it shows which server the map runs, the private one or the online one. Walking through it does
/// nothing.
class PortalPrivateServer : public Component {
public:
    Ref<Object> privateServer, onlineServer;  // its two looks

    void SetPrivateServer();
    void SetOnlineServer();

    /// The look of the server that the profile names.
    void SetActiveServer();

private:
    void OnStart() override { SetPrivateServer(); }
};

}  // namespace Ormund
