#pragma once

#include "core/process/process.h"

// Processes that go at a speed rather than for a time.
namespace TessarGame::Core::Runtime::Process {

/// Moves a value until it is within `epsilon` of its end. The sign of `speed` must point there.
class LinearInterpolateProcess : public Process {
public:
    Callback<float> TimeUpdateCallback;
    float Current;

    LinearInterpolateProcess(float start, float end, float speed, float epsilon)
        : Current(start), end(end), speed(speed), epsilon(epsilon) {}

    void Update(float dt) override;
    void OnTerminate() override;

protected:
    virtual void TimedUpdate() { TimeUpdateCallback(Current); }

    float end;
    float speed;  // a second
    float epsilon;
};

/// Moves a transform along the world's X, at the height and depth that it had when this was made.
class TransformMoveXProcess : public LinearInterpolateProcess {
public:
    TransformMoveXProcess(Transform& transform, float start, float end, float speed);

    /// Also turns the speed towards the new end.
    void SetInfo(float newStart, float newEnd);
    void Reset() { Current = transform->position().x; }

private:
    void TimedUpdate() override { transform->SetPosition({Current, curPos.y, curPos.z}); }

    Ref<Transform> transform;
    Vec3 curPos;
};

/// Moves a transform in a straight line through the world.
class TranformInterpolateProcess : public Process {
public:
    void SetInfo(Transform& transform, Vec3 startPosition, Vec3 endPosition, float metresPerSecond);
    void Update(float dt) override;

private:
    Ref<Transform> movetransform;
    Vec3 startPos, endPos;
    float speed = 0;
    float timer = 0;
};

}  // namespace TessarGame::Core::Runtime::Process
