/*
 * Describes the mode to the hub in one record. BuildScene and BuildPicture are handed over by
 * name, while PictureView() is called each time the record is made.
 */
#include "modes/fendly/mode.h"

#include "hub/flow/loading_panel.h"
#include "modes/fendly/content/content.h"

namespace Fendly {

ModeRecord Mode() {
    return {.id = MiniGameID::Fendly,
            .entersAtStartUp = true,
            .scene = {.name = "Fendly", .index = 2, .recipe = BuildScene},
            .entry = "fendly/entry.json",
            .arrival = {.placement = "select_fendly_mode"},
            .loaded = &CommonLoadingPanel::FendlyLoaded,
            .picture = BuildPicture,
            .pictureView = PictureView()};
}

}  // namespace Fendly
