/*
 * Paints the rarity bands once, at construction, and afterwards answers picture lookups from them,
 * the hub and the creature table. The table is held by reference, so it must outlive the
 * collection.
 */
#include "modes/fendly/data/sprite_collection.h"

#include "art/ui/sprites.h"
#include "engine/render/painted_texture.h"
#include "hub/game_manager.h"

namespace Fendly {

fySpriteCollection::fySpriteCollection(const fyTables& tables, const fyGameConfig& config)
    : x2GoldSprite(Art::Icon("cash")), x2SpeedSprite(Art::Icon("speed")), rawZibbitData(tables) {
    for (const auto& [rarity, text] : config.colorRarityDict) {
        const Color color = Color::Parse(text).value_or(Colors::White);
        TextureRarity[rarity] = PaintTexture(32, 1, {.repeats = true}, [&](Vec2 uv) {
            // Both bands join up where they repeat. The hue runs full circle, and the shine climbs
            // from 0.15 at the left edge to 0.65 in the middle and back to 0.15.
            return rarity == RarityType::Secret ? Color::Hsv(uv.x, 0.7f, 1)
                                                : color.Lighter(0.15f + PingPong(uv.x, 0.5f));
        });
    }
}

Sprite fySpriteCollection::GetBackgroundSlap(SlapType type) const {
    return Hub().commonSpriteCollection.GetSlapSprite(type);
}

std::vector<Sprite> fySpriteCollection::GetZibbitSpritesByHouseId(int idHouse) const {
    std::vector<Sprite> sprites;
    for (const RawFyZibbit& row : rawZibbitData.rawFyZibbits) {
        // Rows are variants, so a creature gives a picture for each of its variants, even those
        // whose rate is 0.
        if (row.HouseSpawn == idHouse) sprites.push_back(Art::ZibbitIcon(row.look));
    }
    return sprites;
}

SharedTexture fySpriteCollection::GetTextureByRarity(RarityType type) const {
    const auto entry = TextureRarity.find(type);
    return entry == TextureRarity.end() ? nullptr : entry->second;
}

std::string fySpriteCollection::NormalizeString(std::string_view text) {
    std::string plain;
    // The letter is unsigned because std::isalnum is undefined for negative values. "Tim Cheese_2"
    // becomes "timcheese2".
    for (const unsigned char letter : text) {
        if (std::isalnum(letter)) plain += static_cast<char>(std::tolower(letter));
    }
    return plain;
}

}  // namespace Fendly
