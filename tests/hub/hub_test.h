#pragma once

#include "engine/platform/store.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "services/local/local_mediation.h"
#include "tests/support/engine_test.h"

namespace Common {

/// The real start-up and hub with three bare modes, played through fingers.
class HubTest : public EngineTest {
protected:
    /// Runs start-up through, into the first mode.
    void Launch();

    /// The same for a player who has a character, and on to the mode list.
    void LaunchToModeList();
    void GoHome();

    /// Whether a finger could reach an active button of that name.
    bool CanTap(std::string_view name);

    /// Taps it, and waits until what that sets off has come to rest.
    void Tap(std::string_view name);
    void PutFingerOn(std::string_view name);
    static bool Shows(std::string_view text);

    /// The analytics events since the last call, as "name:value:value".
    static std::vector<std::string> TakeEvents();
    static Orl::Ads::LocalMediation& Videos() { return PerRun<Orl::Ads::LocalMediation>(); }

    /// What the modes did: "Fendly built", "Fendly saved", "Vannoch cleaned up".
    std::vector<std::string>& story = PerRun<Story>().lines;

private:
    struct Story {
        std::vector<std::string> lines;
    };

    ModeRecord BareMode(MiniGameID id, void (CommonLoadingPanel::*loaded)());
};

}  // namespace Common
