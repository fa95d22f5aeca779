#pragma once

#include "modes/fendly/player/player_action.h"
#include "modes/shared/guide/guide_arrow.h"
#include "modes/shared/walker/walker.h"

namespace Fendly {

using PlayerAnimation = Shared::WalkerAnimation;
using ScrollingArrow = Shared::GuideArrow;  // the way home, for a player who is escaping

/// The player: how it moves, what it holds, and where it is in the round of ride, catch and escape.
class fyPlayerController : public Shared::Walker {
public:
    Ref<fyPlayerAction> playerAction;
    Ref<PlayerAnimation> playerAnimation;
    Ref<FyZibbit> curZibbit;          // the one that it carries, or escapes as
    Ref<Transform> pointZibbit;       // over its head
    Ref<ScrollingArrow> scrollArrow;  // points home during an escape; hidden otherwise
    bool isCaughtByNpc = false;
    bool isTransformed = false;  // escaping as the drawn zibbit
    bool isDie = false;

    void OnJump();
    bool IsCaughtByNpc() const { return isCaughtByNpc; }
    bool CanTransformToBox() const { return !isCaughtByNpc && !isTransformed && !isDie; }
    float GetFinalMoveSpeed() const { return config.MoveSpeed + FlashBonus(); }
    void ResetMoveSpeed() { speed = 0; }

    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override;

private:
    void PlayFlashSound() override;
    void SetStepSound(bool isPlaying) override;
    float FlashBonus() const;
    void JumpAndGravity(float dt);
    void Walk(float dt);
};

/// The player of that skin.
Template<fyPlayerController> PlayerTemplate(CharacterType skin);

}  // namespace Fendly
