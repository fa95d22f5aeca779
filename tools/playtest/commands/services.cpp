/*
 * Lists the events journalled during the run and chooses how the local mediation's videos end.
 */
#include "services/local/local_mediation.h"
#include "tools/playtest/command.h"
#include "tools/playtest/journal.h"

namespace Playtest {
namespace {

void ListEvents(Session&, Arguments&, Answer& answer) {
    Answer& items = answer["items"] = Answer::array();
    // Taking the entries leaves the journal empty, so the next call lists only what came after
    // this one.
    for (const auto& entry : std::exchange(PerRun<Journal>().entries, {})) {
        items.push_back({{"kind", entry.kind}, {"name", entry.name}, {"parameters", entry.parameters}});
    }
}

void SetVideoEnding(Session& session, Arguments& arguments, Answer&) {
    using namespace Orl::Ads;
    // The word's index picks the enumerator, "skip" being 1, so the words must stay in the order
    // of VideoEnding.
    const auto ending = EnumValues<VideoEnding>()[arguments.Choice({"complete", "skip", "fail", "none"})];
    session.SetCondition("video", [ending] { PerRun<LocalMediation>().videoEnding = ending; });
}

}  // namespace

Commands ServiceCommands() {
    return {
        {"events", "", ListEvents},
        {"video", "complete|skip|fail|none", SetVideoEnding},
    };
}

}  // namespace Playtest
