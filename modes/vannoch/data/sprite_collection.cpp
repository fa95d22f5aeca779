/*
 * Picks the icon for a bonus or a zibbit, and reads a zibbit's look from the name of its type.
 */
#include "modes/vannoch/data/sprite_collection.h"

#include "art/ui/sprites.h"

namespace Vannoch {

Sprite Vh_SpriteCollection::ItemBar(ItemBarType type) {
    switch (type) {
        case ItemBarType::DoubleCash: return Art::Icon("cash");
        case ItemBarType::DoubleHealth: return Art::Icon("heart");
        case ItemBarType::DoubleSpeed: return Art::Icon("speed");
        default: return {};
    }
}

Sprite Vh_SpriteCollection::Zibbit(ZibbitType type) {
    // `None` is caught here because its name describes no creature for LookOf to parse.
    return type == ZibbitType::None ? Sprite{} : Art::ZibbitIcon(LookOf(type));
}

Art::ZibbitLook LookOf(ZibbitType type) {
    return Art::ZibbitLook::Parse(EnumName(type));
}

}  // namespace Vannoch
