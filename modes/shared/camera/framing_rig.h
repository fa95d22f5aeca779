#pragma once

#include "modes/shared/camera/focus_camera.h"
#include "modes/shared/camera/orbit_camera.h"

namespace Shared {

/// The rig of a walker that the outfit shop frames: it follows the player from behind, and hands over to the player's
/// own focus camera, which flies round to its front, while a shop is up.
class FramingRig : public Component {
public:
    // High and far enough that the player's shadow stays above the item slots at the top of a jump.
    static constexpr float RestPitch = 19;       // degrees; shallow, since the way on lies above
    static constexpr float FollowDistance = 12;  // metres from the pivot to the camera, with no wall between

    Ref<Camera> _MainCamera;
    Ref<OrbitFollow> _FollowPlayer;
    Ref<OrbitCollider> _CameraCollider;

    /// Cuts to the view from behind a player who faces that way.
    void LookAlong(Vec3 direction);

    /// Flies round to the front of the player, who then stands in the left third of the screen; and back. A second
    /// call of either changes nothing.
    void SwitchCameraShop();
    void SwitchThirdPersionCamera();

protected:
    bool isFramingPlayer = false;  // the player's focus camera is on, or flying there

    /// The live player's focus camera; none without a player.
    virtual FocusCamera* playerFocus() const = 0;
};

/// Makes `rig`'s object the rig, with the main camera. It looks along the object's forward axis.
void BuildFramingRig(FramingRig& rig);

}  // namespace Shared
