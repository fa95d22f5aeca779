#pragma once

#include "modes/dravik/data/enums.h"

namespace Engine {
struct PortraitSettings;
}

// The recipes that the scene is put together from.
namespace Dravik {

class AdminPanel;
class CashShopPanel;
class CoinOnMap;
class CollecPanel;
class DkBotController;
class DkIngamePanel;
class DkUiMainManager;
class DkZibbit;
class Dk_GameController;
class Dk_ObjectPooling;
class Gas;
class Jetpack;
class dkPlayerController;

void BuildScene(Scene& scene);

/// The picture of the mode in the hub.
void BuildPicture(Object& root);
PortraitSettings PictureView();

/// The island with all that stands on it, and that many spots for standing zibbits.
void AddMap(Scene& scene, Dk_GameController& game, int standingSpots);

DkUiMainManager& AddInterface(Scene& scene);
/// The coils and slaps at the foot of the HUD, and the button that swings a slap.

/// The templates that the pool hands out.
Template<dkPlayerController> PlayerTemplate(CharacterType skin);
Template<DkBotController> BotTemplate(int look);
Template<DkZibbit> ZibbitTemplate();
Template<CoinOnMap> CoinTemplate(CoinType type);
Template<Gas> GasTemplate();
Template<Jetpack> JetpackTemplate();
Template<CashShopPanel> CashShopTemplate();
Template<AdminPanel> AdminPanelTemplate();
Template<CollecPanel> CollecPanelTemplate();

/// The layer of a zibbit's feet, which meet the ground and nothing else: a VIP that the rocket drops lands on the
/// meadow and passes through players. `NameZibbitBodyLayer` names it and sets what it meets, as the scene is built.
inline constexpr int ZibbitBodyLayer = 12;
void NameZibbitBodyLayer();

/// The colour of a coin.
Color CoinColor(CoinType type);

}  // namespace Dravik
