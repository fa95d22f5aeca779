/*
 * Stores the parameters of an animator and tests conditions on them. Conditions are parsed once
 * into alternatives made of terms, and testing then only looks up values by hash. As names are
 * kept only as hashes, a misspelt one is not reported; it just reads as zero.
 */
#include "engine/anim/parameters.h"

#include "engine/base/text.h"
#include "engine/platform/data.h"

namespace Engine {

// Returns a copy and adds no entry, so reading leaves the values unchanged.
ParameterValues::Entry ParameterValues::operator[](ParameterId id) const {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found != entries.end() ? *found : Entry{id};
}

// Adds the entry when it is missing, which may move the others: use the reference before the next
// call.
ParameterValues::Entry& ParameterValues::Edit(ParameterId id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found != entries.end() ? *found : entries.emplace_back(id);
}

void ParameterValues::ClearTriggers() {
    for (Entry& entry : entries) entry.fired = false;
}

Condition Condition::Read(const Data& text) {
    Condition condition;
    const auto whole = text.As<std::string>();
    for (const auto alternative : Split(whole, '|')) {
        auto& terms = condition.alternatives.emplace_back();
        // Splitting at `|` first makes `&` bind tighter: `A & B | C` holds when both A and B do,
        // or when C does.
        for (const auto term : Split(alternative, '&')) terms.push_back(Term::Parse(Trim(term), text));
    }
    return condition;
}

bool Condition::Holds(const ParameterValues& values) const {
    return std::ranges::any_of(alternatives, [&](const std::vector<Term>& terms) {
        return std::ranges::all_of(terms, [&](const Term& term) { return term.Holds(values); });
    });
}

Condition::Term Condition::Term::Parse(std::string_view text, const Data& source) {
    if (text.empty()) source.Fail("a term is missing");
    if (text.front() == '!' || text.front() == '@') return {text.substr(1), text.front()};

    const auto sign = text.find_first_of("<=>");
    if (sign == text.npos) return {text, '\0'};
    const auto operand = ParseNumber<float>(text.substr(sign + 1));
    if (!operand) source.Fail("a comparison needs a number");
    // The name is trimmed because a space would change its hash. `Speed > 0.1` becomes the id of
    // `Speed`, the sign `>` and 0.1.
    return {Trim(text.substr(0, sign)), text[sign], *operand};
}

bool Condition::Term::Holds(const ParameterValues& values) const {
    // A name that was never written counts as 0, so `!IsHit` and `Speed < 4` hold from the start.
    const auto entry = values[id];
    switch (test) {
        case '@': return entry.fired;
        case '!': return entry.number == 0;
        case '<': return entry.number < operand;
        case '=': return entry.number == operand;
        case '>': return entry.number > operand;
        default: return entry.number != 0;
    }
}

}  // namespace Engine
