/*
 * Registers the shared layers' names from one table; a layer added to the header needs a row here
 * to be found by name.
 */
#include "art/layers.h"

namespace Art::Layers {

void NameAll() {
    const std::pair<int, const char*> names[] = {{Default, "Default"}, {Ground, "Ground"},  {Player, "Player"},
                                                 {Ladder, "Ladder"},   {Rival, "Rival"},    {Zibbit, "Zibbit"},
                                                 {Hazard, "Hazard"},   {Barrier, "Barrier"}};
    for (const auto& [layer, name] : names) LayerNames::Set(layer, name);
}

}  // namespace Art::Layers
