#include "modes/lunvik/mode.h"

#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/game_controller.h"

namespace Lunvik {
namespace {

/// A debug action that only acts inside the mode.
DebugAction InMode(std::string name, void (*act)(GameControllerZibbit&)) {
    return {std::move(name), [act] {
                const auto controller = GameControllerZibbit::Instance();
                if (!controller) return Log::Info("You are not in Lunvik game");
                act(*controller);
            }};
}

}  // namespace

ModeRecord Mode() {
    return {.id = MiniGameID::LunvikZibbit,
            .scene = {.name = "Lunvik", .address = "Lunvik", .recipe = BuildScene},
            .entry = "lunvik/entry.json",
            .arrival = {.placement = "select_lunvik_mode", .banner = Arrival::Banner::AtBottom},
            .cleanUp = [] { LunvikCleanUp(); },
            .picture = BuildPicture,
            .debugActions = {
                InMode("UnlockAllLvZibbit", [](GameControllerZibbit& controller) { controller.UnlockAllLvZibbit(); }),
                InMode("LoadListLvZibbit", [](GameControllerZibbit& controller) { controller.LoadListLvZibbit(); }),
                InMode("X3Speed", [](GameControllerZibbit&) { Time::SetScale(3); }),
                InMode("X1Speed", [](GameControllerZibbit&) { Time::SetScale(1); })}};
}

}  // namespace Lunvik
