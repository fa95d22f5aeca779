#include "engine/ui/panel_particles.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/profile/shared_item.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ingame_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/trap_manager.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_mediation.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {
namespace {

class LunvikInventoryTest : public Common::ModeTest {
protected:
    void SetUp() override {
        Open(Mode());
        RunSeconds(1);
        ASSERT_TRUE(Ui().inventoryPanel.IfMade()) << "the HUD's set-up makes it";
        panel = Ui().inventoryPanel.IfMade();
    }

    Shared::SlotWeapon& Weapon(WeaponType type) const { return *panel->weaponSlots.at(type); }

    Ref<InventoryPanel> panel;
};

// A slap needs its weapon row's price in videos here, counted in the hub: one owned in the hub with fewer still shows
// its badge. The refresh of the shop that finds it complete marks it owned and chooses it, once.
TEST_F(LunvikInventoryTest, ASlapNeedsItsRowsPriceAndTheShopsRefreshChoosesItOnce) {
    ASSERT_EQ(panel->weaponTypeChoose, WeaponType::Sword);
    for (const auto& [type, price] :
         {std::pair{WeaponType::IceSlap, 2}, {WeaponType::VineSlap, 3}, {WeaponType::CosmicSlap, 4}}) {
        EXPECT_EQ(Weapon(type).rawWeapon.price, price) << EnumName(type);
    }
    Shared::SlotWeapon& ice = Weapon(WeaponType::IceSlap);
    EXPECT_TRUE(ice.videoRewardGo->activeSelf());

    const SharedItem iceItem{SlapType::IceSlap};
    iceItem.CountVideo();
    iceItem.Unlock();  // owned in the hub after one video
    Raise(RefreshSkinShopEvent{});
    EXPECT_TRUE(ice.videoRewardGo->activeSelf()) << "owned in the hub, but short of this mode's price";
    EXPECT_EQ(ice.txtVideoReward->text(), "1/2");
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::Sword);

    Shared::SlotWeapon& vine = Weapon(WeaponType::VineSlap);
    const SharedItem vineItem{SlapType::VineSlap};
    while (vineItem.videosWatched() < 3) vineItem.CountVideo();
    ASSERT_FALSE(vineItem.IsUnlocked());
    Raise(RefreshSkinShopEvent{});
    EXPECT_TRUE(vineItem.IsUnlocked()) << "the refresh marks it owned";
    EXPECT_FALSE(vine.videoRewardGo->activeSelf());
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::VineSlap);
    EXPECT_EQ(Hud().ChosenWeapon(), WeaponType::VineSlap) << "the rivals read the same choice";

    // Back to the sword: the next refresh of the shop leaves it in the hands.
    Weapon(WeaponType::Sword).ClickButtonSlot();
    Raise(RefreshSkinShopEvent{});
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::Sword);
}

// A slot's tap is decided at the tap, from the row it holds by then: a video slap asks for its video, and the video
// that brings the hub's count to the row's price makes it the player's.
TEST_F(LunvikInventoryTest, AVideoSlapsSlotAsksForAVideoAtTheTap) {
    PerRun<Orl::Ads::LocalMediation>().reelSeconds = 0;
    Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
    panel->Open();
    RunSeconds(0.5f);
    const SharedItem ice{SlapType::IceSlap};
    ASSERT_FALSE(ice.IsUnlocked());
    const int watched = panel->WeaponVideosWatched(WeaponType::IceSlap);
    Weapon(WeaponType::IceSlap).slotButton->Press();
    RunSeconds(1);
    EXPECT_EQ(panel->WeaponVideosWatched(WeaponType::IceSlap), watched + 1);
    const int price = Weapon(WeaponType::IceSlap).rawWeapon.price;
    EXPECT_EQ(ice.IsUnlocked(), ice.videosWatched() >= price);
    while (ice.videosWatched() < price) {
        Weapon(WeaponType::IceSlap).slotButton->Press();
        RunSeconds(1);
    }
    EXPECT_TRUE(ice.IsUnlocked());
    EXPECT_EQ(panel->weaponTypeChoose, WeaponType::IceSlap);
}

