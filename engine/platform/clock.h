#pragma once

#include <chrono>

/// The wall clock. Game time is `Time`.
///
/// Until `UseDevice` is called the clock is virtual: it starts on Monday 6 January 2025 at 12:00:00, in a zone
/// that equals UTC, and follows the frames. Tests and recorded plays therefore always see the same dates.
namespace Engine::Clock {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

UtcTime UtcNow();
LocalTime LocalNow();

/// Local time minus UTC, now.
std::chrono::seconds ZoneOffset();

/// How far the device's clock has been put forward by hand since the run began.
std::chrono::seconds UnbiasedOffset();

/// The local time minus that offset: changing the device's clock does not move it.
LocalTime UnbiasedNow();

void UseDevice();

/// Lets time pass on the virtual clock.
void Pass(double seconds);

/// Resets the virtual clock as a player would by hand: the unbiased clock is not fooled.
void PutForward(std::chrono::seconds by);

}  // namespace Engine::Clock
