#pragma once

namespace Engine::Time {

/// Seconds of one physics step.
inline constexpr float FixedDelta = 1.0f / 60;

/// A longer frame counts as this long, so that a stall does not throw things through walls.
inline constexpr float LongestFrame = 0.1f;

/// Scaled seconds since the last frame; `FixedDelta` inside a physics step.
float Delta();
float UnscaledDelta();

/// Seconds since the run began. Neither clock moves while the application is paused.
double Now();
double UnscaledNow();
int Frame();

/// How fast scaled time runs, clamped to 0..5. A change takes effect from the next frame.
float Scale();
void SetScale(float scale);

}  // namespace Engine::Time
