#pragma once

#include <functional>

#include "modes/kelvora/data/stages.h"
#include "modes/shared/node_graph/route.h"

namespace Engine {
class ParticleSystem;
}

namespace Kelvora {

class CheckPointController;

struct Tower {
    Ref<CheckPointController> checkPoints;
    Ref<ParticleSystem> fireworks;        // at the summit
    std::vector<Shared::Waypoint> route;  // from the plaza to the summit
};

/// Builds the stages of data/kelvora/tower.json round the keep, and the summit on top of it, a stage a piece of the
/// scene's recipe. `built` is given the tower as the piece that lays the summit ends.
void AddTower(Scene& scene, Object& map, std::function<void(const Tower&)> built);

/// One floor of the keep, between two heights, in the look of the stage that passes it.
void AddKeepFloor(Object& parent, const Stage& stage, float bottom, float top);

/// The roof terrace, with the trigger that ends a climb in its middle. It is entered from -Z.
inline constexpr float SummitRadius = 19;  // metres
ParticleSystem& AddSummit(Object& root);

}  // namespace Kelvora
