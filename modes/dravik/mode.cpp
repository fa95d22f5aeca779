/*
 * Fills in the record through which the hub loads this mode, shows its picture and cleans up after
 * it.
 */
#include "modes/dravik/mode.h"

#include "hub/flow/loading_panel.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/game_controller.h"

namespace Dravik {

ModeRecord Mode() {
    return {.id = MiniGameID::Dravik,
            .scene = {.name = "Dravik", .recipe = BuildScene},
            .entry = "dravik/entry.json",
            .arrival = {.placement = "select_dravik_mode"},
            .loaded = &CommonLoadingPanel::DravikLoaded,
            .cleanUp =
                [] {
                    // Cleaning up can find no controller instance; then there is nothing to send
                    // home.
                    if (const auto game = Dk_GameController::Instance()) game->OnHome();
                },
            .picture = BuildPicture,
            .pictureView = PictureView()};
}

}  // namespace Dravik
