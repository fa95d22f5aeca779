#pragma once

#include <optional>
#include <string>

#include "tools/playtest/session.h"

namespace Playtest {

/// What the eye sees of the player just now, from a picture drawn for the purpose.
struct ViewFigures {
    float figure = 1;                      // the share of the player's figure that shows
    float near = 0;                        // the share of the screen taken by anything within `NearReach` of the camera
    std::optional<std::string> label;      // a text in the world that lies across the figure
    std::optional<std::string> covered;    // a text in the world that lies under a button or the stick
    std::optional<std::string> coveredBy;  // that button's label or name, or "the stick"
    bool looked = false;                   // false while there is no player, no camera or no world on the screen
};

/// The figure is the player's character with what it carries (the Box Heist box is a child of it) and, while it
/// rides, the ride that carries it. Under this share of it showing, the player is lost. What the level marks as an
/// `Art::Level::HidingPlace` hides the player on purpose, and so hides nothing of the figure.
inline constexpr float LeastFigureShown = 2.0f / 3;
inline constexpr float NearReach = 2;          // metres from the camera
inline constexpr float MostNearShare = 0.25f;  // of the screen
inline constexpr float LongestLoss = 1;        // seconds a view may stay lost
inline constexpr float LookEvery = 0.5f;       // seconds of virtual time between two looks while watching

ViewFigures LookAtView(Session& session);

/// Which rule the view breaks, with its figures; nothing when it is clear.
std::optional<std::string> Lost(const ViewFigures& figures);

/// While on, each frame that runs looks at the view every `LookEvery` seconds, and fails the running command once
/// the view has stayed lost for `LongestLoss`.
void WatchView(Session& session, bool on);

}  // namespace Playtest
