#pragma once

#include "hub/content/scenes.h"
#include "hub/flow/ui_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/shared/pickup/reward_stand.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_mediation.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {

/// The mode's scene, entered over the hub's, with the hub's panels put away and videos that end at once.
class LunvikInterfaceTest : public Common::ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        Open(Mode());
        Build([] { HubScene().recipe(Scenes::Current()); });  // the analytics ask it for the mode
        HubUI().object().SetActive(false);
        PerRun<Orl::Ads::LocalMediation>().reelSeconds = 0;
        Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
        RunSeconds(0.5f);
    }

    GameControllerZibbit& controller() { return *GameControllerZibbit::Instance(); }
    PlayerProfiles& profile() { return GameManager02::Instance()->PlayerProfile(); }

    /// Fills the stand's ring as a player standing in it would, and lets its video end.
    void Watch(Ormund::RewardStand& stand) {
        stand.Grant();
        RunSeconds(0.1f);
    }
};

}  // namespace Lunvik
