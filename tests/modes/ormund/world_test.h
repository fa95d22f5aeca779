#pragma once

#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "tests/modes/ormund/ormund_test.h"

namespace Ormund {

/// The mode's scene, entered, with the player's house and the first rival's, their slots, and the player's hands.
class OrmundWorldTest : public OrmundSceneTest {
protected:
    House& Home() const { return root->PlayerHouse(); }
    pThirdPersonAction& Action() const { return *player->_pThirdPersonAction; }
    House& Rival() const { return *root->_houseManager->houseList.at(0); }

    Slot& HomeSlot(int index) const { return *Home().floors[0]->floorSlots.at(index); }
    Slot& RivalSlot(int index) const { return *Rival().floors[0]->floorSlots.at(index); }

    /// The player picks up the zibbit of a rival's slot.
    void Steal(Slot& slot) {
        Action().SetStealZibbitMonster(slot._zibbitMonster);
        Action().OnStealZibbitMonster();
    }
};

}  // namespace Ormund
