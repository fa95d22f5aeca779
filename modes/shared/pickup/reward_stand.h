#pragma once

#include "engine/ui/world_text.h"
#include "hub/kit/progress_reward.h"
#include "modes/shared/shared.h"

// Stands on the map that give something for a rewarded video: the player stands in the ring until it is full, the
// video plays, and a completed video grants. The points that they stand on are shared and handed out one at a time.
namespace Ormund {
using Engine::Callback;
using Engine::Collider;
using Engine::Component;
using Engine::Ref;
using Engine::Transform;
using Engine::Vec3;
using Engine::WorldText;

/// Free places for pickups. A pickup takes one and gives it back when it is claimed.
class PosSpawnManager : public Component {
public:
    std::vector<Ref<Transform>> spawnPoints;

    /// A free one, drawn at random; none when all are taken.
    Ref<Transform> GetSpawnPoint();
    void Release(Vec3 position);
    int FreeCount() const { return static_cast<int>(spawnPoints.size() - used.size()); }

private:
    std::vector<Vec3> used;
};

/// A pickup that a video unlocks. What it gives is its owner's.
class RewardStand : public Component {
public:
    Ref<Lunvik::ProgressReward> progressReward;
    Ref<WorldText> label;
    std::string placement;    // of the video
    bool needsVideo = true;   // a free stand grants as soon as its ring is full
    bool isPlayerTag = true;  // only the player fills it

    /// The video was watched, or the free ring filled. The stand is hidden first, and its point given back. A stand
    /// that this shows again at once waits for the player to step off before its ring starts again.
    Callback<RewardStand&> onGranted;
    Ref<PosSpawnManager> points;

    /// Whether a collider is the player who may fill it. The mode says who that is.
    std::function<bool(Collider&)> isPlayer;

    /// While this holds, stepping on does not start the ring; stepping off still stops and empties it.
    std::function<bool()> refusesEntry;

    void Grant();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnRingFull();

    bool asking = false;        // a video is on the screen for it
    bool granting = false;      // inside `Grant`, which hides the stand and may show it again
    bool waitsForExit = false;  // granted with the player on it, and shown again: a fresh entry is no new step on
};

}  // namespace Ormund
