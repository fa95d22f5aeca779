#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text.h"
#include "tools/playtest/playtest.h"

namespace Playtest {

/// The words of one command, taken from the left. A word that is missing or of the wrong kind is a `Failure`.
class Arguments {
public:
    /// Blanks separate words and `#` starts a comment, except between double quotes, where `\"` and `\\` escape.
    explicit Arguments(std::string_view line);
    explicit Arguments(std::span<char* const> commandLine) : words(commandLine.begin(), commandLine.end()) {}

    bool IsEmpty() const { return next == words.size(); }
    int remaining() const { return static_cast<int>(words.size() - next); }

    /// Takes the next words if they are those of `phrase`.
    bool Accept(std::string_view phrase);

    std::string Text();
    Vec2 Pair() { return {Number(), Number()}; }
    Vec3 Point() { return {Number(), Number(), Number()}; }

    template <class T = float>
    T Number() {
        const std::string word = Text();
        if (const auto number = ParseNumber<T>(word)) return *number;
        throw Failure("'{}' is not a fitting number", word);
    }

    /// Seconds, not negative; `fallback` when the line has ended.
    float Duration();
    float Duration(float fallback) { return IsEmpty() ? fallback : Duration(); }

    /// Which of the choices the next word is.
    int Choice(std::initializer_list<std::string_view> choices);

    /// Fails unless every word has been taken.
    void End() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

}  // namespace Playtest
