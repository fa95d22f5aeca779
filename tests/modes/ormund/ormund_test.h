#pragma once

#include <memory>

#include "engine/platform/store.h"
#include "modes/ormund/interface/profile/player_profile.h"
#include "tests/support/engine_test.h"

namespace Ormund {

/// The mode's tables and configuration, and its profile read from whatever the test put in the store.
class OrmundDataTest : public EngineTest {
protected:
    std::unique_ptr<PlayerProfiles> LoadProfile() { return std::make_unique<PlayerProfiles>(tables, config); }

    Tables tables;
    GameConfig config = GameConfig::Load();
    LogCapture log;
};

}  // namespace Ormund
