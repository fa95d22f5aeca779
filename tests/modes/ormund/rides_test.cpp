/*
 * Plays out what goes along with the player in the running world: rides, pets, the guiding arrow
 * and the reward stands. Rides and pets are given through the mode's root, which mounts or spawns
 * them and updates the saved profile, so the tests compare the scene with the profile after the
 * same call. Poses, smoke and walking take time, hence the waits before the checks. Saved unlocks
 * have to be in the Store before the scene is entered, because the bonuses are worked out from
 * them at the start.
 */
#include "engine/platform/store.h"
#include "engine/render/particle_system.h"
#include "modes/ormund/world/effects/effect.h"
#include "modes/ormund/world/items/map_stands.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "services/ads/ad_manager.h"
#include "tests/modes/ormund/world_test.h"

namespace Ormund {
namespace {

// Being hit or stunned is marked on the ride while someone sits on it. Both marks must be gone at
// the next mounting, or the new rider would start out unable to act.
TEST_F(OrmundWorldTest, ARideIsMountedWithoutTheHarmOfItsLastRider) {
    root->GetVehicle(VehicleType::CandyCar);
    ASSERT_TRUE(root->_vehicleController);
    root->_vehicleController->IsHit = root->_vehicleController->IsStunned = true;
    root->ExitVehicle();
    EXPECT_FALSE(root->_vehicleController);
    // Getting off also clears the equipped ride in the profile, so a save made on foot doesn't
    // bring him back mounted.
    EXPECT_EQ(Profile().inventoryProfile.vehicleEquip, VehicleType::None);
    root->EquipVehicle(VehicleType::CandyCar);
    ASSERT_TRUE(root->_vehicleController);
    EXPECT_FALSE(root->_vehicleController->IsHit);
    EXPECT_FALSE(root->_vehicleController->IsStunned);
    EXPECT_GT(Profile().inventoryProfile.goldPercentBonusVehicle, 0);
}

// The rider sits at the candy car's wheel and astride the tiger, stands on the carpet, sits again once a load is
// gone, and walks again on foot.
TEST_F(OrmundWorldTest, TheRiderSitsAsHisRideIsSatOn) {
    const Ref<Animator> animator = player->_pThirdPersonAction->animator;
    ASSERT_TRUE(animator);
    for (const auto [ride, pose] : {std::pair{VehicleType::CandyCar, PlayerAnimType::DriveCar},
                                    std::pair{VehicleType::Tiger, PlayerAnimType::DriveDragon},
                                    std::pair{VehicleType::FlyingCarpet, PlayerAnimType::Normal}}) {
        root->GetVehicle(ride);
        // The blend glides to its new value, so the check waits until it has settled.
        RunSeconds(1.5f);
        EXPECT_NEAR(animator->GetFloat("Blend_Idle_ID"), static_cast<float>(pose), 0.05f) << static_cast<int>(ride);
        EXPECT_NEAR(animator->GetFloat("Blend_Move_ID"), static_cast<float>(pose), 0.05f) << static_cast<int>(ride);
    }
    // A load is held overhead on the seat; once it is handed back or set in a slot, the rider sits again.
    root->GetVehicle(VehicleType::CandyCar);
    // A rival's slot needs something in it before it can be robbed.
    Place(RivalSlot(0));
    Steal(RivalSlot(0));
    RunSeconds(1.5f);
    EXPECT_NEAR(animator->GetFloat("Blend_Idle_ID"), 1, 0.05f);
    // First way to lose the load: it is handed back. The pose must return to 3, the seat, and not
    // to 0, since he is still in the car.
    Action().RestoreZibabitMonster();
    RunSeconds(1.5f);
    EXPECT_NEAR(animator->GetFloat("Blend_Idle_ID"), 3, 0.05f);
    Steal(RivalSlot(0));
    // Second way: the load is set down in a slot at home. It runs through other code than handing
    // it back, so the pose is checked again.
    Action().OnPlaceStealZibbit(HomeSlot(0));
    ASSERT_EQ(HomeSlot(0)._state, SlotState::Full);
    RunSeconds(1.5f);
    EXPECT_NEAR(animator->GetFloat("Blend_Idle_ID"), 3, 0.05f);
    root->ExitVehicle();
    RunSeconds(1.5f);
    EXPECT_NEAR(animator->GetFloat("Blend_Idle_ID"), 0, 0.05f);
}

// A new ride comes in a puff of smoke five times its size, held by the mode's root, which then puts itself back.
TEST_F(OrmundWorldTest, ANewRideComesInAPuffOfSmoke) {
    root->GetVehicle(VehicleType::CandyCar);
    const auto puffs = Scenes::FindAll<Effect>();
    ASSERT_EQ(puffs.size(), 1u);
    // Held by reference, because the effect is inactive at the end and has to be examined then
    // too.
    const Ref<Effect> puff = puffs.front();
    EXPECT_EQ(puff->object().parent().Get(), &root->object());
    EXPECT_FLOAT_EQ(puff->transform().localScale().x, 5);
    RunSeconds(0.1f);
    EXPECT_TRUE(puff->particleSystem->IsAlive());
    RunSeconds(2);
    EXPECT_FALSE(puff->object().IsActive());
    EXPECT_FALSE(puff->object().parent());
    EXPECT_FLOAT_EQ(puff->transform().localScale().x, 1);
}

// The way home takes a rider and his ride together.
TEST_F(OrmundWorldTest, ARiderGoesHomeOnHisRide) {
    root->GetVehicle(VehicleType::CandyCar);
    const Ref<VehicleController> ride = root->_vehicleController;
    ASSERT_TRUE(ride);
    // Moves the ride and not the player, since the mounted rider is carried along with it.
    ride->Teleport({0, 0, -40});
    RunSeconds(0.2f);
    root->Run(root->HouseBack());
    RunFrames(3);
    const Vec3 home = Home().GetPlayerPoint();
    EXPECT_LT(Distance(Flat(ride->transform().position()), Flat(home)), 1);
    // The rider is allowed more distance than the ride because his seat isn't at the ride's own
    // centre.
    EXPECT_LT(Distance(Flat(player->transform().position()), Flat(home)), 2);
    EXPECT_TRUE(ride->IsActiveAndEnabled());
}

// Standing on a pad must not play one video after another. The pad is armed again by stepping off,
// so each stand is tried with a long stay, a step away and a second visit.
TEST_F(OrmundWorldTest, AStandThatStaysPlaysOneVideoForEachStepOntoIt) {
    // The mode sets the ad-free state itself shortly after the start. Faking it earlier would be
    // overwritten.
    RunSeconds(1.5f);  // past the mode's own setting of the ad-free state
    Orl::Ads::AdManager::Instance()->OnFake(true, true, true, true);  // a video pays at once
    const auto stands = Scenes::Find<MapStands>();
    ASSERT_TRUE(stands && stands->magicKey);
    // Needs a vehicle stand that is on show and costs more than 2 videos. Two are played on it,
    // and at a lower price the ride would be paid for and the stand wouldn't stay.
    const auto ride = std::ranges::find_if(stands->vehicles, [](const auto& offer) {
        return offer.stand->object().activeSelf() && Manager().tables.rawVehicleData.Find(offer.type)->Price > 2;
    });
    ASSERT_NE(ride, stands->vehicles.end());
    // Reads the profile again at each call. A kind without an entry counts as 0, because the map's
    // index operator adds it.
    const auto count = [&] { return Profile().inventoryProfile.vehicleInfoRewards[ride->type]; };
    const auto keys = [] { return Profile().boosterProfile.GetMagicKey(); };
    const struct {
        Ref<RewardStand> stand;
        std::function<int()> held;
    } cases[] = {{ride->stand, count}, {stands->magicKey, keys}};
    for (const auto& [stand, held] : cases) {
        const int before = held();
        const Vec3 on = stand->transform().position();
        player->Teleport(on);
        // Eight seconds is far more than one video needs, so a stand that repeated itself would
        // show more than one reward.
        RunSeconds(8);
        EXPECT_EQ(held(), before + 1) << stand->placement << ": standing still plays one video";
        // Ten units away for a moment, long enough for the stand to notice that he left.
        player->Teleport(on + Vec3{10, 0, 0});
        RunSeconds(0.2f);
        player->Teleport(on);
        RunSeconds(1.5f);
        EXPECT_EQ(held(), before + 2) << stand->placement << ": a new step, a new video";
        // Steps off again so that the next stand starts with nobody on this one.
        player->Teleport(on + Vec3{10, 0, 0});
        RunSeconds(0.2f);
    }
}

TEST_F(OrmundWorldTest, TheWayHomeRunsFromAboveThePlayerToTheTargetAtOneAndAHalfArrowsAMetre) {
    const auto& guide = player->_scrollingArrow;
    ASSERT_TRUE(guide);
    Object& target = NewObject("Target", player->transform().position() + Vec3{10, 0, 0});
    guide->target = target;
    // Shown after the target is set, and two frames are run so that the line is laid out from the
    // new positions.
    guide->object().SetActive(true);
    RunFrames(2);
    ASSERT_EQ(guide->line->points.size(), 2u);
    EXPECT_TRUE(IsNear(guide->line->points[0], player->transform().position() + Vec3{0, 1, 0}));
    EXPECT_TRUE(IsNear(guide->line->points[1], target.position()));
    EXPECT_NEAR(guide->line->material().textureScale.x, Distance(guide->line->points[0], guide->line->points[1]) * 1.5f,
                1e-3f);
}

// Four are equipped and three remain. The Fox must be among them, since removing it brings the
// number down to two, and the profile's list has to shrink together with the pets in the scene.
TEST_F(OrmundWorldTest, AtMostThreePetsFollow) {
    for (const PetType pet : {PetType::Bunny, PetType::Fox, PetType::FlamingCorgy, PetType::WhiteDragon})
        root->EquipPet(pet);
    EXPECT_EQ(root->petControllers.size(), 3u);
    root->UnequipPet(PetType::Fox);
    EXPECT_EQ(root->petControllers.size(), 2u);
    EXPECT_EQ(Profile().inventoryProfile.petEquip.size(), 2u);
}

TEST_F(OrmundWorldTest, APetLeftFarBehindRunsAfterItsOwnerAndNeverJumps) {
    root->EquipPet(PetType::Bunny);
    ASSERT_EQ(root->petControllers.size(), 1u);
    const Ref<PetController> pet = root->petControllers.front();
    RunSeconds(1);
    const Vec3 far{0, 0, -58};
    // Makes sure that the distance is great enough to count as far behind. Otherwise the run
    // tested below might not be needed.
    ASSERT_GT(Distance(pet->transform().position(), far), 45);
    player->Teleport(far);
    RunSeconds(0.2f);
    // Still more than 40 away after a moment, so the pet wasn't moved to its owner in one step. It
    // has to cover the ground at its fast speed.
    EXPECT_GT(Distance(pet->transform().position(), player->transform().position()), 40);
    EXPECT_EQ(pet->agent->speed, pet->speedFast);
    EXPECT_TRUE(
        RunUntil([&] { return Distance(pet->transform().position(), player->transform().position()) < 6; }, 20));
}

/// A save with a ride and a pet unlocked.
class OrmundSavedBonusTest : public OrmundWorldTest {
protected:
    // The numbers are the saved forms of the candy car and the fox. They are stored before the
    // base SetUp, which enters the scene and loads the profile.
    void SetUp() override {
        Store::SetText("vehicle_unlocked", "2");
        Store::SetText("pet_unlocked", "8");
        OrmundWorldTest::SetUp();
    }
};

// Nothing is equipped or bought here, so the bonuses can come from the saved unlocks alone. The
// tables hold percentages and the profile fractions: a ProfitBonus of 10 becomes 0.1.
TEST_F(OrmundSavedBonusTest, TheBonusOfWhatIsUnlockedCountsFromTheStart) {
    const InventoryProfiles& inventory = Profile().inventoryProfile;
    EXPECT_GT(inventory.goldPercentBonusVehicle, 0);
    EXPECT_FLOAT_EQ(inventory.goldPercentBonusVehicle,
                    Manager().tables.rawVehicleData.Find(VehicleType::CandyCar)->ProfitBonus / 100);
    EXPECT_FLOAT_EQ(inventory.goldPercentBonusPet, Manager().tables.rawPetData.Find(PetType::Fox)->ProfitBonus / 100);
}

}  // namespace
}  // namespace Ormund
