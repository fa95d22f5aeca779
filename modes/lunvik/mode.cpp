#include "modes/lunvik/mode.h"

#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/game_controller.h"

namespace Lunvik {

ModeRecord Mode() {
    return {.id = MiniGameID::LunvikZibbit,
            .scene = {.name = "Lunvik", .address = "Lunvik", .recipe = BuildScene},
            .entry = "lunvik/entry.json",
            .arrival = {.placement = "select_lunvik_mode", .banner = Arrival::Banner::AtBottom},
            .cleanUp = [] { LunvikCleanUp(); },
            .picture = BuildPicture};
}

}  // namespace Lunvik
