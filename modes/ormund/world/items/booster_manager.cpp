/*
 * Spends and counts down the boosters kept in the profile, and brings shield stands to the map.
 * The freeze is a coroutine that lowers its remaining seconds in the profile itself, so time left
 * over when SetInfo runs is counted on from there. SetFreezeAI stops that coroutine before it
 * starts another, as two of them would take two seconds off for each one that passes. The stand
 * spawner is a separate loop without an end.
 */
#include "modes/ormund/world/items/booster_manager.h"

#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"

namespace Ormund {

void BoosterManager::SetInfo() {
    const GameConfig& config = Manager().gameConfig;
    BoosterProfiles& boosters = Profile().boosterProfile;
    boosters.goldRateBooster = config.goldRateX2;  // the doubled gold holds for as long as the mode runs
    freeze = Run(FreezeCountdown());
    Run(SpawnStands());
}

void BoosterManager::SetX2Gold() {
    Profile().boosterProfile.timeX2Gold = Manager().gameConfig.timeX2Gold;
    Run(RestartGoldRate());
}

Task BoosterManager::RestartGoldRate() {
    co_await NextFrame();
    Profile().boosterProfile.goldRateBooster = Manager().gameConfig.goldRateX2;
}

void BoosterManager::SetFreezeAI() {
    Profile().boosterProfile.timeFreezeAI = Manager().gameConfig.timeFreezeAI;
    freeze.Stop();
    freeze = Run(FreezeCountdown());
    Raise(UseFreezeBoosterEvent{});
}

bool BoosterManager::IsFreezing() const {
    return Profile().boosterProfile.timeFreezeAI > 0;
}

Task BoosterManager::FreezeCountdown() {
    const GameConfig& config = Manager().gameConfig;
    BoosterProfiles& boosters = Profile().boosterProfile;
    while (boosters.timeFreezeAI > 0) {
        onFreezeTime(boosters.timeFreezeAI);
        co_await Seconds(1);
        boosters.timeFreezeAI -= 1;
        boosters.speedRateAI = config.speedFreeze;
    }
    // With no time left the loop is skipped, yet the normal speed, the 0 and the closing event
    // still go out, so SetInfo also brings the rivals to their normal speed. Setting 0 outright
    // matters for a time with a fraction: 2.5 would end at -0.5.
    boosters.timeFreezeAI = 0;
    boosters.speedRateAI = config.speedNormal;
    onFreezeTime(0);
    Raise(CancleFreezeBoosterEvent{});
}

void BoosterManager::CheckBoosterShieldActive() {
    const auto player = Root()._pThirdPersonController;
    if (player && player->_shieldFx) player->_shieldFx->SetActive(Profile().boosterProfile.shield > 0);
}

bool BoosterManager::UseShield() {
    BoosterProfiles& boosters = Profile().boosterProfile;
    // Checked first, so the count never drops below zero here, and false tells the caller that
    // nothing was spent.
    if (boosters.shield <= 0) return false;
    boosters.ChangeShield(-1);
    // Spending the last shield has to switch the effect off as well.
    CheckBoosterShieldActive();
    return true;
}

bool BoosterManager::UseMagicKey() {
    BoosterProfiles& boosters = Profile().boosterProfile;
    if (boosters.magicKey <= 0) return false;
    boosters.ChangeMagicKey(-1);
    return true;
}

Task BoosterManager::SpawnStands() {
    while (true) {
        co_await Seconds(Manager().gameConfig.timeSpawnBooster);
        Spawn(BoosterType::Shield);
    }
}

void BoosterManager::Spawn(BoosterType type) {
    // The limit is tested before a point is asked for, so a full map takes up no point.
    if (boosterCount >= Manager().gameConfig.boosterMax || !points) return;
    const auto point = points->GetSpawnPoint();
    if (!point) return;
    const auto stand = ObjectPool::Instance().boosterStands.Take(type, point->position());
    // Without a stand the point is handed back, or it would stay taken with nothing on it.
    if (!stand) return points->Release(point->position());
    stand->object().SetName(fmt::format("{}Stand", EnumName(type)));
    stand->points = points;
    stand->object().SetParent(transform());
    stand->onGranted = {this, [this, type](RewardStand&) {
                            // The count falls when the reward is granted, which makes room for
                            // another stand at the spawner's next turn.
                            --boosterCount;
                            BoosterProfiles& boosters = Profile().boosterProfile;
                            type == BoosterType::Shield ? boosters.ChangeShield(1) : boosters.ChangeMagicKey(1);
                            CheckBoosterShieldActive();
                        }};
    ++boosterCount;
}

}  // namespace Ormund
