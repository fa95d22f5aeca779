#pragma once

#include <map>

#include "engine/render/texture.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// Country flags by the country's English name, for the rows of the cup board, and a white one for a name that has
/// none.
class FlagDataCollection {
public:
    std::map<std::string, Sprite, std::less<>> FlagDictionary;
    Sprite whiteFlag;

    /// Empties the dictionary.
    void GetData() { FlagDictionary.clear(); }

    /// The white flag when the name has none.
    Sprite GetCountryFlag(std::string_view name) const;

    /// Flags of plain bands, painted once for the board.
    static FlagDataCollection Painted();
};

}  // namespace Lunvik
