#include "modes/lunvik/world/portal.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/trap_manager.h"

namespace Lunvik {

void PortalPrivateServer::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    auto& profile = GameManager02::Instance()->PlayerProfile();
    constexpr int Normal = 0, NoAI = 1;
    // Another server: the traps laid on this one stay behind.
    if (const auto controller = GameControllerZibbit::Instance(); controller && controller->trapManager)
        controller->trapManager->ClearTraps();
    if (profile.GetServerType() == NoAI) {
        Ui().Run(Ui().LoadServer("Private server"));
        profile.SetServerType(Normal);
        Log::Info("<color=Green>No AI</color>");
    } else {
        Ui().Run(Ui().LoadServer("Server with rivals"));
        profile.SetServerType(NoAI);
        Log::Info("<color=Green>AI Server</color>");
    }
}

}  // namespace Lunvik
