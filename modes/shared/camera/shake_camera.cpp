#include "modes/shared/camera/shake_camera.h"

namespace Shared {

void ShakeCamera::StartShake(float duration, float magnitude, Callback<> start, Callback<> end) {
    cts.Cancel();  // a cut-off shake leaves the object where it is, and never calls its end
    cts.Run(Shake(transform().localPosition(), duration, magnitude, std::move(start), std::move(end)));
}

Task ShakeCamera::Shake(Vec3 base, float duration, float magnitude, Callback<> start, Callback<> end) {
    if (start) start();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        transform().SetLocalPosition(base + jitter.InsideUnitSphere() * magnitude);
        co_await NextFrame();
    }
    transform().SetLocalPosition(base);
    if (end) end();
}

}  // namespace Shared