TEST_F(LunvikInventoryTest, ItAlwaysOpensOnItsWeaponsTab) {
    panel->Open();
    panel->ClickButtonPet();
    EXPECT_TRUE(panel->boardPet->activeSelf());
    panel->Close();
    panel->Open();
    EXPECT_TRUE(panel->boardWeapon->activeSelf());
    EXPECT_FALSE(panel->boardPet->activeSelf() || panel->boardVehicle->activeSelf());
    EXPECT_EQ(panel->imgBtnWeapon->color(), panel->colorActive);
    EXPECT_EQ(panel->imgBtnPet->color(), panel->colorDeactive);
    EXPECT_EQ(panel->imgBtnVehicle->color(), panel->colorDeactive);
}

TEST_F(LunvikInventoryTest, ATrapSlotFollowsTheTrapsHeldWhileHidden) {
    ASSERT_FALSE(panel->IsVisible());
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    inventory.ChangeGunTurret(2);
    EXPECT_TRUE(Weapon(WeaponType::GunTurret).object().activeSelf());
    EXPECT_EQ(Weapon(WeaponType::GunTurret).txtQuantity->text(), "+2");
    inventory.ChangeGunTurret(-2);
    EXPECT_FALSE(Weapon(WeaponType::GunTurret).object().activeSelf());
}

TEST_F(LunvikInventoryTest, TheHudCountsTheTrapsLaidOfEachKind) {
    InGamePanel& hud = Hud();
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    ASSERT_TRUE(inventory.posBearTrapUsed.empty());
    for (const auto& badge : {hud.bearTrapUsed, hud.spikeTrapUsed, hud.gunTurretUsed})
        EXPECT_FALSE(badge->activeSelf());

    auto& traps = *Controller().trapManager;
    traps.AddTrapToListUsed(WeaponType::BearTrap, {1, 0, 1});
    traps.AddTrapToListUsed(WeaponType::BearTrap, {2, 0, 1});
    traps.AddTrapToListUsed(WeaponType::GunTurret, {3, 0, 1});
    EXPECT_TRUE(hud.bearTrapUsed->activeSelf());
    EXPECT_EQ(hud.txtBearTrapUsedQuantity->text(), "x2");
    EXPECT_TRUE(hud.gunTurretUsed->activeSelf());
    EXPECT_EQ(hud.txtGunTurretUsedQuantity->text(), "x1");
    EXPECT_FALSE(hud.spikeTrapUsed->activeSelf());

    // Those of the road mode share the save, and show from the start of a stay.
    inventory.posBearTrapUsed.clear();
    inventory.posSpikeTrapUsed = {{4, 0, 1}};
    hud.SetInfo();
    EXPECT_FALSE(hud.bearTrapUsed->activeSelf());
    EXPECT_EQ(hud.txtSpikeTrapUsedQuantity->text(), "x1");
    EXPECT_TRUE(hud.spikeTrapUsed->activeSelf());
}

TEST_F(LunvikInventoryTest, GoldSnowAndCupGainsFlyToTheirCounters) {
    const auto flights = ParticleImageController::Instance();
    ASSERT_TRUE(flights);
    auto& profile = GameManager02::Instance()->PlayerProfile();
    const auto playing = [](const Ref<Shared::FlyingCoins>& flight) {
        return flight->particleImageDollaAttaction->IsPlaying();
    };
    profile.AddSnow(0);
    profile.ChangeGold(-5);
    EXPECT_FALSE(playing(flights->snowEffect) || playing(flights->goldEffect));
    profile.AddSnow(3);
    EXPECT_TRUE(playing(flights->snowEffect));
    profile.ChangeGold(40);
    EXPECT_TRUE(playing(flights->goldEffect));
    profile.SetCup(-1);  // any change of cups flies
    EXPECT_TRUE(playing(flights->cupEffect));
}

}  // namespace
}  // namespace Lunvik
