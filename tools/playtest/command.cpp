/*
 * Turns one line of text into a call of the matching command and its result into a JSON answer.
 * Execute splits the line, TakeCommand finds the row whose name the first words spell, and the
 * row's function fills the answer. Exceptions derived from `std::exception` become an answer with
 * "ok" false.
 */
#include "tools/playtest/command.h"

#include "tools/playtest/lookup.h"

namespace Playtest {
namespace {

/// Longer names first, so that "view off" is not read as "view" with an argument.
const Commands& Table() {
    static const Commands table = [] {
        Commands all;
        for (const auto list : {LifeCycleCommands, StoreCommands, InputCommands, WorldCommands, HubCommands,
                                ScreenCommands, ZibbitSheetCommands, CharacterSheetCommands, ThemeSheetCommands,
                                MotionSheetCommands, ServiceCommands, StressCommands, CheckCommands, ViewCommands}) {
            std::ranges::copy(list(), std::back_inserter(all));
        }
        std::ranges::stable_sort(all, std::greater(), [](const Command& command) { return command.name.size(); });
        return all;
    }();
    return table;
}

std::string Usage(const Command& command) {
    return std::string(Trim(fmt::format("{} {}", command.name, command.parameters)));
}

const Command& TakeCommand(Arguments& arguments) {
    for (const Command& command : Table()) {
        if (!arguments.Accept(command.name)) continue;
        const auto most = command.parameters.empty() ? 0 : std::ssize(Split(command.parameters, ' '));
        // Too few words pass here and fail later, when the command asks for the missing one.
        if (arguments.remaining() > most && !Contains(command.parameters, "..."))
            throw Failure("too many arguments; usage: {}", Usage(command));
        return command;
    }
    const std::string word = arguments.Text();
    std::vector<std::string> forms;
    for (const Command& command : Table()) {
        // A first word that begins longer names, such as "sheet" without a known second word, is
        // answered with the usage of each of them.
        if (command.name.starts_with(word + " ")) forms.push_back(Usage(command));
    }
    throw forms.empty() ? Failure("unknown command '{}'", word) : Failure("usage: {}", fmt::join(forms, "; "));
}

}  // namespace

std::optional<Answer> Execute(Session& session, std::string_view line) {
    try {
        Arguments arguments(line);
        if (arguments.IsEmpty()) return std::nullopt;
        Answer answer{{"ok", true}};
        TakeCommand(arguments).run(session, arguments, answer);
        // Words left over turn the answer into an error, though the command has already done its
        // work by then.
        arguments.End();
        session.FailOnFaults();
        return answer;
    } catch (const std::exception& error) {
        // A new answer, so fields that the command had filled in before it failed are dropped.
        return Answer{{"ok", false}, {"error", error.what()}};
    }
}

Answer ToJson(double number) {
    // For example, 0.12345 becomes 123.45, then 123, then 0.123.
    return Round(number * 1000) / 1000 + 0.0;  // the sum turns -0 into 0
}

Answer ToJson(Vec3 point) {
    return {ToJson(point.x), ToJson(point.y), ToJson(point.z)};
}

}  // namespace Playtest
