/*
 * Counts one finished reward and, at the number the row asks for, replaces the model through the
 * spawner.
 */
#include "modes/lunvik/interface/zibbit_model.h"

#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/display_models.h"
#include "modes/lunvik/world/game_controller.h"

namespace Lunvik {

void ZibbitModel::OnRewardComplete() {
    if (progressReward) progressReward->ResetProcess();
    // With Reward 3 the count goes 1, 2, then back to 0, and WriteCount runs after that reset.
    if (++currentReward >= rawZibbit.Reward) {
        currentReward = 0;
        const auto controller = GameControllerZibbit::Instance();
        if (controller && controller->_spawnZibbitForUpgrade) {
            auto& spawner = *controller->_spawnZibbitForUpgrade;
            spawner.RemoveModel(type);
            spawner.SpawnZibbit(type);
        }
    }
    WriteCount();
    RewardGranted();
}

}  // namespace Lunvik
