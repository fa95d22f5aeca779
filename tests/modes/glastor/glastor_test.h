#pragma once

#include "engine/platform/store.h"
#include "modes/glastor/game_manager.h"
#include "tests/modes/mode_test.h"

namespace Glastor {

/// The mode's manager over the hub's, as the base scene holds it.
class GlastorTest : public Common::ModeTest {
protected:
    GameManager& Enter() {
        Build([] {
            AddServices(Scenes::Current());
            AddHubManagers(Scenes::Current());
        });
        Build([] { Scenes::Current().Add("GameManager").Add<GameManager>(); });
        RunFrames();
        return Game();
    }
};

}  // namespace Glastor
