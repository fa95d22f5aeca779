#pragma once

#include <map>

#include "engine/render/texture.h"
#include "hub/enums.h"
#include "modes/kelvora/data/enums.h"

namespace Kelvora {

/// The pictures of the shops and the HUD. What has none gives an empty sprite.
struct kvSpriteCollection {
    std::map<CharacterType, Sprite> outfitItems;
    std::map<kvSLotHomeType, Sprite> kvSLotItems;
    std::vector<Sprite> BackGroundCashShop;
    std::vector<Sprite> BackGroundWeapon;  // 1: the infinity slap, 2: the cosmic slap
    Sprite iconFinishObby;
    Sprite iconAdmin;
    RandomStream looks{0};

    /// Takes most of its pictures from the hub's.
    static kvSpriteCollection Make();

    Sprite GetSpriteWeapon(int index) const;
    Sprite GetSlot(kvSLotHomeType type) const;
    /// Any one of the backgrounds.
    Sprite GetBgCashShop();
};

}  // namespace Kelvora
