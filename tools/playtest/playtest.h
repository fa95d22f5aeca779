#pragma once

#include <functional>
#include <span>
#include <stdexcept>

#include "engine/game.h"

/// Plays the game from a script, without hands or a display. docs/playtest.md describes the commands.
namespace Playtest {

using namespace Engine;

/// Fails the command that is running.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The whole program. `launch` opens the first scene of the game under test. Returns the exit status.
int Main(std::span<char* const> commandLine, std::function<void()> launch);

}  // namespace Playtest
