/*
 * Plays through the inventory of the opened mode: traps, the sword, a slap unlocked by videos,
 * rides and pets, and at the end the gold and cup effects. A changed count or a tapped slot must
 * reach the panel, the HUD's weapon button and the player's pose, and the cases compare these with
 * the profile. The mode starts with the sword chosen. No frames are run after the set-up, so the
 * updates must happen within the calls themselves.
 */
#include "engine/ui/panel_particles.h"
#include "hub/game_manager.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/inventory/button_weapon.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/ormund/mode.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "tests/modes/mode_test.h"

namespace Ormund {
namespace {

class OrmundInventoryTest : public Common::ModeTest {
protected:
    void SetUp() override {
        Open(Mode());
        RunSeconds(1);
        ASSERT_TRUE(UIMainManager::Instance());
        panel = Ui().inventoryPanel.IfMade();
        ASSERT_TRUE(panel) << "the HUD's set-up makes it";
    }

    InventoryProfiles& Inventory() const { return Profile().inventoryProfile; }
    ButtonWeapon& Button() const { return *Ui().inGamePanel->buttonWeapon; }
    // The slot must exist already: the one for bear traps is first made when a trap is held, so
    // the count has to be raised before this is called.
    Shared::SlotWeapon& Weapon(WeaponType type) const { return *panel->weaponSlots.at(type); }
    int PoseOf() const { return Root()._pThirdPersonController->_pThirdPersonAction->IdleId; }

    Ref<InventoryPanel> panel;
};

TEST_F(OrmundInventoryTest, ATrapSlotFollowsTheTrapsHeldWhileThePanelIsHidden) {
    ASSERT_FALSE(panel->IsVisible());
    EXPECT_FALSE(panel->weaponSlots.contains(WeaponType::BearTrap));
    Inventory().ChangeBearTrap(1);
    Shared::SlotWeapon& trap = Weapon(WeaponType::BearTrap);
    // activeSelf reads the slot's own flag, which is set even though the panel around it is
    // hidden.
    EXPECT_TRUE(trap.object().activeSelf());
    EXPECT_EQ(trap.txtQuantity->text(), "+1");

    // A trap from a stand is new, in its slot and on the HUD's inventory button, until it is chosen.
    panel->CheckDotRed(WeaponType::BearTrap);
    EXPECT_TRUE(trap.dotRed->activeSelf());
    EXPECT_TRUE(Button().redDotInventory->activeSelf());

    // Chosen, it goes on the button with its count and the player takes the pose of a trap.
    trap.ClickButtonSlot();
    EXPECT_FALSE(trap.dotRed->activeSelf());
    EXPECT_FALSE(Button().redDotInventory->activeSelf());
    EXPECT_EQ(Button().weaponType, WeaponType::BearTrap);
    EXPECT_EQ(Button().txtQuantity->text(), "x1");
    EXPECT_EQ(PoseOf(), static_cast<int>(PlayerAnimType::UseTrap));

    // The last one used: the slot goes, and with it the choice.
    Inventory().ChangeBearTrap(-1);
    // The slot is switched off and not destroyed, so the reference taken above stays good for the
    // check at the end.
    EXPECT_FALSE(trap.object().activeSelf());
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::None);
    EXPECT_FALSE(Button().object().activeSelf());
    Inventory().ChangeBearTrap(1);
    EXPECT_TRUE(trap.object().activeSelf()) << "the same slot comes back";
}

TEST_F(OrmundInventoryTest, TheUseWeaponButtonPlacesTheChosenTrapAndTakesUpTheSwordAgain) {
    Inventory().ChangeBearTrap(2);
    Weapon(WeaponType::BearTrap).ClickButtonSlot();
    // One of two traps is used: the count falls to 1 and one position is recorded. The sword comes
    // back although a trap is left.
    Button().ClickButtonUseWeapon();
    EXPECT_EQ(Inventory().bearTrap, 1);
    EXPECT_EQ(Inventory().posBearTrapUsed.size(), 1u);
    EXPECT_EQ(Button().weaponType, WeaponType::Sword);
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::Sword);

