/*
 * Gathers the pictures for the mode's shops and HUD. Make copies the hub's sprite maps and adds
 * the card backgrounds listed by name in the shop file, so the hub's collection must be filled
 * before Make runs. The getters then answer from these copies.
 */
#include "modes/glastor/data/sprite_collection.h"

#include "art/ui/sprites.h"
#include "engine/platform/data.h"
#include "hub/game_manager.h"

namespace Glastor {
namespace {

Sprite CardBackground(const Data& name) {
    static const std::map<std::string, Art::Surface, std::less<>> Surfaces = {{"Rays", Art::Surface::Rays},
                                                                              {"Glow", Art::Surface::Glow},
                                                                              {"Disc", Art::Surface::Disc},
                                                                              {"Ring", Art::Surface::Ring}};
    const auto surface = Surfaces.find(name.As<std::string>());
    // A misspelt name stops the load at its own entry in the list.
    if (surface == Surfaces.end()) name.Fail("should be Rays, Glow, Disc or Ring");
    return Art::SurfaceSprite(surface->second);
}

}  // namespace

SpriteCollection SpriteCollection::Make() {
    const CommonSpriteCollection& hub = Hub().commonSpriteCollection;
    SpriteCollection sprites{.characterSprites = hub.characterSprites,
                             .slapSprites = hub.slapSprites,
                             .coilSprites = hub.coilSprites,
                             .buttons = hub.buttons};
    for (const Data& name : Data::Load("glastor/shop.json")["cardBackgrounds"].Items()) {
        sprites.BackGroundCashShop.push_back(CardBackground(name));
    }
    return sprites;
}

Sprite SpriteCollection::GetSlapSprite(SlapType type) const {
    return CommonSpriteCollection::Find(slapSprites, type);
}

Sprite SpriteCollection::GetCoilSprite(CoilType type) const {
    return CommonSpriteCollection::Find(coilSprites, type);
}

// Not const, because a pick draws from the random stream; the empty list is handled first, as
// there is nothing to pick from.
Sprite SpriteCollection::GetBgCashShop() {
    return BackGroundCashShop.empty() ? Sprite{} : looks.Pick(BackGroundCashShop);
}

// "Boss 67!" becomes "boss67". Bytes outside ASCII are dropped, so a name without Latin letters or
// digits becomes empty, and names that differ only in spacing or punctuation become equal.
std::string SpriteCollection::NormalizeString(std::string_view input) {
    std::string normal;
    for (const char c : input) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) normal += lower;
    }
    return normal;
}

}  // namespace Glastor
