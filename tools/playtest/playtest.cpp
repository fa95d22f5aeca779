/*
 * Plays a script, one command a line, against a single Session. Main reads the options and opens
 * the script before it builds the session, so a bad option or an unreadable file fails without
 * starting one. Play then hands each line to Execute and prints the answer, if there is one. An
 * answer that is not ok, or an exception that reaches Main, makes the exit status 1.
 */
#include "tools/playtest/playtest.h"

#include <fstream>
#include <iostream>

#include "tools/playtest/command.h"

namespace Playtest {
namespace {

constexpr std::string_view Usage =
    "usage: zibbits-playtest [--store FILE] [--seed N] [--size WxH] [--keep-going] [SCRIPT]";
constexpr int LongestSide = 8192;  // pixels

struct Options {
    SessionSettings session;
    bool keepGoing = false;
    std::string script;  // empty: standard input
};

glm::ivec2 ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range check. "1280" alone is both front and
    // back, so only the count of sides turns it down.
    const glm::ivec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide) {
        throw Failure("'{}' is not a size such as 1280x720", text);
    }
    return size;
}

Options ParseOptions(Arguments arguments) {
    Options options;
    while (!arguments.IsEmpty()) {
        if (arguments.Accept("--store")) {
            options.session.storeFile = arguments.Text();
        } else if (arguments.Accept("--seed")) {
            options.session.seed = arguments.Number<std::uint64_t>();
        } else if (arguments.Accept("--size")) {
            options.session.screenSize = ParseSize(arguments.Text());
        } else if (arguments.Accept("--keep-going")) {
            options.keepGoing = true;
        } else {
            const bool second = !options.script.empty();
            options.script = arguments.Text();
            if (second || options.script.starts_with("--")) throw Failure("{}", Usage);
        }
    }
    return options;
}

void Print(const Answer& answer) {
    // Invalid UTF-8 is replaced, as dump would otherwise throw; the flush lets a reader at a pipe
    // see each answer at once.
    std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
}

bool Play(Session& session, std::istream& script, bool keepGoing) {
    bool passed = true;
    std::string line;
    // After a failure no further line is read unless keepGoing is set. Lines without an answer
    // count too, so the logged number is the line's place in the script.
    for (int number = 1; (passed || keepGoing) && std::getline(script, line); ++number) {
        const auto answer = Execute(session, line);
        if (!answer) continue;
        Print(*answer);
        if (answer->at("ok") == true) continue;
        Log::Always("line {} failed: {}", number, line);
        passed = false;
    }
    return passed;
}

}  // namespace

int Main(std::span<char* const> commandLine, std::function<void()> launch) {
    try {
        Options options = ParseOptions(Arguments(commandLine.subspan(1)));
        options.session.launch = std::move(launch);

        std::ifstream file(options.script);
        if (!options.script.empty() && !file) throw Failure("cannot read {}", options.script);

        Session session(options.session);
        const bool passed = Play(session, options.script.empty() ? std::cin : file, options.keepGoing);
        session.Quit();
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        Log::Always("{}", error.what());
        return 1;
    }
}

}  // namespace Playtest
