#include "modes/pavrel/mode.h"

#include "modes/pavrel/content/content.h"
#include "modes/pavrel/game_controller.h"

namespace Pavrel {

ModeRecord Mode() {
    return {.id = MiniGameID::Pavrel,
            .scene = {.name = "Scn_67pz", .address = "Pavrel", .recipe = BuildScene},
            .entry = "pavrel/entry.json",
            .arrival = {.placement = "select_pavrel_mode", .hidesNextFrame = false, .logsActiveScene = true},
            .cleanUp =
                [] {
                    if (const auto level = Pz_GameController::Instance()) level->CleanupLevelSetting();
                },
            .picture = BuildPicture,
            .pictureView = PictureView(),
            .furtherScenes = WorldScenes()};
}

}  // namespace Pavrel
