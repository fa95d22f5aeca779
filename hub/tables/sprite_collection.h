#pragma once

#include <map>

#include "engine/render/texture.h"
#include "hub/enums.h"

namespace Common {

/// The pictures of the modes and of the shared items. What has none gives an empty sprite.
struct CommonSpriteCollection {
    std::map<MiniGameID, Sprite> gameModeImage;  // on the loading panel
    std::map<MiniGameID, Sprite> gameItemImage;  // on the mode's entry
    std::map<ButtonSettingType, Sprite> buttons;
    std::map<CharacterType, Sprite> characterSprites;
    std::map<SlapType, Sprite> slapSprites;
    std::map<CoilType, Sprite> coilSprites;

    Sprite GetOutfit(CharacterType type) const { return Find(characterSprites, type); }
    Sprite GetSlapSprite(SlapType type) const { return Find(slapSprites, type); }
    Sprite GetCoilSprite(CoilType type) const { return Find(coilSprites, type); }

    template <class Key>
    static Sprite Find(const std::map<Key, Sprite>& sprites, Key key) {
        const auto entry = sprites.find(key);
        return entry == sprites.end() ? Sprite{} : entry->second;
    }
};

}  // namespace Common
