#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

class LVHouseManager;

/// A lock pad of the player's home. The free pad locks the door at once; the video pad after a video, hiding the
/// free pad while its longer lock runs. One lock runs at a time: a longer one replaces a shorter, never the reverse.
class DoorLock : public Component {
public:
    static constexpr std::string_view Ready = "Ready";

    Ref<Object> video;  // the video pad's icon
    Ref<WorldText> txtCooldown;
    Ref<Object> door;             // shown while locked
    Ref<DoorLock> g_lockDefault;  // on the video pad: the free pad
    int time = 60;                // seconds
    bool isAds = false;
    std::string defaultText;
    bool isCountingDown = false;
    float timeLeft = 0;
    Ref<Object> hiddenParent;
    Ref<Object> lockVfx;
    Ref<Collider> sphereCollider;
    Ref<LVHouseManager> LVHouseManager;

    void ActivateDoorLock(Ref<DoorLock> newLock, float seconds);

    /// The one lock that runs, shared by every pad of the home.
    Ref<DoorLock>& CurrentActiveLock() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void EndLock();
};

}  // namespace Lunvik
