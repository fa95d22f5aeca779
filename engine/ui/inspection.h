#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"

/// What a player would see and could touch just now. None of it needs a drawn frame.
namespace Engine::Inspection {

struct VisibleText {
    Ref<Object> object;
    std::string text;  // without markup
    bool inWorld = false;
};

struct VisibleButton {
    Ref<Button> button;
    std::string label;         // the texts on it, joined by blanks
    Area area;                 // pixels
    bool interactable = true;  // it, and the groups above it
    bool scrolledAway = false;
};

/// Panels from back to front, with what a list has scrolled away; then the world's, in the main camera's view.
/// Under a covering screen, only that screen's.
std::vector<VisibleText> Texts();

/// From back to front. Those that another panel covers are listed too: `TouchPoint` tells.
std::vector<VisibleButton> Buttons();

/// Where the buttons on the screen lie, in pixels, as `Buttons` has them but for those scrolled out of view and
/// without their labels; then where the texts and images that can be seen lie, leaving out those with nothing to show
/// or faded out, and passing effects such as particles. One look at the screen, cheap enough to ask a few times a
/// second.
std::vector<Area> ButtonAndShownAreas();

/// The frontmost object that stops a finger at that pixel, if any.
Ref<Object> HitAt(Vec2 pixel);

/// The object whose pointer listener would hear a finger at that pixel, if any.
Ref<Object> ListenerAt(Vec2 pixel);

/// A pixel at which a finger reaches that object's listener; none when it is hidden, off the screen or covered.
std::optional<Vec2> TouchPoint(Object& object);

/// Scrolls every list above the object until it is in view.
void ScrollIntoView(Object& object);

}  // namespace Engine::Inspection
