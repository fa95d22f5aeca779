#pragma once

#include "modes/dravik/dravik.h"

namespace Engine {
class Text;
}

/// The one unlock behind all five powers. The cash shop and the admin panel both sell it, on one count of videos.
namespace Dravik::AdminPack {

bool IsUnlocked();

/// Writes the count of videos, or hides its group when the pack is not sold for videos.
void ShowPrice(Object& videoGroup, Text& count);

/// Plays a video towards it; the last one unlocks it. `refresh` follows each.
void Buy(Owner& panel, std::function<void()> refresh);

}  // namespace Dravik::AdminPack
