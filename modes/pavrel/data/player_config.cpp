/*
 * Loads the player's tuning from its JSON file when called.
 */
#include "modes/pavrel/data/player_config.h"

#include "engine/platform/data.h"

namespace Pavrel {

PlayerConfig LoadPlayerConfig() {
    return Data::Load("pavrel/player.json").As<PlayerConfig>();
}

}  // namespace Pavrel