    // Far above any ground that can be walked, nothing is placed and nothing is used.
    Weapon(WeaponType::BearTrap).ClickButtonSlot();
    Root()._pThirdPersonController->Teleport({0, 60, 0});
    Button().ClickButtonUseWeapon();
    EXPECT_EQ(Inventory().bearTrap, 1);
    // After a refused placement the trap stays chosen, so the player can try again elsewhere.
    EXPECT_EQ(Button().weaponType, WeaponType::BearTrap);
}

TEST_F(OrmundInventoryTest, TappingTheChosenWeaponPutsItAwayAndTheSwordTakesBackTheNormalPose) {
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::Sword);
    EXPECT_TRUE(Button().object().activeSelf());
    // This tap works as a switch: on the chosen weapon it puts it away, and on another it takes
    // that one up, as the sword does again below.
    Weapon(WeaponType::Sword).ClickButtonSlot2();
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::None);
    EXPECT_FALSE(Button().object().activeSelf());
    EXPECT_FALSE(Weapon(WeaponType::Sword).imgFrameChoose->activeSelf());

    Inventory().ChangeSpikeTrap(2);
    // With the trap chosen, the sword's return has to move the frame from one slot to the other as
    // well as change the button.
    Weapon(WeaponType::SpikeTrap).ClickButtonSlot();
    Weapon(WeaponType::Sword).ClickButtonSlot2();
    EXPECT_EQ(Button().weaponType, WeaponType::Sword);
    EXPECT_EQ(PoseOf(), static_cast<int>(PlayerAnimType::Normal));
    EXPECT_TRUE(Weapon(WeaponType::Sword).imgFrameChoose->activeSelf());
    EXPECT_FALSE(Weapon(WeaponType::SpikeTrap).imgFrameChoose->activeSelf());
}

TEST_F(OrmundInventoryTest, ASlapIsChosenOnceItsVideosAreWatchedAndTheCosmicSlapIsTheHubsToo) {
    Shared::SlotWeapon& cosmic = Weapon(WeaponType::CosmicSlap);
    ASSERT_EQ(cosmic.rawWeapon.price, 4);
    EXPECT_EQ(cosmic.txtVideoReward->text(), "0/4");
    // Three of the four videos: progress is counted in the slot and in the hub's profile, but the
    // sword stays chosen.
    for (int video = 1; video < 4; ++video) cosmic.OnRewardComplete();
    EXPECT_EQ(cosmic.txtVideoReward->text(), "3/4");
    EXPECT_TRUE(cosmic.videoRewardGo->activeSelf());
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::Sword);
    EXPECT_EQ(EquipProfile().GetSlapVideoWatchedCount(SlapType::CosmicSlap), 3);

    // The fourth video unlocks the slap and chooses it in one step, with no tap on the slot.
    cosmic.OnRewardComplete();
    EXPECT_FALSE(cosmic.videoRewardGo->activeSelf());
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::CosmicSlap);
    EXPECT_EQ(Button().weaponType, WeaponType::CosmicSlap);
    // A slap is not used up, so the button shows no count for it.
    EXPECT_FALSE(Button().txtQuantity->object().activeSelf());
    EXPECT_TRUE(EquipProfile().GetSlapUnlock(SlapType::CosmicSlap));
    EXPECT_EQ(EquipProfile().slapEquip, SlapType::CosmicSlap);
    // The quantity of this slap comes to 4, one for each video watched.
    EXPECT_EQ(Inventory().GetWeaponQuantity(WeaponType::CosmicSlap), 4);
}

