#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// Jitters its object about where it stood, for as long as a hit goes on.
class ShakeCamera : public Component {
public:
    /// Each frame for `duration` seconds, the object stands up to `magnitude` metres from where it was, and then
    /// returns there. A shake started during another cuts it off and starts from where that one left the object.
    void StartShake(float duration, float magnitude, Callback<> start = {}, Callback<> end = {});

private:
    Task Shake(Vec3 base, float duration, float magnitude, Callback<> start, Callback<> end);

    CancelToken cts;              // the running shake; it dies with the component
    RandomStream jitter{0x5a4e};  // its own, so that a shake never changes what the rules draw
};

}  // namespace Shared
