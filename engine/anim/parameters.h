#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class Data;

/// The name of an animator parameter, hashed: `constexpr ParameterId IsMove = "IsMove";`.
class ParameterId {
public:
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }

    bool operator==(const ParameterId&) const = default;

private:
    std::uint32_t hash = 2166136261u;  // FNV-1a
};

/// What the game has told one animator. Each name has a number (a bool is 0 or 1) and, apart from it, a trigger.
class ParameterValues {
public:
    struct Entry {
        ParameterId id;
        float number = 0;
        bool fired = false;
    };

    /// Zero and not fired for a name that was never written.
    Entry operator[](ParameterId id) const;
    Entry& Edit(ParameterId id);
    void ClearTriggers();

private:
    std::vector<Entry> entries;
};

/// A test of parameters: terms joined by `&`, alternatives by `|`. A term is a bool (`IsMove`, `!IsHit`), a trigger
/// (`@GotHit`) or a comparison (`Speed > 0.1`, `Speed < 4`, `Kind = 2`). One without terms never holds.
class Condition {
public:
    static Condition Read(const Data& text);

    bool empty() const { return alternatives.empty(); }
    bool Holds(const ParameterValues& values) const;

private:
    struct Term {
        ParameterId id;
        char test;  // the sign as written; none for a plain bool
        float operand = 0;

        static Term Parse(std::string_view text, const Data& source);
        bool Holds(const ParameterValues& values) const;
    };

    std::vector<std::vector<Term>> alternatives;
};

}  // namespace Engine
