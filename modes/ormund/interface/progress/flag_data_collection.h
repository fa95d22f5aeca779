#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"

namespace Ormund::LeaderBoard {

/// Country flags by the English name of the country, as the device reports its region.
struct FlagDataCollection {
    std::map<std::string, Engine::Sprite, std::less<>> FlagDictionary;
    Engine::Sprite whiteFlag;

    /// The white flag when the country has none.
    Engine::Sprite GetCountryFlag(std::string_view name) const {
        const auto found = FlagDictionary.find(name);
        return found == FlagDictionary.end() ? whiteFlag : found->second;
    }

    void GetData() { FlagDictionary.clear(); }

    /// The painted flags of the game.
    static FlagDataCollection Painted();
};

}  // namespace Ormund::LeaderBoard
