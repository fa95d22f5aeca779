#pragma once

#include "engine/platform/store.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/mode.h"
#include "modes/glastor/player/player.h"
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

/// The mode entered by Toy Town Dash's entry.
class GlastorPlayerTest : public Common::ModeTest {
protected:
    /// Enters the mode and wakes its player at once, without waiting for a chapter to load and wake it.
    Player& ThePlayer() {
        Open(RuskelMode());
        const auto player = Scenes::Find<Player>(Inactive::Include);
        EXPECT_TRUE(player);
        player->object().SetActive(true);
        return *player;
    }
};

}  // namespace Glastor
