#pragma once

#include "engine/ui/place.h"
#include "modes/lunvik/lunvik.h"

// The parts of the mode's screen that `AddInterface` puts together, each kind in a file of its own beside this one.
namespace Lunvik {

class AdsBonusRewardPanel;
class ChristmasTreePanel;
class CollectionPanel;
class InfoPanel;
class InGamePanel;
class LeaderBoardManager;
class LeaderBoardPanel;
class LvCollectionPanel;
class OutfitPanel;
class ShowcaseCloseUp;
class UIMainManager;
class UpgradePanel;
class UpgradePowerPanel;

/// The counters, the menu, the boosters and the buttons under the thumbs.
InGamePanel& AddHud(Object& parent);
/// The gold, and under the settings the hub's skins.
InfoPanel& AddInfoBar(Object& parent);

/// The inventory, made on first use, with the HUD's use-weapon button and the button that opens it.
void AddInventory(UIMainManager& ui, Object& hud, const Place& useWeapon, const Place& inventory, int panelOrder);

/// Gold, snow and cups that fly to their counters.
void AddFlights(UIMainManager& ui, Object& hud);

/// The short notices, the mode's sound switches with the button beside the settings that opens them, the rate-us
/// panel and the offline notice.
void AddSmallPanels(UIMainManager& ui, Object& root);

// The index: the book of zibbits, and the close-ups of the turntable and of the pedestal.
LvCollectionPanel& MakeCollectionPanel(Object& root);
CollectionPanel& AddCloseUpIndex(Object& root);
ShowcaseCloseUp& AddShowcaseCloseUp(Object& root);

// What gold, snow and videos buy: strength, the snow shop's offers, the base's next level, and outfits.
UpgradePowerPanel& MakeUpgradePanel(Object& root);
ChristmasTreePanel& AddSnowShop(Object& parent);
UpgradePanel& AddBaseUpgrade(Object& parent);
OutfitPanel& AddOutfitPanel(Object& parent);

/// The cup ranking, with a row for each place on the board and one that rises to the player's.
LeaderBoardPanel& MakeLeaderBoardPanel(Object& root);

/// The ad break: the countdown over the ladder of bonuses, and the board of ten videos that ends the breaks.
AdsBonusRewardPanel& AddAdBreak(Object& parent);

}  // namespace Lunvik
