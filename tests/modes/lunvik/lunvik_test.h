#pragma once

#include <memory>

#include "engine/platform/store.h"
#include "modes/lunvik/interface/profile/player_profile.h"
#include "modes/ormund/interface/profile/player_profile.h"
#include "tests/support/engine_test.h"

namespace Lunvik {

/// The mode's tables and configuration, and its profile read from whatever the test put in the store; the road
/// mode's beside them, for the save that the two share.
class LunvikDataTest : public EngineTest {
protected:
    std::unique_ptr<PlayerProfiles> LoadProfile() { return std::make_unique<PlayerProfiles>(tables, config); }
    std::unique_ptr<Ormund::PlayerProfiles> LoadOrmundProfile() {
        return std::make_unique<Ormund::PlayerProfiles>(tables, ormundConfig);
    }

    Tables tables;
    GameConfig config = GameConfig::Load();
    Ormund::GameConfig ormundConfig = Ormund::GameConfig::Load();
    LogCapture log;
};

}  // namespace Lunvik
