/*
 * Runs the timed boosters and puts booster stands on the map. Times, rates and held counts live in
 * the profile's boosterProfile, and the settings are read from the game configuration at each use.
 * The freeze is a coroutine that counts down in one-second steps and restores the normal speed at
 * its end; the shield stands come from a second, endless coroutine.
 */
#include "modes/lunvik/world/booster_manager.h"

#include "art/ui/sprites.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/shared/houses/items.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Lunvik {
namespace {

const GameConfig& Config() {
    return GameManager02::Instance()->gameConfig;
}

}  // namespace

std::string BoosterManager::Countdown(float seconds) {
    // The fraction is cut off, and minutes don't roll over into hours: 125.9 gives 02:05 and 3661
    // gives 61:01.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void BoosterManager::SetInfo() {
    // Picks up freeze time still on the profile. With none, the countdown goes straight to its
    // end, which sets the normal speed and raises the cancel event.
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
    // Started only once the time is set, as the countdown reads it from the profile.
    Run(FreezeCountdown());
    Raise(UseFreezeBoosterEvent{});
}

// The tree rivals' factor is the profile's; the mode's own rivals take the same one as their own slow-down.
Task BoosterManager::FreezeCountdown() {
    auto& boosters = Profile().boosterProfile;
    while (boosters.timeFreezeAI > 0) {
        // A time of 3 shows 3, 2 and 1 here, a second apart, and 0 after the loop.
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

void BoosterManager::Spawn(BoosterType type) {
    if (boosterCount >= Config().boosterMax) return;
    const auto& points = Controller()._posSpawnManager;
    const auto point = points ? points->GetSpawnPoint() : Ref<Transform>{};
    if (!point) return;
    const bool shield = type == BoosterType::Shield;
    auto& pickup = Ormund::StandTemplate({.label = shield ? "SHIELD" : "MAGIC KEY",
                                          .icon = Art::Icon(shield ? "shield" : "lock"),
                                          .color = shield ? Color::Hex(0x4fc3f7) : Color::Hex(0xffd23f),
                                          .placement = fmt::format("watch_ads_booster_{}", EnumName(type))})
                       .Instantiate({.position = point->position(), .parent = transform()});
    pickup.points = points;
    GuardStand(pickup);
    pickup.onGranted = {this, [type](Ormund::RewardStand&) {
                            auto& boosters = Profile().boosterProfile;
                            type == BoosterType::Shield ? boosters.ChangeShield(1) : boosters.ChangeMagicKey(1);
                            RewardGranted();
                        }};
    // Counted only once a stand is placed, so a try that found no point doesn't use up the limit.
    ++boosterCount;
}

Task BoosterManager::SpawnBoosterRewardOnMap() {
    for (;;) {
        // The wait comes first, so no stand appears at once. A spawn that was declined is simply
        // tried again after the next wait.
        co_await Seconds(Config().timeSpawnBooster);
        Spawn(BoosterType::Shield);
    }
}

void BoosterManager::UseShield() {
    auto& boosters = Profile().boosterProfile;
    // With no shield held, nothing changes and no event goes out.
    if (boosters.shield <= 0) return;
    boosters.ChangeShield(-1);
    CheckBoosterShieldActive();
}

void BoosterManager::UseMagicKey() {
    auto& boosters = Profile().boosterProfile;
    if (boosters.magicKey <= 0) return;
    boosters.ChangeMagicKey(-1);
    Log::Info("Unlock house");
}

void BoosterManager::SlowRivals(float factor) {
    // The bot manager may be unset; then only the profile's rate changes.
    if (const auto& bots = Controller()._mapManager->spawnBotManager) bots->SetSpeedFactor(factor);
}

}  // namespace Lunvik
