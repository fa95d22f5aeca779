#include "tools/playtest/command.h"
#include "tools/playtest/journal.h"

namespace Playtest {
namespace {

void ListEvents(Session&, Arguments&, Answer& answer) {
    Answer& items = answer["items"] = Answer::array();
    for (const auto& entry : std::exchange(PerRun<Journal>().entries, {})) {
        items.push_back({{"kind", entry.kind}, {"name", entry.name}, {"parameters", entry.parameters}});
    }
}

}  // namespace

Commands ServiceCommands() {
    return {
        {"events", "", ListEvents},
    };
}

}  // namespace Playtest
