#include "modes/fendly/data/sprite_collection.h"

#include "art/ui/sprites.h"
#include "hub/game_manager.h"

namespace Fendly {
namespace {

SharedTexture PaintBand(const std::function<Color(float)>& colorAt) {
    constexpr int Width = 32;
    std::vector<std::uint8_t> pixels;
    for (int x = 0; x < Width; ++x) {
        const Color color = colorAt(static_cast<float>(x) / Width);
        for (const float channel : {color.r, color.g, color.b, 1.0f}) {
            pixels.push_back(static_cast<std::uint8_t>(255 * channel));
        }
    }
    return MakeTexture(Width, 1, {.repeats = true}, std::move(pixels));
}

}  // namespace

fySpriteCollection::fySpriteCollection(const fyTables& tables, const fyGameConfig& config)
    : x2GoldSprite(Art::Icon("cash")), x2SpeedSprite(Art::Icon("speed")), rawZibbitData(tables) {
    for (const auto& [rarity, text] : config.colorRarityDict) {
        const Color color = Color::Parse(text).value_or(Colors::White);
        TextureRarity[rarity] = PaintBand([&](float x) {
            return rarity == RarityType::Secret ? Color::Hsv(x, 0.7f, 1) : color.Lighter(0.15f + PingPong(x, 0.5f));
        });
    }
}

Sprite fySpriteCollection::GetBackgroundSlap(SlapType type) const {
    return Hub().commonSpriteCollection.GetSlapSprite(type);
}

Sprite fySpriteCollection::GetZibbitSprite(ZibbitType type) const {
    const auto* row = rawZibbitData.Zibbit(type);
    return row ? Art::ZibbitIcon(row->look) : Sprite{};
}

std::vector<Sprite> fySpriteCollection::GetZibbitSpritesByHouseId(int idHouse) const {
    std::vector<Sprite> sprites;
    for (const RawFyZibbit& row : rawZibbitData.rawFyZibbits) {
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
    for (const unsigned char letter : text) {
        if (std::isalnum(letter)) plain += static_cast<char>(std::tolower(letter));
    }
    return plain;
}

}  // namespace Fendly
