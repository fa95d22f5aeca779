#pragma once

#include <map>

#include "modes/fendly/data/tables.h"

namespace Fendly {

/// The mode's pictures. What has none gives an empty sprite or texture.
class fySpriteCollection {
public:
    Sprite x2GoldSprite, x2SpeedSprite;

    fySpriteCollection(const fyTables& tables, const fyGameConfig& config);

    Sprite GetBackgroundSlap(SlapType type) const;

    /// Large enough for the draw, in the order of the table.
    std::vector<Sprite> GetZibbitSpritesByHouseId(int idHouse) const;

    /// A band of the rarity's colour with a shine in it, to run across letters.
    SharedTexture GetTextureByRarity(RarityType type) const;

    /// Only its letters and digits, in lower case.
    static std::string NormalizeString(std::string_view text);

private:
    const fyTables& rawZibbitData;
    std::map<RarityType, SharedTexture> TextureRarity;
};

}  // namespace Fendly
