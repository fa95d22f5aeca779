/*
 * Slides blocks between their local position at start and a target, and switches the repeating
 * ones between solid and trigger.
 */
#include "modes/kelvora/traps/push_block.h"

#include "engine/async/tweens.h"
#include "engine/physics/collider.h"

namespace Kelvora {

Sequence SlidingBlock::OutAndBack() {
    return Sequence(transform())
        .Append(LocalMoveTo(transform(), targetLocalPosition, moveDuration).SetEase(moveEase))
        .Append(LocalMoveTo(transform(), startLocalPosition, moveDuration).SetEase(moveEase));
}

void PushBlock::OnStart() {
    // Must come first: it records the position that the return trip is built with.
    SlidingBlock::OnStart();
    // One loop takes 0.5 + 0.5 + 1.5 = 2.5 seconds by default.
    OutAndBack().AppendInterval(waitTime).SetLoops(Tween::Forever);
}

void PushBlock::SetTrigger(bool isTrigger) {
    object().Get<BoxCollider>().SetTrigger(isTrigger);
}

void PushBlockActive::PlayMove() {
    // Two trips at once would both move the block.
    KillTweens(transform());
    OutAndBack();
}

void MapManager::ActiveTriggerPushBlock() {
    for (const auto& block : allPushBlocks) block->SetTrigger(true);
}

void MapManager::InActiveTriggerPushBlock() {
    for (const auto& block : allPushBlocks) block->SetTrigger(false);
}

}  // namespace Kelvora
