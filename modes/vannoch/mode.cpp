#include "modes/vannoch/mode.h"

#include "hub/flow/loading_panel.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/game_controller.h"

namespace Vannoch {

ModeRecord Mode() {
    return {.id = MiniGameID::Vannoch,
            .scene = {.name = "Vannoch", .address = "Vannoch", .recipe = BuildScene},
            .entry = "vannoch/entry.json",
            .arrival = {.placement = "select_vannoch_mode",
                        .hidesNextFrame = false,
                        .panelLingers = 1,
                        .logsActiveScene = true},
            .loaded = &CommonLoadingPanel::OnVannochLoaded,
            .cleanUp =
                [] {
                    if (const auto level = Vh_GameController::Instance()) level->CleanupLevel();
                },
            .picture = BuildPicture,
            .pictureView = PictureView()};
}

}  // namespace Vannoch
