#pragma once

#include "hub/hub.h"
#include "modes/shared/shared.h"

/// The first mode: ride a box past sleeping guards, get caught, and run home with the zibbit that their house gives.
namespace Fendly {

using namespace Common;

// The mode's own, where the hub has one of the same name: the hub's is written out in full.
enum class EffectType : std::uint8_t;

}  // namespace Fendly
