#pragma once

#include "modes/lunvik/interface/data/enums.h"

namespace Ormund {
class RewardStand;
}

namespace Lunvik {

/// A pad with a pet on it: after its videos the pet is the player's, follows at once and adds to the income.
class PetStand : public Component {
public:
    PetType type{};
    Ref<Ormund::RewardStand> stand;

    void ShowProgress();

private:
    void OnStart() override;
    void OnVideo();
    int Needed() const;
};

}  // namespace Lunvik
