/*
 * Finds the pet's data row before the base class sets up, keeping the old row when none matches.
 */
#include "modes/quarrow/pets/pet_controller.h"

#include "modes/quarrow/game_manager.h"

namespace Quarrow {

void PetController::SetInfo() {
    if (const auto game = GameManager::Instance()) {
        if (const RawPet* row = game->rawPetData.Find(petType)) rawPet = *row;
    }
    PetFollower::SetInfo();
}

}  // namespace Quarrow
