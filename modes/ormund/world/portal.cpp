#include "modes/ormund/world/portal.h"

#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"

namespace Ormund {

void Portal::OnTriggerEnter(Collider& other) {
    // The rider and his ride are one player: the controller takes the first of their contacts and ignores the rest.
    if (PlayerOf(other)) Root().SwitchWorld();
}

}  // namespace Ormund
