#pragma once

#include "engine/base/named_enum.h"

namespace Engine {

// After `Linear`, each curve comes as In, Out and InOut, in that order: `Eased` relies on it.
NAMED_ENUM(Ease, std::uint8_t, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack,
           OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// Maps 0..1 onto the curve: exactly 0 at 0 and 1 at 1. Back and elastic curves leave that range in between.
float Eased(Ease ease, float t);

}  // namespace Engine
