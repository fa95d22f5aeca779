#pragma once

#include "tools/playtest/session.h"

namespace Playtest {

struct MonkeySettings {
    /// Leaves alone the buttons that go home or open a mode.
    bool stays = false;

    /// Now and then puts the player on a trigger: random steps alone hardly ever find a pad, a prize or a far hazard.
    bool hops = false;
};

/// Plays at random for that long, from a stream of its own so that the game's draws are those of any other play.
/// Returns how many buttons it tapped.
int PlayAtRandom(Session& session, float seconds, MonkeySettings settings);

}  // namespace Playtest
