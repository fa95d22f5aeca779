#pragma once

#include "engine/render/particle_system.h"
#include "modes/dravik/dravik.h"
#include "modes/dravik/player/player_action.h"
#include "modes/shared/walker/walker.h"

namespace Engine {
class WorldText;
}

namespace Dravik {

class FocusCamera;
class PlayerAnimation;
class dkPlayerHook;

/// The hunter: a walker that jumps again in the air with coils, flies with the admin pack, climbs ladders, is thrown
/// by springs and carries the can and the jetpack.
class dkPlayerController : public Shared::Walker {
public:
    static constexpr const char* JOYSTICK_MOVE = "Move";

    Ref<dkPlayerAction> _pThirdPersonAction;
    Ref<PlayerAnimation> playerAnimation;
    Ref<dkPlayerHook> playerHook;
    Ref<FocusCamera> _cameraFocus;  // frames the character for the outfit shop
    Ref<ParticleSystem> EffectSpawn;
    Ref<Transform> pointJetPack, pointGas;
    Ref<WorldText> txtIndex;  // kinds found, over the head

    float baseSpeed = 0, finalSpeed = 0;  // metres a second, this frame
    float finaljump = 0;                  // metres: the height of the last jump
    float flySpeed = 6;                   // metres a second
    bool isFlying = false;                // the admin pack's flight
    Vec3 _flyVelocity{};
    bool IsExternallyControlled = false;  // the hook moves it

    void OnJump() { input.jump = true; }
    void DoJump();

    /// A spring pad: up at that speed, even in mid-air.
    void BounceSpring(int bounceForce);

    /// "found/total" over the head.
    void SetTextIndex();

    /// Asks for the video that brings the player back to the spawn point. Without it the fall panel offers another.
    void OnRevive();
    void DoRevive();

    /// Also drops the hook's rope.
    void Teleport(Vec3 position) override;

    void OnTickableUpdated(float dt) override;

private:
    void OnStart() override;
    void PlayFlashSound() override;
    void SetStepSound(bool isPlaying) override;
    void HandleFly();
    void JumpAndGravity(float dt);
    void Move(float dt);
    float FinalSpeed();
    Task WatchRevive();

    TaskHandle reviveWatch;
};

}  // namespace Dravik
