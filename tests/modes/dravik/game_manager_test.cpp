/*
 * Destroys the mode's game manager and checks that this is the moment when the profile reaches the
 * store, with the unlocked course, the fuel and the Admin slot.
 */
#include "modes/dravik/game_manager.h"

#include "engine/platform/store.h"
#include "tests/support/engine_test.h"

namespace Dravik {
namespace {

class DravikGameManagerTest : public EngineTest {};

TEST_F(DravikGameManagerTest, LeavingTheModeKeepsCoursesFuelAndTheAdminPack) {
    Object& holder = NewObject("GameManager");
    holder.Add<Dk_GameManager>();
    RunFrames();
    ASSERT_TRUE(Dk_GameManager::Instance());

    Profile().SetValueAt(2);
    Profile().currentFuel = 2;
    Profile().shopSlots.SetShopSlotAtIndex(static_cast<int>(ShopPackageType::Admin), 1);
    EXPECT_FALSE(Store::Has("ListPackours")) << "kept in memory until the mode ends";

    holder.Destroy();
    RunFrames();
    EXPECT_FALSE(Dk_GameManager::Instance());

    // Built from the store alone, so whatever it holds was really written when the manager went.
    const Dk_PlayerProfile next;
    EXPECT_TRUE(next.IsUnlocked(2));
    EXPECT_EQ(next.currentFuel, 2);
    EXPECT_EQ(next.shopSlots.GetShopSlotAtIndex(1), 1);
}

}  // namespace
}  // namespace Dravik
