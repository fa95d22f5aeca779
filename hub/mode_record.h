#pragma once

#include <functional>
#include <optional>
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

/// How the hub makes way for a mode once the mode's scene has loaded. The defaults hide all of it a frame later.
struct Arrival {
    /// Of the interstitial offered on the way in, when the configuration asks for one. Empty: none is offered.
    std::string placement;

    /// The hub's camera, mode list, medium rectangle and loading panel go in the frame after the load, or else at
    /// once, and then as the two below say.
    bool hidesNextFrame = true;

    /// Going at once: seconds for which the loading panel outlasts the rest of the hub. Without a value the mode
    /// hides it, once it is ready to be seen.
    std::optional<float> panelLingers = 0.0f;

    /// Going at once: the mode turns the hub's camera off itself.
    bool modeTurnsCameraOff = false;

    enum class Banner { Stays, Hidden, AtBottom } banner = Banner::Stays;

    /// Logged as the mode arrives.
    std::string announce;
    bool logsActiveScene = false;

    /// Calls into the mode, for one that waits to be started by the hub.
    std::function<void()> start;
};

/// All that the hub knows of a mode. Each mode makes one, and app/modes.cpp lists them.
///
///     ModeRecord Fendly::Mode() {
///         return {.id = MiniGameID::Fendly,
///                 .entersAtStartUp = true,
///                 .scene = {.name = "Fendly", .index = 2, .recipe = BuildScene},
///                 .entry = "fendly/entry.json",
///                 .arrival = {.placement = "select_fendly_mode"},
///                 .loaded = &CommonLoadingPanel::FendlyLoaded,
///                 .picture = BuildPicture};
///     }
struct ModeRecord {
    MiniGameID id{};

    /// The mode that start-up builds behind its screen and enters, before the player has chosen one. The first record
    /// that says so; with none, the first record.
    bool entersAtStartUp = false;

    /// Loaded beside the hub scene, whose panels stay in reach.
    SceneRecord scene;

    /// The data file of its row in the mode list: its title, and what opens it.
    std::string entry;

    Arrival arrival;

    /// Optional: the loading panel's handler that hears that the mode's scene has loaded (`FendlyLoaded`, ...), which
    /// makes way as `arrival` says. A mode without one has the panel make way all the same.
    void (CommonLoadingPanel::*loaded)() = nullptr;

    /// Optional. Runs when the player taps home; the scene lives on behind the loading panel for two more seconds.
    std::function<void()> cleanUp;

    /// Optional. Once the way home has brought the hub back without the mode: the mode's own steps for showing the
    /// hub again (its advertising, camera and mode list, and the loading panel away), in place of the hub's.
    std::function<void()> unloaded;

    /// Builds a small scene of meshes that sums the mode up, for its entry and the loading panel.
    std::function<void(Object&)> picture;

    /// The camera and sky of that picture. The hub sets its size, 16 by 9, and its corners.
    PortraitSettings pictureView;

    /// Offered in development builds. They can be run while the mode is not loaded.
    std::vector<DebugAction> debugActions;

    /// Optional: the scenes that the mode loads by itself.
    std::vector<SceneRecord> furtherScenes;

    /// Optional: a component, made under the loading panel, that loads the mode's scene in the panel's place. The
    /// panel waits for the scene as long as it would for its own load.
    AnyTemplate loader;
};

}  // namespace Common
