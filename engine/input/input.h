#pragma once

#include <span>

#include "engine/base/named_enum.h"
#include "engine/math/math.h"

namespace Engine {

NAMED_ENUM(Key, std::uint8_t, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0,
           Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Space, Enter, Escape, Tab, Shift,
           Left, Right, Up, Down);

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in this frame. Positions are pixels from the bottom left of the screen, Y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  // since the last frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Fingers and keys. What it answers stays the same throughout a frame.
namespace Input {

/// In the order in which they came down. A finger is listed for the last time in the frame in which it lifts.
std::span<const Touch> Touches();

/// The touch of that finger, or null.
const Touch* FindTouch(int fingerId);

bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);

/// WASD and the arrows as a direction no longer than 1.
Vec2 KeyAxes();

/// For the frame loop: takes in what the device has reported since the last frame.
void BeginFrame();

/// The fingers that are down now are cancelled in the next frame, and ignored until they come down again.
void CancelTouches();

/// Where a window, or whatever stands in for one, reports. The game hears of it in the next frame.
///
/// A finger or key that comes down and lifts between two frames is down for one frame and lifts in the one after, so
/// the shortest tap is still seen by everyone.
namespace Device {

void FingerDown(int fingerId, Vec2 position);
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId, Vec2 position);
/// The system took the finger back, as when a gesture of its own claims it: it is cancelled where it is.
void FingerCancel(int fingerId);
void SetKey(Key key, bool down);

/// Cancels every finger and lets go of every key, as when the focus is lost. Their later moves are ignored.
void ReleaseAll();

/// A mouse wheel turned over that point; positive notches are away from the user.
void TurnWheel(Vec2 position, float notches);

}  // namespace Device

struct Wheel {
    Vec2 position{};
    float notches = 0;
};

/// How far the mouse wheel turned in this frame.
Wheel WheelTurn();

}  // namespace Input
}  // namespace Engine
