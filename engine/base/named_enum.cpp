/*
 * Reads the member list that NAMED_ENUM keeps as text and numbers it as the language does: "Free,
 * Video, Cash, Granted = 7" gives 0, 1, 2 and 7.
 */
#include "engine/base/named_enum.h"

#include <charconv>

#include "engine/base/fault.h"
#include "engine/base/text.h"

namespace Engine {

std::vector<Detail::EnumMember> Detail::ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    std::int64_t next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        // A comma after the last member leaves an empty piece.
        if (Trim(entry).empty()) continue;
        const auto sides = Split(entry, '=');
        if (sides.size() > 1) {
            const auto value = ParseNumber<std::int64_t>(sides[1]);
            if (!value) throw Fault(fmt::format("the enumeration member '{}' needs a decimal value", Trim(entry)));
            next = *value;
        }
        members.push_back({Trim(sides[0]), next++});
    }
    return members;
}

}  // namespace Engine
