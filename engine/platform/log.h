#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/base/fault.h"
#include "engine/base/signal.h"

namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Lines below that level are dropped.
void SetThreshold(Level level);

/// The game switches its log off as it starts. That holds in release builds only: development builds, and tests,
/// which keep the log on, go on hearing every line.
void SetEnabled(bool enabled);
void KeepOn(bool keep = true);
bool Accepts(Level level);

/// Hears every accepted line. Development builds also print them on standard error.
Signal<Level, std::string_view>& Written();

void Write(Level level, std::string_view line);
void Print(std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Accepts(Level::Info)) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (Accepts(Level::Warning)) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (Accepts(Level::Error)) Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// For a state that the game's own wiring rules out. Meeting it is a mistake in the code, so it is a `Fault`, with
/// the line that the log would have had: it abandons the callback, and fails the test that meets it.
template <class... Args>
[[noreturn]] void CannotHappen(fmt::format_string<Args...> format, Args&&... args) {
    throw Fault(fmt::format(format, std::forward<Args>(args)...));
}

/// For what the player must hear of even with the log off: faults, a save that could not be written.
template <class... Args>
void Always(fmt::format_string<Args...> format, Args&&... args) {
    Print(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log
