#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "modes/lunvik/lunvik.h"
#include "modes/shared/house_lock/lock_base.h"

namespace Lunvik {

class LVHouseManager;

/// A lock pad of the player's home, a house lock with a pad of its own. The free pad locks the door at once; the video
/// pad after a video, hiding the free pad while its longer lock runs. One lock runs at a time: a longer one replaces a
/// shorter, never the reverse. While it runs its text counts down whole seconds.
class DoorLock : public Ormund::LockBase {
public:
    static constexpr std::string_view Ready = "Ready";

    Ref<Object> video;            // the video pad's icon
    Ref<Object> door;             // shown while locked
    Ref<DoorLock> g_lockDefault;  // on the video pad: the free pad
    std::string defaultText;      // while it does not count
    Ref<Object> hiddenParent;     // the free pad, while this video pad's lock hides it
    Ref<Collider> sphereCollider;
    Ref<LVHouseManager> LVHouseManager;

    /// A video watched to the end, for the report of every rewarded video.
    Callback<> onVideoWatched;

    WorldText& txtCooldown() const { return *lockHouseTimerTxt; }
    bool isAds() const { return isLockReward; }
    bool isCountingDown() const { return isLocked; }
    float timeLeft() const { return lockDuration; }
    float time() const { return Duration(); }  // seconds

    /// That pad's lock, for its time, unless one with as much time left or more runs already.
    void ActivateDoorLock(Ref<DoorLock> newLock);

    /// The one lock that runs, shared by every pad of the home.
    Ref<DoorLock>& CurrentActiveLock() const;

    /// Its countdown ran out: the pads are ready again, and a free pad that this one hid comes back.
    void EndLock();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnVideoWatched();
};

}  // namespace Lunvik
