#include "modes/shared/house_lock/barrier.h"

#include "art/level/level.h"
#include "engine/nav/nav_surface.h"

namespace Ormund {
using namespace Common;

Object& AddBarrier(Object& parent, std::string name, Vec3 top, Vec3 size) {
    const Material field{.color = Color::Hex(0xff4d4d).WithAlpha(0.45f),
                         .emission = Color::Hex(0x5a0d0d),
                         .pattern = Pattern::Stripes,
                         .patternSize = 1.5f,
                         .patternStrength = 0.3f};
    // Rivals keep out of a locked house by their own rule: the mesh that they walk on goes in at every door.
    Object& barrier =
        Art::Level::Block(parent, std::move(name), top, size, field, {.isStatic = false, .castsShadow = false});
    barrier.Add<NavIgnore>();
    return barrier;
}

}  // namespace Ormund
