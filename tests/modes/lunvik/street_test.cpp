#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/road/road_street.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/tree_bots/bot_controller.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {
namespace {

/// The street of road houses as the mode builds it: its houses, its road and its rivals, with their trees.
class LunvikStreetTest : public Common::ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        Open(Mode());
        for (const auto& bot : Controller()._mapManager->spawnBotManager->ListBot) bot->object().SetActive(false);
        street = Scenes::Find<RoadStreet>();
        ASSERT_TRUE(street);
        RunSeconds(1);
        EXPECT_FALSE(street->IsAwake());
        EXPECT_TRUE(street->road->zibbits.empty());
        // The player at the way in wakes it.
        Controller().Player().Teleport({Layout::HalfWidth - 2, Layout::FloorY, 9});
        RunSeconds(1);
        ASSERT_TRUE(street->IsAwake());
        Controller().Player().Teleport(Layout::PlayerSpawn.position);
        RunSeconds(0.5f);
    }

    House& Mine() const { return *street->houses[0]; }
    House& Theirs() const { return *street->houses[1]; }

    static int Seated(const House& house) {
        int count = 0;
        for (const auto& slot : house.floors[0]->floorSlots) count += slot->_state == SlotState::Full ? 1 : 0;
        return count;
    }

    Ref<RoadStreet> street;
};

TEST_F(LunvikStreetTest, TheRoadIsStockedAndTheRivalsStartAtHomeWithTheirTrees) {
    ASSERT_TRUE(street->road);
    EXPECT_EQ(street->road->zibbits.size(), street->road->spawnedObjects.size());
    // Each is for sale where the rivals look for one to buy.
    EXPECT_TRUE(street->road->GetNearestZibbitToSpawnPoint());
    EXPECT_TRUE(Mine().IsPlayerHouse());
    EXPECT_FALSE(Theirs().IsPlayerHouse());
    EXPECT_EQ(Seated(Theirs()), 2);
    for (const auto& rival : street->rivals) {
        EXPECT_EQ(rival.bot->_houseId, Theirs().houseID);
        EXPECT_TRUE(rival.bot->_behaviorTree.IsRunning());
    }
}

TEST_F(LunvikStreetTest, AZibbitBoughtOnTheRoadEarnsInThePlayersHouseAndARivalCarriesItOff) {
    auto& action = Controller().PlayerAction();
    const auto zibbit = street->road->zibbits.front();
    auto& profile = GameManager02::Instance()->PlayerProfile();
    profile.ChangeGold(100000);
    const float before = profile.Gold;
    action.SetStealZibbitMonster(zibbit);
    ASSERT_TRUE(action.TakeZibbitMonster());
    EXPECT_FLOAT_EQ(profile.Gold, before - static_cast<float>(zibbit->rawZibbit.BuyCost));
    EXPECT_FALSE(street->road->IsOnRoad(*zibbit));

    Mine().OnTriggerCollectionZone();
    ASSERT_TRUE(zibbit->slot);
    EXPECT_EQ(zibbit->slot->_house.Get(), &Mine());
    RunSeconds(3.05f);
    EXPECT_GT(zibbit->slot->money, 0);

    // The road fills again where it was bought.
    RunSeconds(street->road->spawnInterval);
    EXPECT_EQ(street->road->zibbits.size(), street->road->spawnedObjects.size());

    // A rival in the mood for a theft walks over, takes it, and puts it down in its own house.
    const Ref<Slot> robbed = zibbit->slot;
    for (const auto& rival : street->rivals) rival.bot->_canStealZibbit = true;
    const int theirs = Seated(Theirs());
    for (int second = 0; second < 90 && zibbit->slot == robbed; ++second) RunSeconds(1);
    EXPECT_NE(zibbit->slot.Get(), robbed.Get());
    for (int second = 0; second < 90 && Seated(Theirs()) == theirs; ++second) RunSeconds(1);
    EXPECT_EQ(Seated(Theirs()), theirs + 1);
    EXPECT_EQ(robbed->_state, SlotState::Empty);
}

}  // namespace
}  // namespace Lunvik
