#pragma once

#include "hub/mode_record.h"
#include "modes/fendly/game_controller.h"

// The recipes of the mode. Each is in the file of its name.
namespace Fendly {

class fyIngamePanel;
class fyUiMainManager;

void BuildScene(Scene& scene);

/// A zibbit on the run from a guard, for the hub's list of modes.
void BuildPicture(Object& root);
PortraitSettings PictureView();

/// The safe square with the houses, the pads and the offers.
void AddPlaza(Object& map, fyGameController& controller);

/// Its ground, walls, signs and gardens.
void AddPlazaScenery(Object& plaza);

/// The road with the guards' houses, through its five lands.
void AddRoad(Object& map, fyGameController& controller);

/// The controls, the heads-up display and the notices.
fyUiMainManager& AddInterface(Object& root, fyGameController& controller);
/// The advice on the display, and its arrows on the finished map.
void AddNextStep(fyIngamePanel& hud, Object& map);

/// The guard of that house.
Template<NpcController> GuardTemplate(int house);

/// A rival in the skin of that number.
Template<fyBotController> BotTemplate(int skin);

// In progress.cpp: the upgrade, rebirth and book panels, the two boards, and the free zibbit.
void AddProgressPanels(fyPoolUI& pool);
void AddLeaderboards(Object& plaza);
void AddRatingOffer(fyGameController& controller);

/// Empty for a number that is no zibbit's.
Template<FyZibbit> ZibbitTemplate(int type);

}  // namespace Fendly
