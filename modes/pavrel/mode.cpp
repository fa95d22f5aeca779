/*
 * Builds the record that describes the race to the hub: its scene, entry data, loading callback,
 * pictures and debug actions. The clean-up and the debug actions look up the game controller each
 * time they run, not when the record is built, and cope with there being none.
 */
#include "modes/pavrel/mode.h"

#include "hub/flow/loading_panel.h"
#include "modes/pavrel/content/content.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/player/coil_controller.h"
#include "modes/pavrel/player/player.h"

namespace Pavrel {
namespace {

/// A debug action on the coils of the runner in the race, if there is one.
DebugAction OnCoils(std::string name, std::function<void(CoilController&)> act) {
    // `act` is moved into the returned closure, which outlives this call; a reference to the
    // parameter would dangle.
    return {std::move(name), [act = std::move(act)] {
                const auto level = Pz_GameController::Instance();
                // The controller, its player and the coils are tested in turn; if one is missing,
                // the action logs a line and changes nothing.
                if (!level || !level->player || !level->player->coilController) {
                    return Log::Info("You are not in Pavrel game");
                }
                act(*level->player->coilController);
            }};
}

std::vector<DebugAction> DebugActions() {
    std::vector<DebugAction> actions;
    for (const CoilType coil : {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil}) {
        // `coil` is captured by value, because the action runs after the loop variable is gone.
        actions.push_back(OnCoils(fmt::format("Debug_AddCoil {}", coil),
                                  [coil](CoilController& coils) { coils.Debug_AddCoil(coil); }));
    }
    actions.push_back(OnCoils("Debug_ClearCoils", [](CoilController& coils) { coils.Debug_ClearCoils(); }));
    return actions;
}

}  // namespace

ModeRecord Mode() {
    return {.id = MiniGameID::Pavrel,
            .scene = {.name = "Scn_67pz", .address = "Pavrel", .recipe = BuildScene},
            .entry = "pavrel/entry.json",
            .arrival = {.placement = "select_pavrel_mode", .hidesNextFrame = false, .logsActiveScene = true},
            .loaded = &CommonLoadingPanel::OnPavrelLoaded,
            .cleanUp =
                [] {
                    if (const auto level = Pz_GameController::Instance()) level->CleanupLevelSetting();
                },
            .picture = BuildPicture,
            .pictureView = PictureView(),
            .debugActions = DebugActions(),
            .furtherScenes = WorldScenes()};
}

}  // namespace Pavrel
