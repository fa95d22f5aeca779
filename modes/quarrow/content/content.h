#pragma once

#include "modes/quarrow/data/enums.h"

namespace Engine {
struct PortraitSettings;
}

// The recipes that the mode is put together from.
namespace Quarrow {

class AgentController;
class Effect;
class PlayerController;
class UIMainManager;
class ZibbitModel;

/// Sorting orders of the mode's panels, below the hub's.
namespace Order {
inline constexpr int Hud = 10;
inline constexpr int Notice = 20;
inline constexpr int Book = 30;
inline constexpr int SkinShop = 40;
inline constexpr int Complete = 50;
inline constexpr int AdBreak = 60;
inline constexpr int Rating = 70;
}  // namespace Order

void BuildScene(Scene& scene);
void BuildPicture(Object& root);
PortraitSettings PictureView();

/// Course `level`, 1 to `LevelCount()`, as the scene of that name.
void BuildCourse(Scene& scene, int level);

Template<PlayerController> PlayerTemplate(CharacterType skin);
Template<AgentController> AgentTemplate(CharacterType skin);
Template<Effect> EffectTemplate(DamageEffectType type);
Template<ZibbitModel> ZibbitModelTemplate(ZibbitType type);

UIMainManager& AddInterface(Scene& scene);

}  // namespace Quarrow
