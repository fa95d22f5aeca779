#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tools/playtest/session.h"

/// Fingers on the screen. They report where a device would, so the game cannot tell them from a player's, and each
/// gesture runs the frames that it takes. Pixels are the engine's: from the bottom left, Y up.
namespace Playtest::Hands {

/// Where a finger reaches the control of that name or label just now, if it does.
std::optional<Vec2> Reach(std::string_view name);

/// Whether a control of that name or label is showing, within reach or scrolled away in its list.
bool Shows(std::string_view name);

/// The controls that a finger must not press. They are judged on the frame in which the finger lands, by what hears
/// it there, since a panel that is coming in may by then have moved over the pixel; a finger that lands on one is
/// taken back at once, so that nothing is clicked or dragged. A control that acts as soon as a finger comes down has
/// heard it by then.
using KeepOff = std::function<bool(const Object& control)>;

/// Drags the control's list until it is in view, if need be. One that is hidden, off screen or covered is a `Failure`.
void Tap(Session& session, std::string_view name);
void TapAt(Session& session, Vec2 pixel, const KeepOff& keepOff = {});

/// Taps what closes the video or panel in front, if there is such a button within reach.
bool TapWayOut(Session& session, const KeepOff& keepOff = {});

/// Holds a control with a finger of its own.
void Press(Session& session, const std::string& name);
void Release(Session& session, const std::string& name);

/// Takes hold of the joystick and keeps it at that deflection; zero lets go. False when none is within reach, or when
/// a panel came over it as the finger landed.
bool HoldStick(Session& session, Vec2 deflection);

/// Whether a panel has come over the joystick, which a finger that already holds it does not notice.
bool IsStickCovered();

/// Puts a finger on the jump button, if one is within reach, or lifts it. Runs no frame.
void HoldJump(bool down);

/// A stroke that comes to rest before the finger lifts, so that nothing is flung.
void Drag(Session& session, Vec2 from, Vec2 by, const KeepOff& keepOff = {});

/// The same, from a part of the look area that no control covers.
void DragLook(Session& session, Vec2 by);

/// Turns the mouse wheel over that part of the look area; positive notches are away from the player.
void WheelLook(Session& session, float notches);

}  // namespace Playtest::Hands
