#pragma once

#include "engine/ui/world_text.h"
#include "modes/lunvik/lunvik.h"

namespace Ormund {
class CameraFollow;
class pThirdPersonMove;
}  // namespace Ormund

namespace Lunvik {

class pThirdPersonController;

/// A toy sled behind the homes. Stop on its pad, empty-handed and on foot, and the stick steers the sled instead of the
/// player, seen by a camera that trails it, until Jump, any harm, an open panel or the end of the sledding time hands
/// the player back.
class ToySled : public Component {
public:
    static constexpr float RideTime = 30;  // seconds
    static constexpr float Wait = 0.4f;    // seconds stood still on the pad

    Ref<Ormund::pThirdPersonMove> sled;
    Ref<Ormund::CameraFollow> follow;  // on the camera rig, which trails the sled with it
    Ref<WorldText> label;              // over the sled: the time left

    bool IsSledding() const { return static_cast<bool>(rider); }
    void StartSledding(pThirdPersonController& player);
    void StopSledding();

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
    void FollowSled(bool isFollowing);

    bool onPad = false;
    float still = 0;  // seconds
    Ref<pThirdPersonController> rider;
    Quat pivotRotation{};  // of the rig before it followed the sled
    float left = 0;        // seconds of sledding
};

}  // namespace Lunvik
