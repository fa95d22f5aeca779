/*
 * Lists the start-up scene, the hub and then each mode's scenes in one catalogue, and opens entry
 * 0, so the start-up scene must stay first.
 */
#include "app/app.h"

#include "app/modes.h"
#include "hub/content/scenes.h"

namespace App {

void LaunchWith(const std::vector<Common::ModeRecord>& modes) {
    std::vector<SceneRecord> catalogue{Common::StartUpScene(modes), Common::HubScene()};
    for (const auto& mode : modes) {
        catalogue.push_back(mode.scene);
        catalogue.insert(catalogue.end(), mode.furtherScenes.begin(), mode.furtherScenes.end());
    }
    Scenes::SetCatalogue(std::move(catalogue));
    Scenes::Load(0, LoadMode::Single);
}

void Launch() {
    LaunchWith(Modes());
}

}  // namespace App
