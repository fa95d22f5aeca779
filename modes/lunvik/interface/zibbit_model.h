#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/lunvik.h"
#include "modes/shared/display/zibbit_model.h"
#include "modes/shared/houses/tables.h"

namespace Lunvik {

/// A zibbit on a pedestal with a ring at its feet. Each video watched in the ring counts, on the model only; the
/// count that the row asks for takes the model away, and the pedestal waits for the next one. Nothing is granted.
/// The same model, ring hidden, turns on a turntable as a preview.
class ZibbitModel : public Shared::ZibbitModelBase<ZibbitType, RawZibbit> {
public:
    void OnRewardComplete() override;
};

}  // namespace Lunvik
