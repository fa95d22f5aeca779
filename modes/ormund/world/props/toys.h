#pragma once

#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "modes/ormund/ormund.h"

namespace Ormund {

class CameraFollow;
class FirstPersonCamera;
class pThirdPersonController;
class pThirdPersonMove;

/// Someone who stops on a pad: he has stood still on it long enough to mean it.
class StandingStill {
public:
    static constexpr float Wait = 0.4f;  // seconds

    void Enter(Collider& other);
    void Exit(Collider& other);
    /// Whoever stands on it now must step off and on again.
    void Forget() {
        inside = nullptr;
        still = 0;
    }

    /// Ticked each frame; the player once he has waited.
    Ref<pThirdPersonController> Check(float deltaTime);

private:
    Ref<pThirdPersonController> inside;
    float still = 0;
};

/// A bench that looks out over the road. Stop on it, and the view goes into the player's eyes, where a drag on the
/// right half of the screen looks about; Jump stands up again, and so does any harm.
class LookoutBench : public Component {
public:
    Ref<Transform> seat;  // where the player sits; its forward axis is where the eyes look at first
    Ref<Object> hint;     // in front of the eyes while they look: how to stand up

    bool IsSeated() const { return static_cast<bool>(sitter); }
    void SitDown(pThirdPersonController& player);
    void StandUp();

private:
    void OnTriggerEnter(Collider& other) override { pad.Enter(other); }
    void OnTriggerExit(Collider& other) override { pad.Exit(other); }
    void OnUpdate() override;
    Task GetUp(Ref<pThirdPersonController> player);

    StandingStill pad;
    Ref<pThirdPersonController> sitter;
    bool looking = false;  // the eyes have taken over
};

/// A pond with a toy boat. Stopped on the jetty, the stick sails the boat instead of the player, seen by a camera that
/// trails it, until Jump, any harm or the end of the sailing time hands the player back.
class ToyBoatDock : public Component {
public:
    static constexpr float SailTime = 30;  // seconds

    Ref<pThirdPersonMove> boat;
    Ref<CameraFollow> follow;  // on the camera rig, which trails the boat with it
    Ref<WorldText> label;      // over the boat: the time left

    bool IsSailing() const { return static_cast<bool>(sailor); }
    void StartSailing(pThirdPersonController& player);
    void StopSailing();

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override { pad.Enter(other); }
    void OnTriggerExit(Collider& other) override { pad.Exit(other); }
    void OnUpdate() override;
    void ShowIdle();

    void FollowBoat(bool isFollowing);

    StandingStill pad;
    Ref<pThirdPersonController> sailor;
    Quat pivotRotation{};  // of the rig before it followed the boat
    float left = 0;        // seconds of sailing
};

/// A bubbling pot on the plaza with a line of text over it, which the season writes.
class Cauldron : public Component {
public:
    Ref<WorldText> txtInfo;

    void SetInfo(std::string_view info);
};

/// Marks the frost that lies under a frozen rival.
class IceFloorFx : public Component {};

}  // namespace Ormund
