/*
 * Puts a pet with a NavAgent on a flat yard and checks how it follows its owner. SetUp wires pet,
 * agent and owner together before OnPet starts it. From then on the test just moves the owner,
 * lets time run and reads speed and distance.
 */
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "modes/shared/pet/pet_follower.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

class PetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NewObject("Yard", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{60, 1, 60});
        NewObject("Navigation").Add<NavSurface>();
        // Some 28 from the origin, so being near the owner later shows that OnPet moved the pet.
        Object& root = NewObject("Pet", {20, 0, 20});
        pet = root.Add<PetFollower>();
        pet->agent = root.Add<NavAgent>();
        pet->agent->acceleration = 60;
        owner = NewObject("Owner");
        pet->owner = owner;
    }

    Ref<PetFollower> pet;
    Ref<Transform> owner;
};

// Started, it stands at its owner's feet and potters there slowly; when he gets away it hurries after him.
TEST_F(PetTest, APetPottersNearItsOwnerAndHurriesWhenHeGetsAway) {
    pet->OnPet();
    EXPECT_TRUE(pet->object().activeSelf());
    EXPECT_LT(FlatDistance(pet->transform().position(), owner->position()), 0.3f);
    RunFrames();
    EXPECT_FLOAT_EQ(pet->agent->speed, pet->speedLow);
    EXPECT_TRUE(pet->isNewTarget);
    for (int i = 0; i < 4; ++i) {
        RunSeconds(1);
        EXPECT_LT(FlatDistance(pet->transform().position(), owner->position()), 8.0f);
    }
    // It was under 8 from him, so it must make up at least 12 of the 25 to end within 5.
    owner->SetPosition({0, 0, 25});
    RunFrames();
    EXPECT_FLOAT_EQ(pet->agent->speed, pet->speedFast);
    EXPECT_FALSE(pet->isNewTarget);
    RunSeconds(3);
    EXPECT_LT(FlatDistance(pet->transform().position(), owner->position()), 5.0f);
}

}  // namespace
}  // namespace Shared
