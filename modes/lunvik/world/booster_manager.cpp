#include "modes/lunvik/world/booster_manager.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/rivals/bot.h"

namespace Lunvik {
namespace {

PlayerProfiles& Profile() {
    return GameManager02::Instance()->PlayerProfile();
}

const GameConfig& Config() {
    return GameManager02::Instance()->gameConfig;
}

}  // namespace

std::string BoosterManager::Countdown(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void BoosterManager::SetInfo() {
    Run(FreezeCountdown());
    SetGoldRate();
}

void BoosterManager::SetGoldRate() {
    Profile().boosterProfile.goldRateBooster = Config().goldRateX2;
}

Task BoosterManager::SetX2Gold() {
    Profile().boosterProfile.timeX2Gold = Config().timeX2Gold;
    co_await NextFrame();
    SetGoldRate();
    Controller().ChangeTextGoldRateCollectionPlayer();
}

Task BoosterManager::SetFreezeAI() {
    Profile().boosterProfile.timeFreezeAI = Config().timeFreezeAI;
    co_await NextFrame();
    Run(FreezeCountdown());
    Raise(UseFreezeBoosterEvent{});
}

// The tree rivals' factor is the profile's; the mode's own rivals take the same one as their own slow-down.
Task BoosterManager::FreezeCountdown() {
    auto& boosters = Profile().boosterProfile;
    while (boosters.timeFreezeAI > 0) {
        Hud().CheckStatusButtonFreezeAI(boosters.timeFreezeAI);
        co_await Seconds(1);
        boosters.timeFreezeAI -= 1;
        boosters.speedRateAI = Config().speedFreeze;
        SlowRivals(boosters.speedRateAI);
    }
    boosters.speedRateAI = Config().speedNormal;
    SlowRivals(boosters.speedRateAI);
    Hud().CheckStatusButtonFreezeAI(boosters.timeFreezeAI);
    Raise(CancleFreezeBoosterEvent{});
}

void BoosterManager::SlowRivals(float factor) {
    if (const auto& bots = Controller()._mapManager->spawnBotManager) bots->SetSpeedFactor(factor);
}

}  // namespace Lunvik
