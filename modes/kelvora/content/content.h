#pragma once

#include "modes/kelvora/kelvora.h"

namespace Engine {
class Text;
struct PortraitSettings;
}  // namespace Engine

namespace Lunvik {
class WarningPanel;
}

// The recipes that the scene is put together from.
namespace Kelvora {

class InGamePanel;
class kvUiMainManager;
class PurchasePanel;
class WinPanel;

void BuildScene(Scene& scene);

/// The picture of the mode in the hub.
void BuildPicture(Object& root);
PortraitSettings PictureView();

/// The island that the tower stands on, and all that floats around it.
void AddPlaza(Object& map);
void AddSkyline(Object& map);

kvUiMainManager& AddInterface(Scene& scene);
/// The coils and slaps at the foot of the HUD, and the button that swings a slap.
/// The warning of a hit has no words, so it is a red flush of the screen in place of a banner.
Template<Lunvik::WarningPanel> HurtFlashTemplate();

/// The number of climbs before and after one more, above the button of a window.
std::pair<Ref<Text>, Ref<Text>> AddClimbCounts(Object& body);

Template<WinPanel> WinPanelTemplate();
PurchasePanel& AddPurchasePanel(Object& parent);

}  // namespace Kelvora
