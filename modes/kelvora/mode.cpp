/*
 * Fills in the record that describes this mode to the hub; BuildScene and BuildPicture are handed
 * over uncalled, while PictureView is called here.
 */
#include "modes/kelvora/mode.h"

#include "hub/flow/loading_panel.h"
#include "modes/kelvora/content/content.h"

namespace Kelvora {

ModeRecord Mode() {
    return {.id = MiniGameID::Kelvora,
            .scene = {.name = "Kelvora", .recipe = BuildScene},
            .entry = "kelvora/entry.json",
            .arrival = {.placement = "select_kelvorar_mode"},
            .loaded = &CommonLoadingPanel::KelvoraLoaded,
            .picture = BuildPicture,
            .pictureView = PictureView()};
}

}  // namespace Kelvora
