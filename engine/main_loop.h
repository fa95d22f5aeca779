#pragma once

#include <functional>
#include <string>

namespace Engine {

struct GameSettings {
    std::string title;
    std::string saveFolder;        // in the user's data folder
    std::function<void()> launch;  // opens the first scene
};

/// Opens the window, the save and the sound device, and runs frames until the player or the system quits.
/// Returns the program's exit status: 1, after one line on standard error, when the game could not start or go on.
int RunGame(const GameSettings& settings);

}  // namespace Engine
