/*
 * Works out the ambient light on a face and picks the atmosphere in force, with a constant noon to
 * fall back on.
 */
#include "engine/render/environment.h"

namespace Engine {

Color Atmosphere::AmbientOn(Vec3 normal) const {
    const Color equator = equatorLight.value_or(Lerp(groundLight, skyLight, 0.5f));
    // A normal with y 0.25 gets three quarters equator light and one quarter sky light.
    const Color light = normal.y >= 0 ? Lerp(equator, skyLight, normal.y) : Lerp(equator, groundLight, -normal.y);
    return light * ambientIntensity;
}

const Atmosphere& Environment::Current() {
    static const Atmosphere Noon;
    const auto& all = Roster<Environment>::All();
    if (all.empty()) return Noon;
    return std::ranges::max(all, {}, [](const Environment* each) { return SceneRank(*each); })->atmosphere;
}

}  // namespace Engine