TEST_F(OrmundInventoryTest, ARideIsRiddenOnItsLastVideoAndTheRiddenOneLeadsTheList) {
    const int candy = static_cast<int>(VehicleType::CandyCar);
    Shared::SlotVehicle& slot = *panel->VehicleSlot(candy);
    ASSERT_EQ(slot.rawVehicle.price, 2);
    // One call stands for one watched video. With a price of 2, the first only moves the counter
    // and the second unlocks the ride and mounts the player.
    panel->CheckRewardVehicleComplete(candy);
    EXPECT_EQ(slot.txtAds->text(), "1/2");
    EXPECT_FALSE(Root()._vehicleController);

    panel->CheckRewardVehicleComplete(candy);
    EXPECT_TRUE(slot.isUnlock);
    EXPECT_FALSE(slot.txtAds->object().activeSelf());
    EXPECT_TRUE(Root()._vehicleController);
    // The ridden vehicle is moved to the front of the list, ahead of its place in the table.
    EXPECT_EQ(slot.object().siblingIndex(), 0);
    EXPECT_TRUE(slot.imgFrameChoose->activeSelf());

    slot.ClickButtonSlot();  // off again: an owned ride not ridden goes second
    EXPECT_FALSE(Root()._vehicleController);
    EXPECT_EQ(slot.object().siblingIndex(), 1);
    EXPECT_FALSE(slot.imgFrameChoose->activeSelf());
}

TEST_F(OrmundInventoryTest, AFourthPetIsRefusedAndOneUnlockedByVideoThenWaits) {
    const auto& rows = Manager().tables.rawPetData.rawPets;
    // Four pets to fill the places and overflow them, and a fifth to unlock by video.
    ASSERT_GE(rows.size(), 5u);
    for (int index = 0; index < 4; ++index) Root().UnlockPet(rows[index].PetType);
    // The pets are unlocked past their slots, so each slot must check again before its tap can
    // make the pet follow.
    for (int index = 0; index < 4; ++index) panel->PetSlot(static_cast<int>(rows[index].PetType))->CheckUnlock();
    for (int index = 0; index < 4; ++index) panel->PetSlot(static_cast<int>(rows[index].PetType))->ClickButtonSlot();
    // Three pets may follow at once, so the fourth tap changes neither the list nor the slot's
    // frame.
    EXPECT_EQ(Inventory().petEquip.size(), 3u);
    EXPECT_FALSE(panel->PetSlot(static_cast<int>(rows[3].PetType))->imgFrameChoose->activeSelf());

    Shared::SlotPet& fifth = *panel->PetSlot(static_cast<int>(rows[4].PetType));
    // Watches as many videos as the pet costs. With three pets already following, the last video
    // unlocks it but does not add it to them.
    for (int video = 0; video < fifth.rawPet.price; ++video) panel->CheckRewardPetComplete(fifth.rawPet.type);
    EXPECT_TRUE(fifth.isUnlock);
    EXPECT_EQ(Inventory().petEquip.size(), 3u);
    // Indices 0 to 2 belong to the pets that follow, so the first owned one that waits is at 3.
    EXPECT_EQ(fifth.object().siblingIndex(), 3) << "right after the three that follow";
}

TEST_F(OrmundInventoryTest, GoldAndCupGainsFlyToTheirCountersAndALossDoesNot) {
    const auto flights = ParticleImageController::Instance();
    ASSERT_TRUE(flights);
    // The loss comes first, while the gold effect is still idle; after a gain the effect would be
    // playing and the check would prove nothing.
    Profile().ChangeGold(-10);
    EXPECT_FALSE(flights->goldEffect->particleImageDollaAttaction->IsPlaying());
    Profile().ChangeGold(25);
    EXPECT_TRUE(flights->goldEffect->particleImageDollaAttaction->IsPlaying());
    // The gold gain must not start the cup effect, which is checked before the cups change.
    EXPECT_FALSE(flights->cupEffect->particleImageDollaAttaction->IsPlaying());
    Profile().SetCup(3);
    EXPECT_TRUE(flights->cupEffect->particleImageDollaAttaction->IsPlaying());
}

}  // namespace
}  // namespace Ormund
