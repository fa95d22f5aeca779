#include "modes/ormund/interface/progress/leaderboard.h"

#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/game_manager.h"

namespace Ormund {

void LeaderBoardManager::OnWake() {
    Listen(this, [this](const CupChangeEvent& event) { UpdatePlayerScore(event.Cup); });
}

double LeaderBoardManager::PlayerScore() const {
    const PlayerProfiles* profile = Manager().PlayerProfile();
    return profile ? profile->Cup : 0;
}

}  // namespace Ormund
