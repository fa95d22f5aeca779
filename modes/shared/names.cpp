/*
 * Splits a joined name wherever a lower case letter is followed by anything else, so a run such as
 * "ABC" stays whole.
 */
#include "modes/shared/names.h"

#include <cctype>

namespace Shared {

std::string Spaced(std::string_view name) {
    std::string spaced;
    // The cast is needed because `std::islower` is undefined for negative values of `char`.
    const auto lower = [](char letter) { return std::islower(static_cast<unsigned char>(letter)) != 0; };
    for (const char letter : name) {
        if (!spaced.empty() && lower(spaced.back()) && !lower(letter)) spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

}  // namespace Shared
