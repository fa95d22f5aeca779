#pragma once

#include <map>

#include "engine/render/texture.h"
#include "hub/enums.h"
#include "modes/dravik/data/enums.h"

namespace Dravik {

/// The pictures of the book, the shops and the HUD. What has none gives an empty sprite.
struct Dk_SpriteCollection {
    std::map<SlapType, Sprite> BackGroundWeapon;  // on the weapon button
    std::map<KvSLotHomeType, Sprite> KvSLotItems;
    std::vector<Sprite> BackGroundCashShop;
    std::map<RarityType, Sprite> spriteVariants;  // behind a zibbit in the book
    RandomStream looks{0};

    /// Takes most of its pictures from the hub's.
    static Dk_SpriteCollection Make();

    Sprite GetBackgroundSlap(SlapType type) const;
    /// Drawn when first asked for.
    static Sprite GetSpriteZibbit(DKZibbitType type);
    Sprite GetSlot(KvSLotHomeType type) const;
    /// Warns when the rarity has none.
    Sprite GetVariant(RarityType type) const;
    /// Any one of the backgrounds.
    Sprite GetBgCashShop();
};

}  // namespace Dravik
