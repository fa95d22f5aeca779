#pragma once

#include "engine/platform/store.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/mode.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/world/waves/tsunami_spawner.h"
#include "tests/modes/mode_test.h"

namespace Vannoch {

/// The mode's real scene over the hub's managers, with no waves but those that a test sends.
class VannochTest : public ModeTest {
protected:
    void Enter() {
        Open(Mode());
        Level().tsunamSpawnController->ClearAllEnemies();
    }

    void PutPlayerAt(Vec3 position) {
        Level().player->transform().SetPosition(position);
        RunFrames(3);
    }
};

}  // namespace Vannoch
