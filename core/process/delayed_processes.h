#pragma once

#include "core/pool/memory_pool.h"
#include "core/process/timed_process.h"

namespace Engine {
class WorldSprite;
}

namespace TessarGame::Core::Runtime::Process {

/// Maps the share of the time to the share of the way. An empty one is linear.
using EaseCurve = std::function<float(float)>;

/// A timed process that can be used again: it waits for its delay, runs, and then calls its completion action.
class DelayedProcess : public TimedProcess, public Pool::IPoolable {
public:
    DelayedProcess() : TimedProcess(0) {}

    void Reset() override { t = 0; }
    void OnBegin() override { t = 0; }
    void Update(float dt) override;
    void OnTerminate() override;

protected:
    /// Also forgets the follow-ups of its last use.
    void SetTiming(float newDuration, float newDelay, Callback<> onCompleted);

private:
    float delay = 0;
    bool isDelaying = false;
    Callback<> onCompletedAction;
};

/// Takes a sprite from its present alpha to another, in white. It cancels itself when the sprite is gone.
class SpriteFadeProcess : public DelayedProcess {
public:
    void SetInfo(WorldSprite& sprite, float alpha, float duration, float delay = 0, Callback<> onCompleted = {});

private:
    void TimeUpdated() override;

    Ref<WorldSprite> spriteRenderer;
    float fromAlpha = 1;
    float toAlpha = 1;
};

class Vector3InterpolateProcess : public DelayedProcess {
public:
    Vec3 curVector3;

    void SetInfo(Vec3 from, Vec3 to, float duration, float delay = 0, EaseCurve ease = {}, Callback<> onCompleted = {});

protected:
    void TimeUpdated() override;

private:
    Vec3 fromVector3, toVector3;
    EaseCurve easeCurve;
};

class TransformInterpolateProcess : public Vector3InterpolateProcess {
public:
    void SetInfo(Transform& target, Vec3 from, Vec3 to, float duration, bool inWorld, float delay = 0,
                 EaseCurve ease = {}, Callback<> onCompleted = {});

private:
    void TimeUpdated() override;

    Ref<Transform> transform;
    bool isWorldInterpolate = false;
};

/// It cancels itself when the transform is gone.
class TransformScaleProcess : public Vector3InterpolateProcess {
public:
    void SetInfo(Transform& target, Vec3 fromScale, Vec3 toScale, float duration, float delay = 0, EaseCurve ease = {},
                 Callback<> onCompleted = {});

private:
    void TimeUpdated() override;

    Ref<Transform> transform;
};

}  // namespace TessarGame::Core::Runtime::Process
