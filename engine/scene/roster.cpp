/*
 * Ranks a component by its scene's place in the world's list, where the lasting scene gives 0.
 */
#include "engine/scene/roster.h"

#include "engine/scene/world.h"

namespace Engine {

int SceneRank(const Component& component) {
    const auto& scenes = TheWorld().scenes();
    const auto found = std::ranges::find(scenes, &component.object().scene(), &std::unique_ptr<Scene>::get);
    return static_cast<int>(found - scenes.begin());
}

}  // namespace Engine
