#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/portrait.h"
#include "engine/scene/scene_loading.h"
#include "hub/enums.h"

namespace Common {

class CommonLoadingPanel;

/// A button of the debug options.
struct DebugAction {
    std::string name;
    std::function<void()> run;
};

/// All that the hub knows of a mode. Each mode makes one, and app/modes.cpp lists them.
///
///     ModeRecord Fendly::Mode() {
///         return {.id = MiniGameID::Fendly,
///                 .scene = {.name = "Fendly", .index = 2, .recipe = BuildScene},
///                 .loaded = &CommonLoadingPanel::FendlyLoaded,
///                 .picture = BuildPicture};
///     }
struct ModeRecord {
    MiniGameID id{};

    /// Loaded beside the hub scene, whose panels stay in reach.
    SceneRecord scene;

    /// Runs once, when the scene has loaded, and hides the hub. Without one the hub just hides a frame later.
    std::function<void(CommonLoadingPanel&)> loaded;

    /// Optional. Runs when the player taps home; the scene lives on behind the loading panel for two more seconds.
    std::function<void()> cleanUp;

    /// Builds a small scene of meshes that sums the mode up, for its entry and the loading panel.
    std::function<void(Object&)> picture;

    /// The camera and sky of that picture. The hub sets its size, 16 by 9, and its corners.
    PortraitSettings pictureView;

    /// Offered in development builds. They can be run while the mode is not loaded.
    std::vector<DebugAction> debugActions;

    /// Optional: the scenes that the mode loads by itself.
    std::vector<SceneRecord> furtherScenes;
};

}  // namespace Common
