#include "modes/ormund/world/portal.h"

#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"

namespace Ormund {

void Portal::OnTriggerEnter(Collider& other) {
    // The rider and his ride are one player: the controller takes the first of their contacts and ignores the rest.
    if (PlayerOf(other)) Root().SwitchWorld();
}

void PortalPrivateServer::SetPrivateServer() {
    if (privateServer) privateServer->SetActive(true);
    if (onlineServer) onlineServer->SetActive(false);
}

void PortalPrivateServer::SetOnlineServer() {
    if (privateServer) privateServer->SetActive(false);
    if (onlineServer) onlineServer->SetActive(true);
}

void PortalPrivateServer::SetActiveServer() {
    const int server = Profile().GetServerType();
    Log::Info("Server Type: {}", EnumName(static_cast<ServerType>(server)));
    if (server == static_cast<int>(ServerType::NoAI)) {
        SetOnlineServer();
    } else {
        SetPrivateServer();
    }
}

}  // namespace Ormund
