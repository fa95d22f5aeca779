#pragma once

#include <memory>

#include "engine/platform/store.h"
#include "modes/ormund/interface/game_manager.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/interface/profile/player_profile.h"
#include "modes/ormund/mode.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/slot.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"
#include "tests/modes/mode_test.h"
#include "tests/support/engine_test.h"

namespace Ormund {

/// The mode's tables and configuration, and its profile read from whatever the test put in the store.
class OrmundDataTest : public EngineTest {
protected:
    std::unique_ptr<PlayerProfiles> LoadProfile() { return std::make_unique<PlayerProfiles>(tables, config); }

    Tables tables;
    GameConfig config = GameConfig::Load();
    LogCapture log;
};

/// The mode's scene, entered, with its set-up done.
class OrmundSceneTest : public Common::ModeTest {
protected:
    void SetUp() override {
        Open(Mode());
        RunSeconds(1);
        root = GameController::Instance();
        ASSERT_TRUE(root);
        player = root->_pThirdPersonController;
        ASSERT_TRUE(player);
    }

    /// A zibbit of that kind standing in the slot, bound to it as a house fill does.
    Ref<ZibbitMonster> Place(Slot& slot, ZibbitType type = ZibbitType::TimCheese) {
        const auto zibbit = ObjectPool::Instance().InstantiateZibbitMonster(type, slot._zibbitPos->position());
        zibbit->SetInfoInit(Manager().GetRawZibbit(type));
        zibbit->agent->SetEnabled(false);
        slot._state = SlotState::Full;
        slot.SetInfo(*zibbit);
        return zibbit;
    }

    Ref<GameController> root;
    Ref<pThirdPersonController> player;
};

}  // namespace Ormund
