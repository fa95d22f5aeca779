/*
 * Measures how well the player can be seen, either once on request or by a watch that is switched
 * on and off. The single look copies the figures from LookAtView into the answer; the watch
 * commands only pass a flag to WatchView and answer nothing themselves.
 */
#include "engine/render/camera.h"
#include "tools/playtest/command.h"
#include "tools/playtest/view_check.h"

namespace Playtest {
namespace {

Answer Nullable(const std::optional<std::string>& text) {
    // Without a text the key is still present, with null as its value.
    return text ? Answer(*text) : Answer(nullptr);
}

/// What the eye sees of the player now, from a picture drawn for the purpose.
void LookAtTheView(Session& session, Arguments&, Answer& answer) {
    // Checked before the picture is drawn, so that a scene without a camera or player gives a
    // clear failure instead of figures.
    if (!Camera::Main() || !Scenes::FindWithTag("Player")) throw Failure("there is no camera or no player");
    const ViewFigures figures = LookAtView(session);
    answer["figure"] = ToJson(figures.figure);
    answer["near"] = ToJson(figures.near);
    answer["label"] = Nullable(figures.label);
    answer["covered"] = Nullable(figures.covered);
}

void WatchTheView(Session& session, Arguments&, Answer&) {
    WatchView(session, true);
}

void StopWatching(Session& session, Arguments&, Answer&) {
    WatchView(session, false);
}

}  // namespace

Commands ViewCommands() {
    return {
        {"view", "", LookAtTheView},
        {"view on", "", WatchTheView},
        {"view off", "", StopWatching},
    };
}

}  // namespace Playtest
