#include "modes/dravik/mode.h"

#include "modes/dravik/content/content.h"

namespace Dravik {

ModeRecord Mode() {
    return {.id = MiniGameID::Dravik,
            .scene = {.name = "Dravik", .recipe = BuildScene},
            .entry = "dravik/entry.json",
            .arrival = {.placement = "select_dravik_mode"},
            .picture = BuildPicture,
            .pictureView = PictureView()};
}

}  // namespace Dravik
