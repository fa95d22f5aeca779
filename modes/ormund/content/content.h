#pragma once

#include "engine/scene/template.h"
#include "engine/ui/place.h"
#include "engine/ui/text.h"
#include "modes/ormund/interface/data/enums.h"

class ObjectPool;

namespace Engine {
struct PortraitSettings;
}

namespace Ormund {

class GameController;
class TreasureChestPanel;
class House;
class HouseManager;
class ZibbitSpawnManager;
class BotController;
class ZibbitMonster;
class pThirdPersonController;

void BuildScene(Scene& scene);

/// A house and a zibbit on the road in front of it, for the hub's list of modes.
void BuildPicture(Object& root);
PortraitSettings PictureView();

// The parts of the scene.
void AddHouses(Object& map, HouseManager& manager);
/// Returns the clocks over it.
class MapManager& AddRoad(Object& map, ZibbitSpawnManager& spawner);
void AddInterface(Object& root, GameController& root_);
void AddPickupPoints(Object& map, class PosSpawnManager& points);
void AddStandTemplates(::ObjectPool& pool);
void AddMapStands(Object& map, GameController& root);
void AddChests(Object& map, GameController& root);
/// The window of an opened chest, made the first time one is opened.
Template<TreasureChestPanel> ChestPanelTemplate();
/// The zibbit book's turntable and the upgrade point's offer.
void AddDisplayModels(Object& map, GameController& root);
/// The red carpet, the lookout bench, the boat pond and the cauldron.
void AddProps(Object& map, GameController& root);

/// The inventory, made on first use, with the HUD's use-weapon button and the button that opens it.
struct InventoryPlaces {
    Place useWeapon, inventory;
    int panelOrder = 0;
};
void AddInventory(class UIMainManager& ui, Object& hud, const InventoryPlaces& places);

/// Coins and cups that fly to those counters.
void AddFlights(Object& hud, Ref<Text> gold, Ref<Text> cups);

// The templates.
Template<ZibbitMonster> ZibbitTemplate(ZibbitType type);
Template<class ZibbitModel> ZibbitModelTemplate(ZibbitType type);
Template<pThirdPersonController> PlayerTemplate(CharacterType skin);
/// The player characters that ship under a content label.
std::vector<Template<pThirdPersonController>> PlayerTemplates(std::string_view label);
Template<BotController> BotTemplate(int look);

}  // namespace Ormund
