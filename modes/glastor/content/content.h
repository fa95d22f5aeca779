#pragma once

#include <vector>

#include "engine/render/portrait.h"
#include "engine/scene/scene_loading.h"
#include "hub/enums.h"
#include "modes/glastor/data/enums.h"

namespace Glastor {

class GameController;
class Glas_CashPanel;
class Glas_PlayerSkin;
class Glas_ShopSkinPanel;
class Player;
class UIManager;

void BuildScene(Scene& scene);
void BuildToyTownPicture(Object& root);
void BuildRobotYardPicture(Object& root);
PortraitSettings PictureView();

/// The map scenes of every chapter, loaded beside the base scene by name.
std::vector<SceneRecord> ChapterScenes();

Template<Glas_PlayerSkin> SkinTemplate(CharacterType skin);
Player& AddPlayer(Object& root);
UIManager& AddInterface(Scene& scene);
Template<Glas_CashPanel> CashPanelTemplate();
Template<Glas_ShopSkinPanel> SkinShopTemplate();

}  // namespace Glastor
