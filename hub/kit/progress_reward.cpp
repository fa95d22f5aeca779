/*
 * Runs a ring's angle from 360 down to 0 and then signals `action`: one kind by a coroutine that
 * each start replaces, the other by ticks while `isFill` is set.
 */
#include "hub/kit/progress_reward.h"

void Common::ProgressRing::SetAngle(float degrees) {
    remaining = degrees;
    if (sprite) sprite->EditMaterial().SetFloat("_Arc2", degrees);
}

using namespace Common;

namespace Lunvik {

TaskHandle ProgressReward::StartFillAsync() {
    StopFillAsync();
    if (!sprite) return {};
    isFill = true;
    return fill = Run(Fill());
}

TaskHandle ProgressReward::StopFillAsync() {
    ResetProcess();
    fill.Stop();
    return {};
}

void ProgressReward::ResetProcess() {
    isFill = false;
    SetAngle(Empty);
}

void ProgressReward::SetTextInfoReward(int cur, int max) {
    txtInfoReward->SetText(fmt::format("{}/{}", cur, max));
}

Task ProgressReward::Fill() {
    while (isFill && angle() > 0) {
        SetAngle(std::max(0.0f, angle() - speed * Time::Delta()));
        co_await NextFrame();
    }
    // Cleared before `action`, so that a listener can set it again without its being wiped
    // afterwards. A fill whose flag was cleared early signals nothing.
    if (std::exchange(isFill, false)) action();
}

}  // namespace Lunvik

void Vannoch::ProgressReward::OnTickableUpdated(float dt) {
    if (!isFill) return;
    SetAngle(angle() - speed * dt);
    if (angle() > 0) return;
    isFill = false;
    action();
}
