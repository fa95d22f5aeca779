#pragma once

#include <memory>
#include <ostream>

#include "engine/platform/store.h"
#include "hub/content/managers.h"
#include "modes/pavrel/game_manager.h"
#include "services/services.h"
#include "tests/support/engine_test.h"

namespace Pavrel {

inline void PrintTo(WordType world, std::ostream* out) {
    *out << EnumName(world);
}

/// The race's game manager over the hub's, woken from whatever the store holds.
class PavrelTest : public EngineTest {
protected:
    void Enter() {
        Build([] {
            AddServices(Scenes::Current());
            AddHubManagers(Scenes::Current());
        });
        Build([&] { manager = NewObject("PavrelManager").Add<pz_GameManager>(); });
        RunFrames();
    }

    /// A new profile read from the store, as the next entry would read it.
    static std::unique_ptr<PlayerProfile> Reloaded() {
        auto profile = std::make_unique<PlayerProfile>();
        profile->Load();
        return profile;
    }

    Ref<pz_GameManager> manager;
};

}  // namespace Pavrel
