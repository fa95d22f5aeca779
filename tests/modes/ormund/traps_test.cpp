#include "engine/nav/navigation.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/interface/inventory/button_weapon.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/shared/rivals/agent_walker.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "tests/modes/ormund/world_test.h"

namespace Ormund {
namespace {

// A trap spares its own house. Sprung, it lies open for its while and catches again, but its house books it once;
// then it is gone.
TEST_F(OrmundWorldTest, ATrapIsBookedOnceAndSparesItsOwnHouse) {
    TrapVictim& victim = *player->object().Find<TrapVictim>();
    int caught = 0, booked = 0;
    victim.onBearTrap = {root.Get(), [&] { ++caught; }};
    const Vec3 spot = player->transform().position() + Vec3{4, 0, 0};

    const auto own = ObjectPool::Instance().bearTraps.Take(0, spot);
    own->SetInfo(root->PlayerHouseId(), true);
    player->Teleport(spot);
    RunSeconds(0.3f);
    EXPECT_EQ(caught, 0);
    own->object().SetActive(false);

    player->Teleport(spot - Vec3{4, 0, 0});
    RunSeconds(0.3f);
    const auto theirs = ObjectPool::Instance().bearTraps.Take(0, spot);
    theirs->SetInfo(0, false);
    theirs->onSprung = {root.Get(), [&](Trap&) { ++booked; }};
    player->Teleport(spot);
    RunSeconds(0.3f);
    EXPECT_EQ(booked, 1);  // at the catch, not when it closes
    player->Teleport(spot - Vec3{4, 0, 0});
    RunSeconds(0.3f);
    player->Teleport(spot);
    RunSeconds(0.3f);
    EXPECT_EQ(caught, 2);
    EXPECT_EQ(booked, 1);
    player->Teleport(spot - Vec3{4, 0, 0});
    RunSeconds(3);
    EXPECT_FALSE(theirs->object().IsActive());
    player->Teleport(spot);
    RunSeconds(0.3f);
    EXPECT_EQ(caught, 2);
}

// The player's trap that catches a rival leaves his saved list, and the HUD's count, at once.
TEST_F(OrmundWorldTest, APlayersTrapThatCatchesARivalLeavesTheCountAtOnce) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 20));
    auto& inventory = Profile().inventoryProfile;
    inventory.posBearTrapUsed.clear();
    inventory.bearTrap = 1;
    const Vec3 spot = player->transform().position() + Vec3{6, 0, 0};
    ASSERT_TRUE(root->_trapManager->PlaceTrap(WeaponType::BearTrap, spot));
    const auto& pill = root->_inGamePanel->txtBearTrapUsedQuantity;
    ASSERT_TRUE(pill);
    EXPECT_TRUE(pill->object().parent()->IsActive());
    root->_houseManager->botLists.front()->ThrowOutTo(spot);
    RunSeconds(0.5f);  // well inside the time it lies open
    EXPECT_TRUE(inventory.posBearTrapUsed.empty());
    EXPECT_FALSE(pill->object().parent()->IsActive());
}

TEST_F(OrmundWorldTest, ATrapIsPlacedOnlyFromAFullHand) {
    Profile().inventoryProfile.bearTrap = 0;
    const auto before = Profile().inventoryProfile.posBearTrapUsed.size();
    EXPECT_FALSE(root->_trapManager->PlaceTrap(WeaponType::BearTrap, player->transform().position()));
    EXPECT_EQ(Profile().inventoryProfile.posBearTrapUsed.size(), before);
    Profile().inventoryProfile.bearTrap = 1;
    EXPECT_TRUE(root->_trapManager->PlaceTrap(WeaponType::BearTrap, player->transform().position()));
    EXPECT_EQ(Profile().inventoryProfile.bearTrap, 0);

    // What is no trap lays nothing down.
    const auto laid = root->_trapManager->object().childCount();
    root->_trapManager->Place(WeaponType::InfinitySlap, player->transform().position(), 0);
    EXPECT_EQ(root->_trapManager->object().childCount(), laid);
}

// The weapon button sets a trap 0.3 m below the nearest walkable point, and saves it so; its model stands on the
// ground all the same.
TEST_F(OrmundWorldTest, AtTheButtonATrapIsSetIntoTheGroundWithItsModelOnIt) {
    auto& inventory = Profile().inventoryProfile;
    inventory.posBearTrapUsed.clear();
    inventory.bearTrap = 1;
    const auto ground = Navigation::NearestPoint(player->posTrap->position(), 5);
    ASSERT_TRUE(ground);
    ButtonWeapon& button = *root->_inGamePanel->buttonWeapon;
    button.weaponType = WeaponType::BearTrap;
    button.ClickButtonUseWeapon();
    ASSERT_EQ(inventory.posBearTrapUsed.size(), 1u);
    EXPECT_NEAR(inventory.posBearTrapUsed[0].y, ground->y - 0.3f, 1e-4f);
    Object& traps = root->_trapManager->object();
    const auto trap = traps.child(traps.childCount() - 1).Find<Trap>();
    ASSERT_TRUE(trap);
    EXPECT_NEAR(trap->transform().position().y, ground->y - 0.3f, 1e-4f);
    EXPECT_NEAR(trap->trapRenderer->position().y, ground->y, 1e-4f);
}

TEST_F(OrmundWorldTest, ATrapHoldsARideStillUnderItsRidersStars) {
    root->GetVehicle(VehicleType::CandyCar);
    const auto ride = root->_vehicleController;
    ASSERT_TRUE(ride);
    const auto stars = Action()._stunFx;
    ASSERT_TRUE(stars);
    auto& flags = *ride->object().Find<Shared::WalkerAction>();
    flags.IsMove = true;
    root->PlayerTriggerBearTrap();
    RunFrames(2);
    EXPECT_TRUE(ride->IsStunned);
    EXPECT_FALSE(flags.IsMove);
    EXPECT_TRUE(stars->IsActive());
    root->ExitVehicle();  // off the ride, the rider's stars go with the trap
    EXPECT_FALSE(stars->IsActive());
}

// A spike trap's hold ends with the ride: mounted again, the ride is not sent home a second later, and a new trap's
// stars and stillness last their whole time.
TEST_F(OrmundWorldTest, ATrapsHoldDoesNotOutliveTheRide) {
    const Vec3 home = Home().GetPlayerPoint();
    player->Teleport(home + Vec3{0, 0, -30});
    RunFrames(2);
    root->GetVehicle(VehicleType::CandyCar);
    ASSERT_TRUE(root->_vehicleController);
    root->PlayerTriggerSpikeTrap();
    RunFrames(2);
    root->ExitVehicle();
    root->EquipVehicle(VehicleType::CandyCar);
    const auto ride = root->_vehicleController;
    ASSERT_TRUE(ride);
    const Vec3 mounted = ride->transform().position();
    ASSERT_GT(Distance(mounted, home), 20);
    RunSeconds(2);
    EXPECT_LT(Distance(ride->transform().position(), mounted), 3);  // still where it was mounted, not at home
    root->PlayerTriggerBearTrap();
    RunSeconds(1.5f);  // past the end of the first ride's hold
    EXPECT_TRUE(ride->IsStunned);
    EXPECT_TRUE(Action()._stunFx->IsActive());
    RunSeconds(2);
    EXPECT_FALSE(ride->IsStunned);
}

}  // namespace
}  // namespace Ormund
