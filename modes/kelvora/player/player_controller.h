#pragma once

#include "engine/render/particle_system.h"
#include "modes/kelvora/player/player_action.h"
#include "modes/shared/guide/guide_arrow.h"
#include "modes/shared/walker/walker.h"

namespace Kelvora {

class FocusCamera;
class PlayerAnimation;
class kvPlayerHeal;
class kvPlayerHook;

using ScrollingArrow = Shared::GuideArrow;

/// The climber: a walker that also slides on ice, rides belts, flies, jumps in the air and comes back from the dead.
class kvPlayerController : public Shared::Walker {
public:
    Ref<kvPlayerAction> pThirdPersonAction;
    Ref<kvPlayerHeal> pHeal;
    Ref<PlayerAnimation> playerAnimation;
    Ref<kvPlayerHook> playerHook;
    Ref<ScrollingArrow> scrollingArrow;
    Ref<FocusCamera> cameraFocus;  // frames the character for the outfit shop
    Ref<ParticleSystem> EffectSpawn;

    Vec3 moveDirectionWorld{};  // on ice it lags behind the stick, and may be shorter than 1
    Vec3 conveyorVelocity{};    // what a belt adds; every tick uses it up
    float conveyorSmooth = 10;
    bool isFlying = false;
    float flySpeed = 6;  // metres a second
    bool isOnIce = false;
    float iceDirectionInertia = 4;  // shares of the gap closed in a second
    float iceSpeedInertia = 2;
    bool isTriggerBlowerBox = false;
    float jumpMultiperBlower = 3;         // of the jump's height
    bool IsExternallyControlled = false;  // the hook moves it
    float stepHeight = 0.4f;              // metres
    float stepCheckDistance = 0.5f;
    LayerMask stepLayer = LayerMask::Of(Art::Layers::Ground);
    float airTimeThreshold = 1;  // seconds falling below the last ground before the way back is offered
    float finaljump = 0;         // metres: the height of the last jump

    void OnJump() { input.jump = true; }
    void DoJump();

    /// Also drops the hook's rope, and forgets the fall.
    void Teleport(Vec3 position) override;

    void OnAirTooLong();

    /// Shows the video that earns `DoRevive`. Without the reward, the die panel counts on.
    void OnRevive();

    /// Back to the current checkpoint, alive and whole.
    void DoRevive();

    /// Back to the base, alive and whole; the climb's checkpoints are lost.
    void TestSpawnId0();

    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override;

private:
    void PlayFlashSound() override;
    void SetStepSound(bool isPlaying) override;
    void Fly();
    void JumpAndGravity(float dt);
    void CountAirTime(float dt);
    void Move(float dt);
    float FinalSpeed() const;
    void ClimbStep(float dt);
    void ComeBackAt(int checkpoint);

    Vec3 currentConveyorVelocity{};
    float airTimer = 0;          // seconds
    float lastGroundHeight = 0;  // metres
    bool hasTriggeredAirDebug = false;
};

/// The player of that skin.
Template<kvPlayerController> PlayerTemplate(CharacterType skin);

}  // namespace Kelvora
