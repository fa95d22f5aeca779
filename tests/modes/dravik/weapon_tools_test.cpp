/*
 * Tests the helpers that find parts of a character model by name and turn them into weapons. Small
 * object trees are built by hand, and the helpers are judged by which object they return, hide,
 * show or give a PlayerTakeDamage.
 */
#include "modes/dravik/player/weapon_tools.h"

#include "engine/physics/collider.h"
#include "modes/dravik/player/player_animation.h"
#include "tests/support/engine_test.h"

namespace Dravik {
namespace {

using Ormund::WeaponType;

class DravikWeaponToolsTest : public EngineTest {};

TEST_F(DravikWeaponToolsTest, AWeaponModelTakesItsTypeFromItsName) {
    struct Case {
        std::string_view name;
        WeaponType type;
    };
    // No name here is expected to map to Lava, so a result of Lava can only be the fallback passed
    // in.
    for (const auto& [name, type] :
         {Case{"Infinity_Slap_01", WeaponType::InfinitySlap}, Case{"Cosmic_Slap", WeaponType::CosmicSlap},
          Case{"prop_gay_bong_chay", WeaponType::Sword},
          Case{"infinity_slap", WeaponType::Lava},  // the names are matched as written
          Case{"Shield", WeaponType::Lava}}) {
        EXPECT_EQ(WeaponTools::TypeFromName(name, WeaponType::Lava), type) << name;
    }
}

TEST_F(DravikWeaponToolsTest, APartIsFoundByItsNameOrACopysDepthFirst) {
    Object& model = NewObject("Model");
    Object& arm = model.AddChild("Arm");
    Object& copy = arm.AddChild("Hand (1)");
    model.AddChild("HAND");
    // Letter case and a copy's number in brackets are ignored, but the rest must match whole:
    // Handle does not pass for hand.
    EXPECT_TRUE(WeaponTools::IsMatchName("Hand (2)", "hand"));
    EXPECT_FALSE(WeaponTools::IsMatchName("Handle", "hand"));
    // HAND matches too and sits higher up, but Arm was added before it and is searched to the
    // bottom first.
    EXPECT_EQ(WeaponTools::FindChildRecursive(model, "hand").Get(), &copy) << "the arm's part comes first";
    EXPECT_FALSE(WeaponTools::FindChildRecursive(model, "Foot"));
}

TEST_F(DravikWeaponToolsTest, TheBatsAreHiddenAndAPartsFirstChildBecomesAWeaponOnce) {
    Object& model = NewObject("Model");
    Object& bat = model.AddChild("Hand").AddChild("Gay_Bong_Chay");
    Object& slap = model.AddChild("Slap");
    Object& blade = slap.AddChild("Cosmic_Slap");
    blade.Add<BoxCollider>(Vec3{1, 1, 1}).SetTrigger();
    // Both start hidden so that the checks below prove the call switched them on.
    slap.SetActive(false);
    blade.SetActive(false);
    model.AddChild("Empty");

    EXPECT_EQ(WeaponTools::HideGayBongChay(model), 1);
    EXPECT_FALSE(bat.activeSelf());
    EXPECT_EQ(WeaponTools::HideGayBongChay(blade), 0);

    EXPECT_TRUE(WeaponTools::AddPlayerTakeDamageToFirstChildByName<PlayerTakeDamage>(model, "slap"));
    // The repeat succeeds as well, yet the blade must still carry a single PlayerTakeDamage.
    EXPECT_TRUE(WeaponTools::AddPlayerTakeDamageToFirstChildByName<PlayerTakeDamage>(model, "slap"));
    EXPECT_TRUE(slap.activeSelf());
    EXPECT_TRUE(blade.activeSelf());
    ASSERT_EQ(blade.FindAll<PlayerTakeDamage>().size(), 1u);
    EXPECT_EQ(blade.Find<PlayerTakeDamage>()->weaponType, WeaponType::CosmicSlap);
    // Empty is found but has no child to arm, and Missing is not found at all; both give false.
    EXPECT_FALSE(WeaponTools::AddPlayerTakeDamageToFirstChildByName<PlayerTakeDamage>(model, "Empty"));
    EXPECT_FALSE(WeaponTools::AddPlayerTakeDamageToFirstChildByName<PlayerTakeDamage>(model, "Missing"));
}

}  // namespace
}  // namespace Dravik
