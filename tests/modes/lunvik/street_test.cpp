#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/player/weapon.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/road/road_street.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/tree_bots/bot_controller.h"
#include "modes/shared/combat/weapon.h"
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

    House& Frost() const { return *street->houses[0]; }
    House& Sleet() const { return *street->houses[1]; }

    static int Seated(const House& house) {
        int count = 0;
        for (const auto& slot : house.floors[0]->floorSlots) count += slot->_state == SlotState::Full ? 1 : 0;
        return count;
    }

    /// Only that rival goes about its business; the others stand aside.
    BotController& OnlyRival(std::size_t index) const {
        for (std::size_t other = 0; other < street->rivals.size(); ++other)
            if (other != index) street->rivals[other].bot->object().SetActive(false);
        return *street->rivals[index].bot;
    }

    Ref<RoadStreet> street;
};

// A street rival's swing passes through another street rival; the player's strikes it.
TEST_F(LunvikStreetTest, OnlyThePlayersWeaponStrikesAStreetRival) {
    BotController& target = OnlyRival(0);
    BotController& other = *street->rivals[1].bot;
    other.object().SetActive(true);
    RunFrames();
    ASSERT_TRUE(other._botAnimation && other._botAnimation->_playerTakeDamage);
    const auto swing = [&](Shared::Weapon& weapon) {
        weapon.object().SetPosition(target.transform().position() + Vec3{0, 1, 0});
        weapon.TakeDamage();
        RunFrames(2);
        weapon.OnEndAttack();
    };
    swing(*other._botAnimation->_playerTakeDamage);
    EXPECT_FALSE(target.isBeingKnockedBack) << "a street rival's swing";
    other.object().SetActive(false);
    const auto rack = Controller().Player().character->object().Find<Shared::WeaponRack>();
    ASSERT_TRUE(rack && rack->playerTakeDamage);
    swing(*rack->playerTakeDamage);
    EXPECT_TRUE(target.isBeingKnockedBack) << "the player's";
}

TEST_F(LunvikStreetTest, TheRoadIsStockedAndEachGangStartsAtHomeWithItsTree) {
    ASSERT_TRUE(street->road);
    EXPECT_EQ(street->road->zibbits.size(), street->road->spawnedObjects.size());
    // Each is for sale where the rivals look for one to buy.
    EXPECT_TRUE(street->road->GetNearestZibbitToSpawnPoint());
    for (const auto& house : street->houses) {
        EXPECT_FALSE(house->IsPlayerHouse());
        EXPECT_EQ(Seated(*house), 2);
    }
    for (const auto& rival : street->rivals) {
        EXPECT_TRUE(rival.bot->_houseId == Frost().houseID || rival.bot->_houseId == Sleet().houseID);
        EXPECT_NE(rival.street.victim->houseID, rival.bot->_houseId);
        EXPECT_TRUE(rival.bot->_behaviorTree.IsRunning());
    }
}

TEST_F(LunvikStreetTest, ARivalCarriesWhatItBuysHomeAndLocksUpBehindIt) {
    BotController& rival = OnlyRival(0);
    House& home = Frost();
    ASSERT_EQ(rival._houseId, home.houseID);
    GameManager02::Instance()->gameConfig.percentBotLockHouse = 100;
    rival._canBuyZibbit = true;
    rival._canStealZibbit = false;
    const int before = Seated(home);

    bool carried = false;
    for (int tick = 0; tick < 60 * 60 && Seated(home) == before; ++tick) {
        RunSeconds(1.0f / 60);
        if (rival._botAction->_StealSlot && rival._botAction->_StealSlot->_house.Get() == &home) {
            // In its hands, off the road, with the slot that it is for held for it.
            const auto zibbit = rival._botAction->_StealSlot->_zibbitMonster;
            ASSERT_TRUE(zibbit);
            carried = carried || (zibbit->object().IsWithin(rival.transform()) && !street->road->IsOnRoad(*zibbit));
        }
    }
    EXPECT_TRUE(carried);
    ASSERT_EQ(Seated(home), before + 1);
    EXPECT_FALSE(rival._botAction->_StealSlot);

    // Then home to its pad, where it starts the house's lock.
    for (int second = 0; second < 40 && home.IsUnlocked(); ++second) RunSeconds(1);
    EXPECT_FALSE(home.IsUnlocked());
    EXPECT_TRUE(home.floors[0]->houseDoor->object().IsActive());
}

TEST_F(LunvikStreetTest, ARivalRobsTheOtherGangAndFullFloorsSellNothing) {
    BotController& rival = OnlyRival(0);
    House& victim = *street->rivals[0].street.victim;
    rival._canStealZibbit = true;
    rival._canBuyZibbit = false;
    const int theirs = Seated(victim), ours = Seated(Frost());
    for (int second = 0; second < 90 && Seated(Frost()) == ours; ++second) RunSeconds(1);
    EXPECT_EQ(Seated(Frost()), ours + 1);
    EXPECT_EQ(Seated(victim), theirs - 1);

    // A full floor only counts what it could sell; every zibbit stays seated.
    auto& floor = *Frost().floors[0];
    for (const auto& slot : floor.floorSlots) {
        if (slot->_state == SlotState::Empty) SeatRoadZibbit(*slot, ZibbitType::Fluriflura);
    }
    const int full = Seated(Frost());
    EXPECT_EQ(floor.SellFiveFullSlots(), 5);
    EXPECT_EQ(Seated(Frost()), full);
}

TEST_F(LunvikStreetTest, AMagicKeyOpensALockedGangHouseAsThePlayerWalksUpToItsDoor) {
    House& house = Frost();
    house.SetLockDoor();
    ASSERT_FALSE(house.IsUnlocked());
    // The field in the doorway is solid: the player gets no further than its face.
    const Vec3 door = house.transform().TransformPoint({0, 0, 10});
    GameManager02::Instance()->PlayerProfile().boosterProfile.magicKey = 1;
    Controller().Player().Teleport(door + Vec3{0, 0, 4});
    RunSeconds(0.5f);
    ASSERT_FALSE(house.IsUnlocked());  // still shut from across the way
    Controller().Player().Teleport(door + Vec3{0, 0, 0.9f});
    RunSeconds(0.5f);
    EXPECT_TRUE(house.IsUnlocked());
    EXPECT_FALSE(house.floors[0]->houseDoor->object().IsActive());
}

}  // namespace
}  // namespace Lunvik
