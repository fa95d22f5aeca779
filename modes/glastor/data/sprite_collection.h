#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "hub/enums.h"
#include "modes/glastor/glastor.h"

namespace Glastor {

/// The pictures of the shops and the HUD. What has none gives an empty sprite.
struct SpriteCollection {
    std::map<CharacterType, Sprite> characterSprites;
    std::map<SlapType, Sprite> slapSprites;
    std::map<CoilType, Sprite> coilSprites;
    std::map<ButtonSettingType, Sprite> buttons;
    std::vector<Sprite> BackGroundCashShop;  // behind the cards of the cash shop
    RandomStream looks{0};

    /// The items' pictures are the hub's; the card backgrounds are in data/glastor/shop.json.
    static SpriteCollection Make();

    Sprite GetSlapSprite(SlapType type) const;
    Sprite GetCoilSprite(CoilType type) const;

    /// Any one of the backgrounds, or none.
    Sprite GetBgCashShop();

    /// Lower case, with only the letters a to z and the digits left: the form in which names are matched.
    static std::string NormalizeString(std::string_view input);
};

}  // namespace Glastor
