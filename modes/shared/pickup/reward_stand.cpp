#include "modes/shared/pickup/reward_stand.h"

#include "services/ads/ad_manager.h"

namespace Ormund {

using namespace Engine;

Ref<Transform> PosSpawnManager::GetSpawnPoint() {
    std::vector<Ref<Transform>> free;
    for (const auto& point : spawnPoints)
        if (point && std::ranges::find(used, point->position()) == used.end()) free.push_back(point);
    if (free.empty()) return {};
    const auto point = Random().Pick(free);
    used.push_back(point->position());
    return point;
}

void PosSpawnManager::Release(Vec3 position) {
    if (const auto found = std::ranges::find(used, position); found != used.end()) used.erase(found);
}

void RewardStand::OnEnable() {
    asking = false;
    if (progressReward) {
        progressReward->action.Add(this, &RewardStand::OnRingFull);
        progressReward->ResetProcess();
    }
}

void RewardStand::OnDisable() {
    if (progressReward) progressReward->action.Remove(this);
    // Hidden for any other reason, it starts afresh wherever it is shown next.
    if (!granting) waitsForExit = false;
}

void RewardStand::OnTriggerEnter(Collider& other) {
    // Shown again under the player's feet, the trigger reports an entry that no step made.
    if (waitsForExit) return;
    if (refusesEntry && refusesEntry()) return;
    if (isPlayer && isPlayer(other) && progressReward) progressReward->StartFillAsync();
}

void RewardStand::OnTriggerExit(Collider& other) {
    if (!isPlayer || !isPlayer(other)) return;
    asking = waitsForExit = false;
    if (progressReward) progressReward->StopFillAsync();
}

void RewardStand::OnRingFull() {
    if (!needsVideo) return Grant();
    // One video at a time: a ring that fills again while it plays asks for nothing more.
    if (asking) return;
    asking = true;
    Orl::Ads::ShowRewarded(placement, {this, &RewardStand::Grant});
}

void RewardStand::Grant() {
    if (!object().IsActive()) return;  // granted already
    if (points) points->Release(transform().position());
    granting = true;
    object().SetActive(false);
    onGranted(*this);
    granting = false;
    waitsForExit = object().IsActive();
}

}  // namespace Ormund
