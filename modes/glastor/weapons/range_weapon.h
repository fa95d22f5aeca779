#pragma once

#include "modes/glastor/glastor.h"

namespace Glastor {

/// A ranged weapon's mark, carried by the hook gun, which does nothing of its own.
class RangeWeapon : public TickableBehaviour {};

}  // namespace Glastor
