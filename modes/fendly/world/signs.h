#pragma once

#include "engine/ui/world_text.h"
#include "modes/fendly/fendly.h"

namespace Fendly {

/// Names a guard and its speed: green once the player is fast enough to get past, red until then.
class GuardSign : public Component {
public:
    int houseId = 0;
    Ref<WorldText> lettering;
    Ref<Object> podium;  // shows the rarest creature that the house can give

private:
    void OnWake() override;
    void OnStart() override;
    void Refresh();
};

}  // namespace Fendly
