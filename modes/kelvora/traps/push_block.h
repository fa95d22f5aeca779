#pragma once

#include "engine/async/tween.h"
#include "modes/kelvora/kelvora.h"

namespace Kelvora {

/// A block that slides out and straight back.
class SlidingBlock : public Component {
public:
    Vec3 targetLocalPosition{};
    float moveDuration = 0.5f;  // seconds each way
    Ease moveEase = Ease::OutQuad;

protected:
    void OnStart() override { startLocalPosition = transform().localPosition(); }
    Sequence OutAndBack();

private:
    Vec3 startLocalPosition{};
};

/// Slides again and again.
class PushBlock : public SlidingBlock {
public:
    float waitTime = 1.5f;  // seconds between trips

    /// As a trigger it lets the player through.
    void SetTrigger(bool isTrigger);

private:
    void OnStart() override;
};

/// Slides once each time that it is set off.
class PushBlockActive : public SlidingBlock {
public:
    void PlayMove();
};

/// Knows every repeating block of the map, so that invincibility can make them passable.
class MapManager : public Component {
public:
    std::vector<Ref<PushBlock>> allPushBlocks;

    void ActiveTriggerPushBlock();
    void InActiveTriggerPushBlock();
};

}  // namespace Kelvora
