/*
 * Splits a command line into words and hands them out from the left through one cursor, `next`,
 * which moves forward as words are taken. A request that cannot be met throws a `Failure`.
 */
#include "tools/playtest/arguments.h"

#include <iomanip>
#include <ranges>
#include <sstream>

#include <fmt/format.h>

namespace Playtest {

Arguments::Arguments(std::string_view line) {
    std::istringstream in{std::string(line)};
    // Blanks at the end of the line set just the end-of-file flag, so it is tested too; without
    // that an empty last word would be added.
    while (in >> std::ws && !in.eof() && in.peek() != '#') {
        if (in.peek() == '"') {
            if (!(in >> std::quoted(words.emplace_back()))) throw Failure("a quote is not closed");
        } else {
            in >> words.emplace_back();
        }
    }
}

bool Arguments::Accept(std::string_view phrase) {
    const auto wanted = Split(phrase, ' ');
    // When fewer words are left than the phrase has, the ranges differ in length, so nothing
    // matches and `next` stays put.
    if (!std::ranges::equal(wanted, words | std::views::drop(next) | std::views::take(wanted.size()))) return false;
    next += wanted.size();
    return true;
}

std::string Arguments::Text() {
    if (IsEmpty()) throw Failure("an argument is missing");
    return words[next++];
}

float Arguments::Duration() {
    const float seconds = Number();
    if (seconds < 0) throw Failure("a time cannot be negative");
    return seconds;
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string word = Text();
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw Failure("'{}' is not one of {}", word, fmt::join(choices, ", "));
    return static_cast<int>(found - choices.begin());
}

void Arguments::End() const {
    if (!IsEmpty()) throw Failure("'{}' is one argument too many", words[next]);
}

}  // namespace Playtest
