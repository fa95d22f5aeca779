/*
 * Reads, seeds and deletes saved values, and tells which keys were read and what the store held at
 * each flush. Values are answered as a type and a value through Describe, which also feeds the
 * fingerprints, so a change to its output changes those too. Flushes are recorded only from the
 * first request for them onwards.
 */
#include "engine/platform/store.h"

#include "engine/platform/store_watch.h"
#include "tools/playtest/command.h"

namespace Playtest {
namespace {

/// Unlike other numbers, a seeded float may be "nan" or "inf": the game has to survive such saves.
float AnyFloat(Arguments& arguments) {
    if (arguments.Accept("nan")) return std::numeric_limits<float>::quiet_NaN();
    if (arguments.Accept("inf")) return Infinity;
    if (arguments.Accept("-inf")) return -Infinity;
    return arguments.Number();
}

Answer Describe(const Store::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return {{"type", "int"}, {"value", *number}};
    if (const auto* text = std::get_if<std::string>(&value)) return {{"type", "text"}, {"value", *text}};
    // By way of its shortest spelling, so that 0.1f reads 0.1. JSON has no word for one that is not finite.
    const auto number = ParseNumber<double>(fmt::to_string(std::get<float>(value)));
    // A float that is not finite keeps its type and gets a null value, whereas Get answers null
    // for both when the key is missing.
    return {{"type", "float"}, {"value", number ? Answer(*number) : Answer()}};
}

void Set(Session&, Arguments& arguments, Answer&) {
    const std::string key = arguments.Text();
    switch (arguments.Choice({"int", "float", "text"})) {
        case 0: Store::SetInt(key, arguments.Number<int>()); break;
        case 1: Store::SetFloat(key, AnyFloat(arguments)); break;
        default: Store::SetText(key, arguments.Text());
    }
}

void Unset(Session&, Arguments& arguments, Answer&) {
    Store::Delete(arguments.Text());
}

void Get(Session&, Arguments& arguments, Answer& answer) {
    const auto found = Store::All().find(arguments.Text());
    answer.update(found == Store::All().end() ? Answer{{"type", nullptr}, {"value", nullptr}}
                                              : Describe(found->second));
}

void ListStore(Session&, Arguments&, Answer& answer) {
    Answer& keys = answer["keys"] = Answer::object();
    for (const auto& [key, value] : Store::All()) keys[key] = Describe(value);
}

void ListReads(Session&, Arguments&, Answer& answer) {
    answer["items"] = Store::KeysRead();
}

std::string Fingerprint() {
    std::string all;
    // The type is part of the text, so int 1 and float 1 give different fingerprints.
    for (const auto& [key, value] : Store::All()) all += key + Describe(value).dump();
    // Sixteen hexadecimal digits, padded with zeros. The standard promises equal hashes for equal
    // texts only within one execution of the program, so compare fingerprints from the same
    // process.
    return fmt::format("{:016x}", std::hash<std::string>()(all));
}

/// Begins to listen when it is first asked.
struct FlushLog : Owner {
    FlushLog() {
        Store::Flushed().Add(this, [this] { fingerprints.push_back(Fingerprint()); });
    }

    // Initialised before the constructor's body subscribes, so the first entry is the state at the
    // first request, a baseline for the flushes that follow.
    std::vector<std::string> fingerprints{Fingerprint()};
};

void ListFlushes(Session&, Arguments&, Answer& answer) {
    // The first call answers with the baseline alone; later ones give the flushes since the call
    // before, or an empty list if there were none.
    answer["items"] = std::exchange(PerRun<FlushLog>().fingerprints, {});
}

}  // namespace

Commands StoreCommands() {
    return {
        {"set", "KEY int|float|text VALUE", Set},
        {"unset", "KEY", Unset},
        {"get", "KEY", Get},
        {"store", "", ListStore},
        {"reads", "", ListReads},
        {"flushes", "", ListFlushes},
    };
}

}  // namespace Playtest
