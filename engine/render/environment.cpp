#include "engine/render/environment.h"

namespace Engine {

const Atmosphere& Environment::Current() {
    static const Atmosphere Noon;
    const auto& all = Roster<Environment>::All();
    if (all.empty()) return Noon;
    return std::ranges::max(all, {}, [](const Environment* each) { return SceneRank(*each); })->atmosphere;
}

}  // namespace Engine
