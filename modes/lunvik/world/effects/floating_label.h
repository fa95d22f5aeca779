#pragma once

#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// Puts a floating label over the map on the object that holds `text`: it turns to the camera, and its text shows
/// only while the scene's player is within 70 m, so that far signs do not crowd the view.
CameraFoward& AddFloatingLabel(WorldText& text);

}  // namespace Lunvik
