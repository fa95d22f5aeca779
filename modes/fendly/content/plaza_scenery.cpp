#include "art/level/level.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/layout.h"

namespace Fendly {

void AddPlazaScenery(Object& plaza) {
    using namespace Layout;
    Art::Level::Ground(plaza, {-PlazaHalfWidth, -PlazaDepth}, {PlazaHalfWidth, RoadLength}, {Color::Hex(0x6fd648)});
}

}  // namespace Fendly
