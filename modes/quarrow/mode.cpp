/*
 * Builds the record through which the hub knows this mode: its scene, its picture, its debug
 * actions and one further scene per course. The scene recipes and debug actions are stored as
 * callables and run later, so each action looks up the live GameController when it is chosen.
 */
#include "modes/quarrow/mode.h"

#include "modes/quarrow/agents/agents_manager.h"
#include "modes/quarrow/content/content.h"
#include "modes/quarrow/game_controller.h"

namespace Quarrow {
namespace {

std::vector<SceneRecord> CourseScenes() {
    std::vector<SceneRecord> scenes;
    // Levels count from 1 and the last is included, so a LevelCount() of 3 gives scenes for 1, 2
    // and 3. The recipe copies `level`, because the loop variable is gone by the time it runs.
    for (int level = 1; level <= LevelCount(); ++level) {
        scenes.push_back({.name = fmt::format("{}", static_cast<Maplevel>(level)),
                          .recipe = [level](Scene& scene) { BuildCourse(scene, level); }});
    }
    return scenes;
}

/// A debug action that only acts inside the mode.
DebugAction InMode(std::string name, void (*act)(GameController&)) {
    // `act` is a plain function pointer, so the lambdas passed in can capture nothing; they get
    // the controller as an argument.
    return {std::move(name), [act] {
                const auto controller = GameController::Instance();
                if (!controller) return Log::Info("You are not in Quarrow game");
                act(*controller);
            }};
}

}  // namespace

ModeRecord Mode() {
    return {
        .id = MiniGameID::Sellith,
        .scene = {.name = "Quarrow", .recipe = BuildScene},
        .entry = "quarrow/entry.json",
        .arrival = {.placement = "select_quarrow_mode"},
        .picture = BuildPicture,
        .pictureView = PictureView(),
        .debugActions = {InMode("SpawnAgent",
                                [](GameController& controller) {
                                    if (!controller.agentsManager) return;
                                    controller.agentsManager->SpawnOneAgent();
                                    Log::Info("agent count: {}", controller.agentsManager->spawnedAgents().size());
                                }),
                         InMode("GoToNextQuarrowMap", [](GameController& controller) { controller.PlayNextLevel(); }),
                         InMode("GoToPreviousQuarrowMap",
                                [](GameController& controller) { controller.PlayPreviousLevel(); })},
        .furtherScenes = CourseScenes()};
}

}  // namespace Quarrow
