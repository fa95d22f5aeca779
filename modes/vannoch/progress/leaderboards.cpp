/*
 * Keeps the player's score on two boards, one for money and one for speed. Both take new totals
 * from UpdateProfileEvent, can read the same figure from the profile, and name their rivals after
 * the level's bots.
 */
#include "modes/vannoch/progress/leaderboards.h"

#include "modes/vannoch/events.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"

namespace Vannoch {

void Vh_LeaderBoardMonneyManager::OnWake() {
    Listen(this, [this](const EventHolder::UpdateProfileEvent& event) { UpdatePlayerScore(event.TotalCash); });
}

double Vh_LeaderBoardMonneyManager::PlayerScore() const {
    return Profile().purse.TotalEarned();
}

std::string Vh_LeaderBoardMonneyManager::RivalName() const {
    return Level().GetRandomBotName();
}

void Vh_LeaderBoardManager::OnWake() {
    Listen(this, [this](const EventHolder::UpdateProfileEvent& event) { UpdatePlayerScore(event.TotalSpeed); });
    // The rebirth event brings the rebirth level and no speed, so the score is read back from the
    // profile.
    Listen<EventHolder::RebirthEvent>(this, [this] { UpdatePlayerScore(PlayerScore()); });
}

double Vh_LeaderBoardManager::PlayerScore() const {
    return Profile().TotalSpeedEarn;
}

std::string Vh_LeaderBoardManager::RivalName() const {
    return Level().GetRandomBotName();
}

}  // namespace Vannoch
