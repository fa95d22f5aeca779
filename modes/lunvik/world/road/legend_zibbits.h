#pragma once

#include "modes/lunvik/interface/data/tables.h"

namespace Lunvik {

/// The kinds that a timed legendary spawn would draw from, with their weights: the road mode's asset, built from the
/// same table's Legend and Mythic rows.
using Ormund::LegendZibbitData;
using Ormund::ZibbitLegendInfo;

}  // namespace Lunvik
