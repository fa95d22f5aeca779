/*
 * Swaps the server each time the player enters the portal, using the type stored in the profile.
 */
#include "modes/lunvik/world/portal.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"

namespace Lunvik {

void PortalPrivateServer::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    auto& profile = GameManager02::Instance()->PlayerProfile();
    constexpr int Normal = 0, NoAI = 1;
    // The stored type picks the load and is then flipped: 1 loads the private server and stores 0,
    // so the next entry loads the other.
    if (profile.GetServerType() == NoAI) {
        Ui().LoadPrivateServer();
        profile.SetServerType(Normal);
        Log::Info("<color=Green>No AI</color>");
    } else {
        Ui().LoadAIServer();
        profile.SetServerType(NoAI);
        Log::Info("<color=Green>AI Server</color>");
    }
}

}  // namespace Lunvik
