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
    /// Runs start-up through, into the first mode. The three bare modes keep their real records but for the scene;
    /// `more` come after them.
    void Launch(std::vector<ModeRecord> more = {});

    /// The same for a player who has a character, and on to the mode list.
    void LaunchToModeList(std::vector<ModeRecord> more = {});
    void GoHome();

    /// Whether a finger could reach an active button of that name.
    bool CanTap(std::string_view name);

    /// Taps it, and waits until what that sets off has come to rest.
    void Tap(std::string_view name);
    /// Moves the wall clock past the least time from the close of a video to the next.
    static void WaitOutVideoCoolDown();
    void PutFingerOn(std::string_view name);
    static bool Shows(std::string_view text);

    /// The analytics events since the last call, as "name:value:value".
    static std::vector<std::string> TakeEvents();
    static Orl::Ads::LocalMediation& Videos() { return PerRun<Orl::Ads::LocalMediation>(); }

    /// What the modes did: "Fendly built", "Fendly saved", "Vannoch cleaned up".
    std::vector<std::string>& story = PerRun<Story>().lines;

    /// The record with a scene that only has the way home, and tells the story.
    ModeRecord BareMode(ModeRecord record);

private:
    struct Story {
        std::vector<std::string> lines;
    };
};

}  // namespace Common
