#pragma once

#include "engine/platform/store.h"
#include "hub/content/managers.h"
#include "hub/mode_record.h"
#include "services/services.h"
#include "tests/support/engine_test.h"

namespace Common {

/// A mode's real scene over the services and the hub's managers, without start-up or loading.
class ModeTest : public EngineTest {
protected:
    void Open(const ModeRecord& mode) {
        Build([] {
            AddServices(Scenes::Current());
            AddHubManagers(Scenes::Current());
        });
        Build([&] { mode.scene.recipe(Scenes::Current()); });
        RunSeconds(0.5f);
    }

    /// False when the seconds ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (const double end = Time::Now() + seconds; !condition(); RunFrames()) {
            if (Time::Now() > end) return false;
        }
        return true;
    }
};

}  // namespace Common
