#include "modes/kelvora/content/tower.h"

#include "art/effects/effects.h"
#include "art/level/level.h"
#include "engine/render/particle_system.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/world/check_point.h"

namespace Kelvora {

Tower AddTower(Object& map) {
    Tower tower{map.Add<CheckPointController>(), Art::AddEffect(map, "win")};
    Art::Level::Ground(map, {-50, -30}, {100, 130}, {.color = Color::Hex(0x7fdc7a), .pattern = Pattern::Checker});
    tower.checkPoints->allCheckPoints.emplace_back(map.AddChild("CheckPoint0", Layout::Start).Add<CheckPoint>());
    return tower;
}

}  // namespace Kelvora
