#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/playtest/arguments.h"
#include "tools/playtest/session.h"

namespace Playtest {

/// The fields that a command adds to its line of output.
using Answer = nlohmann::ordered_json;

/// One row of the command table. To add a command, add a row to one of the lists below and to docs/playtest.md.
struct Command {
    std::string_view name;        // one word or several: "view", "view off"
    std::string_view parameters;  // for people; a line with more words is refused, unless they have a "..."
    void (*run)(Session& session, Arguments& arguments, Answer& answer);
};

using Commands = std::vector<Command>;

// One list for each file in commands/.
Commands LifeCycleCommands();
Commands StoreCommands();
Commands InputCommands();
Commands HubCommands();
Commands WorldCommands();
Commands ScreenCommands();
Commands ZibbitSheetCommands();
Commands CharacterSheetCommands();
Commands ThemeSheetCommands();
Commands MotionSheetCommands();
Commands ServiceCommands();
Commands StressCommands();
Commands CheckCommands();
Commands ViewCommands();

/// Runs one line; a blank one has no answer. Whatever goes wrong is in the answer, whose first field is "ok".
std::optional<Answer> Execute(Session& session, std::string_view line);

/// Rounded to thousandths, so that a float does not print its binary noise.
Answer ToJson(double number);
Answer ToJson(Vec3 point);

}  // namespace Playtest
