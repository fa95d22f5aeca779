#pragma once

#include <map>
#include <string>

#include "modes/ormund/interface/data/enums.h"

namespace Ormund {

/// The looks that a player model can be painted in, by skin type. A figure is painted whole, body and face together,
/// so one look serves both.
struct MaterialCollection {
    std::map<CharacterType, std::string> charBodyMaterialDict;

    bool Has(CharacterType type) const { return charBodyMaterialDict.contains(type); }

    /// Every skin type under its own look.
    static MaterialCollection AllSkins() {
        MaterialCollection collection;
        for (const CharacterType type : EnumValues<CharacterType>())
            collection.charBodyMaterialDict.emplace(type, EnumName(type));
        return collection;
    }
};

}  // namespace Ormund
