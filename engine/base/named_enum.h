#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares an `enum class` whose members can be named, parsed, listed and formatted. At namespace scope only;
/// explicit values are decimal literals.
///
///     NAMED_ENUM(BuyType, std::uint8_t, Free, Video, Cash, Granted = 7);
#define NAMED_ENUM(Name, Underlying, ...)                               \
    enum class Name : Underlying { __VA_ARGS__ };                       \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

namespace Detail {
struct EnumMember {
    std::string_view name;
    std::int64_t value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const auto members = ParseEnumDeclaration(EnumDeclaration(E{}));
    return members;
}
}  // namespace Detail

/// The member's name; a value that is no member gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : Detail::EnumMembers<E>()) {
        if (member.value == static_cast<std::int64_t>(value)) return std::string(member.name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : Detail::EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

/// The member with that number, if there is one: the way in for stored ids.
template <NamedEnum E>
std::optional<E> EnumFromNumber(std::int64_t number) {
    for (const auto& member : Detail::EnumMembers<E>()) {
        if (member.value == number) return static_cast<E>(number);
    }
    return std::nullopt;
}

/// Every member, in the order of the declaration.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const auto values = [] {
        std::vector<E> all;
        for (const auto& member : Detail::EnumMembers<E>()) all.push_back(static_cast<E>(member.value));
        return all;
    }();
    return values;
}

template <NamedEnum E>
int EnumCount() {
    return static_cast<int>(Detail::EnumMembers<E>().size());
}

}  // namespace Engine

template <Engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(Engine::EnumName(value), context);
    }
};
