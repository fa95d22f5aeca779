/*
 * Checks what the mode's stands, shops and panels change when something is won, bought or put on.
 * Two sets of data matter throughout: the mode's own profile, reached through profile(), and the
 * hub's, reached through SkinProfile(), EquipProfile() and SharedProfile(); several tests make
 * sure that a change to one leaves the other as it was. Tests that need a cheap offer edit the
 * hub's table rows first, and only then open the shop or build the stand that reads them. Panels,
 * rings and videos take time, so the tests run frames or seconds before looking at the result.
 */
#include "engine/platform/store.h"
#include "hub/game_manager.h"
#include "hub/profile/shared_item.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ingame_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/combat/weapon.h"
#include "services/local/local_analytics.h"
#include "tests/modes/lunvik/interface_test.h"

namespace Lunvik {
namespace {

TEST_F(LunvikInterfaceTest, AnOutfitStandOwnsTheOutfitWithItsCupsAtItsLastVideo) {
    const auto stands = Scenes::FindAll<SkinOnMap>();
    ASSERT_EQ(stands.size(), 1u);
    auto& stand = *stands.front();
    const auto* row = GameManager02::Instance()->tables.rawOutfitData.Find(stand.characterType);
    ASSERT_TRUE(row);
    // The cups held before are kept, so the check measures what the outfit adds and does not
    // depend on the starting amount.
    const int cups = profile().GetCup();
    // For this stand the row's Price is a number of videos: a price of 3 would mean three rounds
    // of the loop, with the outfit given on the last.
    for (int video = 0; video < row->Price; ++video) Watch(*stand.stand);
    const auto& owned = profile().outfitProfile.skinUnlocked;
    // Exactly one entry shows that the outfit was added, and that it was not added twice along the
    // way.
    EXPECT_EQ(std::ranges::count(owned, stand.characterType), 1);
    EXPECT_EQ(profile().outfitProfile.skinEquip, stand.characterType);
    EXPECT_EQ(profile().GetCup(), cups + row->Cup);
    EXPECT_FALSE(stand.stand->object().activeSelf());
}

TEST_F(LunvikInterfaceTest, TheOutfitListPutsTheWornOneFirstAndTheLockedOnesLast) {
    auto& panel = *Ui().outfitPanel;
    panel.Open();
    RunSeconds(0.5f);
    // The place in the list is the slot's index among its siblings. A type with no slot gives -1,
    // which fails the comparison instead of reading past the end of the map.
    const auto place = [&](CharacterType type) {
        const auto found = panel.slotOutfitPool.find(type);
        return found == panel.slotOutfitPool.end() ? -1 : found->second->object().siblingIndex();
    };
    // Finds the highest place held by a locked slot, or -1 when none is locked. If the pool has 6
    // slots, the check below wants 5, meaning that a locked outfit closes the list.
    const auto lastLocked = [&] {
        int last = -1;
        for (const auto& [type, slot] : panel.slotOutfitPool) {
            if (!slot->isUnlock) last = std::max(last, slot->object().siblingIndex());
        }
        return last;
    };
    EXPECT_EQ(place(profile().outfitProfile.skinEquip), 0);
    EXPECT_FALSE(Ui().infoPanel->btnOutFit->object().activeSelf());  // the hub's skins wait while it is open

    // An owned one that is tapped is worn, and comes first.
    const CharacterType other = profile().outfitProfile.skinEquip == CharacterType::Default ? CharacterType::GirlDefault
                                                                                            : CharacterType::Default;
    panel.slotOutfitPool.at(other)->ClickButtonSlot();
    EXPECT_EQ(profile().outfitProfile.skinEquip, other);
    EXPECT_EQ(place(other), 0);
    EXPECT_EQ(lastLocked(), static_cast<int>(panel.slotOutfitPool.size()) - 1);
    for (const auto& [type, slot] : panel.slotOutfitPool) {
        // A locked slot must not carry the mark of the chosen one, even after the list has been
        // sorted again.
        if (!slot->isUnlock) EXPECT_FALSE(slot->imgFrameChoose->activeSelf());
    }
    panel.Close();
    EXPECT_TRUE(Ui().infoPanel->btnOutFit->object().activeSelf());
}

TEST_F(LunvikInterfaceTest, TheSkinShopLeavesOutItsFourSkins) {
    EXPECT_FALSE(Ui().IsAnyPopupActive());
    auto& shop = Ui().shopOutfitPanel.Get();
    shop.Open();
    RunSeconds(0.5f);
    // An empty shop would pass the loop below without checking a single card.
    ASSERT_FALSE(shop.skinItems.empty());
    for (const auto& card : shop.skinItems) {
        EXPECT_EQ(std::ranges::count(ShopOutfitPanel::Hidden, card->type), 0) << EnumName(card->type);
    }
    // The popup state is read before opening, while open and after closing, so the shop must both
    // raise it and let it go.
    EXPECT_TRUE(Ui().IsAnyPopupActive());
    shop.Close();
    RunSeconds(0.5f);
    EXPECT_FALSE(Ui().IsAnyPopupActive());
}

// The last video of a hub skin owns and wears it, writes it at once and reports "show_reward"; the ad break waits on
// as it was.
TEST_F(LunvikInterfaceTest, AHubSkinWonInTheShopIsKeptAndLeavesTheBreakWaiting) {
    // This is a reference to the hub's own rows, so the edits below are what the shop sees when it
    // opens. With CountVid at 1, the first video is also the last.
    auto& rows = Hub().rawCharacterTypeData.rawCharacterTypes;
    const auto row = std::ranges::find(rows, CharacterType::Adventurer, &RawCharacterType::CharacterType);
    ASSERT_NE(row, rows.end());
    row->BuyType = BuyType::Video;
    row->CountVid = 1;
    ASSERT_FALSE(SkinProfile().GetSkinUnlock(CharacterType::Adventurer));

    auto& adBreak = *Ui().adsBonusRewardPanel;
    // The ad break is set going with ads still on, and the test needs its wait to be running
    // before the skin is won.
    SharedProfile().IsRemoveAds = false;
    adBreak.SetInfo();
    RunSeconds(1);
    // Keeps the handle of this particular wait. Looking at the panel's member at the end would not
    // do, because a wait started afresh would be running there too.
    const TaskHandle wait = adBreak.showInterCoroutine;
    ASSERT_TRUE(wait.IsRunning());

    auto& shop = Ui().shopOutfitPanel.Get();
    shop.Open();
    RunSeconds(0.5f);
    const auto card =
        std::ranges::find(shop.skinItems, CharacterType::Adventurer, [](const auto& c) { return c->type; });
    ASSERT_NE(card, shop.skinItems.end());
    auto& analytics = PerRun<Core::LocalAnalytics>();
    // Empties the events gathered so far, so that only those raised by the click are counted
    // below.
    analytics.events.Take();
    (*card)->OnBtnClick();
    RunSeconds(1);

    EXPECT_TRUE(SkinProfile().GetSkinUnlock(CharacterType::Adventurer));
    EXPECT_EQ(SkinProfile().GetChoosedSkin(), CharacterType::Adventurer);
    int reports = 0;
    // The comparison adds 1 for a matching event and 0 for another; a total of 1 means the reward
    // was reported once.
    for (const auto& event : analytics.events.Take()) reports += event.name == "show_reward";
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(wait.IsRunning()) << "the break's wait is not started over";
    // The fallback of -1 tells a skin that was never written from one that was.
    EXPECT_EQ(Store::GetInt("skin_equip", -1), static_cast<int>(CharacterType::Adventurer));
}

// A slap bought with snow is a hundred more in this mode's inventory and its slot's badge goes; the hub's profile,
// which every mode reads, is not written, and the choice in hand stays.
TEST_F(LunvikInterfaceTest, ASlapBoughtWithSnowIsHeldHereAndLeavesTheHubsProfileBe) {
    auto& shop = *Ui().snowShop;
    const SharedItem slap{SlapType::IceSlap};
    // The slap must start locked in the hub's profile, or the later check that it is still locked
    // there would say nothing.
    ASSERT_FALSE(slap.IsUnlocked());
    RawChristmasShop row{
        .ID = 1, .ShopChristmasType = ShopChristmasType::Weapon, .WeaponType = WeaponType::IceSlap, .Price = 5};
    auto& offer = *shop.slots.front();
    offer.SetInfo(row);
    // Ten snow against a price of 5 leaves 5, which shows that the price is taken once and the
    // rest is kept.
    profile().AddSnow(10);
    const int held = profile().inventoryProfile.GetWeaponQuantity(WeaponType::IceSlap);
    const WeaponType chosen = Ui().inventoryPanel->weaponTypeChoose;
    // The stored text is compared as a whole before and after, so any write that changes the
    // shared slaps shows up. The fallback "none" keeps the comparison valid when nothing has been
    // stored yet.
    const std::string shared = Store::GetText("slap_s", "none");
    offer.ClickButtonBuy();
    EXPECT_EQ(profile().snow, 5);
    EXPECT_EQ(profile().inventoryProfile.GetWeaponQuantity(WeaponType::IceSlap), held + 100);
    EXPECT_FALSE(slap.IsUnlocked()) << "the hub's profile is another mode's too";
    EXPECT_EQ(Store::GetText("slap_s", "none"), shared);
    EXPECT_EQ(Ui().inventoryPanel->weaponTypeChoose, chosen) << "buying does not put it in the hands";

    // Its slot in the inventory is open: a tap chooses it and plays no video.
    Shared::SlotWeapon& ice = *Ui().inventoryPanel->weaponSlots.at(WeaponType::IceSlap);
    EXPECT_FALSE(ice.videoRewardGo->activeSelf());
    const int videos = slap.videosWatched();
    // Another weapon is chosen first, so that finding the slap chosen afterwards can only come
    // from the tap.
    Ui().inventoryPanel->Choose(WeaponType::Sword, {}, false);
    ice.ClickButtonSlot2();
    RunSeconds(0.5f);
    EXPECT_EQ(slap.videosWatched(), videos);
    EXPECT_EQ(Ui().inventoryPanel->weaponTypeChoose, WeaponType::IceSlap);
}

TEST_F(LunvikInterfaceTest, APetBoughtTwiceWithSnowIsHeldOnce) {
    auto& offer = *Ui().snowShop->slots.front();
    // A reference to the live list, so the counts after the purchases see what they added.
    const auto& owned = profile().inventoryProfile.petUnlocked;
    ASSERT_EQ(std::ranges::count(owned, PetType::FlamingCorgy), 0);
    for (int buy = 0; buy < 2; ++buy) {
        // The offer is filled in again and the snow topped up on each round, so the second
        // purchase is a full one: 4 is added, 4 is paid, 0 is left. What must not happen twice is
        // the entry in the lists.
        offer.SetInfo(
            {.ID = 1, .ShopChristmasType = ShopChristmasType::Pet, .PetType = PetType::FlamingCorgy, .Price = 4});
        profile().AddSnow(4);
        offer.ClickButtonBuy();
        EXPECT_EQ(profile().snow, 0) << "each buy pays";
    }
    EXPECT_EQ(std::ranges::count(owned, PetType::FlamingCorgy), 1);
    EXPECT_EQ(std::ranges::count(profile().inventoryProfile.petEquip, PetType::FlamingCorgy), 1);
}

// A skin stand's last video puts the skin on the same body but does not make it the player's: a stand of it still
// shows until the skin is claimed on the progress panel. A slap stand's last video gives the slap outright, in
// memory until the shared profile is next saved.
TEST_F(LunvikInterfaceTest, ASkinStandsLastVideoWearsTheSkinAndOnlyItsClaimOwnsIt) {
    auto& skins = Hub().rawCharacterTypeData.rawCharacterTypes;
    const auto skin = std::ranges::find(skins, CharacterType::Kitty, &RawCharacterType::CharacterType);
    ASSERT_NE(skin, skins.end());
    skin->BuyType = BuyType::Video;
    skin->CountVid = 1;
    skin->ShowInShop = true;
    auto& slaps = Hub().rawSlapData.rawSlapDatas;
    // Takes the first slap the player does not own yet, whichever that is, so that winning it can
    // be seen. It then becomes a one-video offer like the skin above.
    const auto slap =
        std::ranges::find_if(slaps, [](const RawSlapData& row) { return !EquipProfile().GetSlapUnlock(row.SlapType); });
    ASSERT_NE(slap, slaps.end());
    slap->BuyType = BuyType::Video;
    slap->VidCount = 1;
    ASSERT_FALSE(SkinProfile().GetSkinUnlock(CharacterType::Kitty));
    // The body is remembered before the skin changes; finding the same one later shows that it was
    // dressed again and not replaced.
    const Ref<pThirdPersonController> body = controller()._pThirdPersonController;

    // Starts the ring on a stand, waits long enough for it to fill and for the video to pay out,
    // and expects the stand to be gone. Both stands go through it, as each needs just one video.
    const auto win = [this](auto& stand) {
        stand.progressReward->isFill = true;  // as when the player steps on
        RunSeconds(1.5f);
        EXPECT_FALSE(stand.object().IsActive());
    };
    Ref<OutfitOnMap> skinStand, laterStand;
    Ref<SlapRewardOnMap> slapStand;
    Build([&] {
        Object& pads = Scenes::Current().Add("Pads");
        skinStand = Shared::AddOffer<OutfitOnMap>(pads, SharedItem{CharacterType::Kitty}, {});
        slapStand = Shared::AddOffer<SlapRewardOnMap>(pads, SharedItem{slap->SlapType}, {0, 0, 10});
    });
    RunFrames();
    win(*skinStand);
    EXPECT_EQ(SkinProfile().GetChoosedSkin(), CharacterType::Kitty);
    EXPECT_FALSE(SkinProfile().GetSkinUnlock(CharacterType::Kitty));
    EXPECT_EQ(controller()._pThirdPersonController, body);
    // Taken after the skin is won and before the slap is, so a later difference can only be due to
    // the slap.
    const std::string savedSlaps = Store::GetText("slap_s");
    Clock::Pass(Orl::Ads::AdManager::Instance()->adsConfig.rewardAdsIntervalTime);  // the cool-down between videos
    win(*slapStand);
    EXPECT_TRUE(EquipProfile().GetSlapUnlock(slap->SlapType));
    EXPECT_EQ(EquipProfile().slapEquip, slap->SlapType);
    EXPECT_EQ(Store::GetText("slap_s"), savedSlaps) << "the shared profile writes it at its next save";
    // Until this call the slap is owned in memory while the stored text is unchanged. The save is
    // what brings the two together.
    SharedProfile().Save();
    EXPECT_NE(Store::GetText("slap_s"), savedSlaps);

    Build([&] {
        laterStand =
            Shared::AddOffer<OutfitOnMap>(Scenes::Current().Add("Later"), SharedItem{CharacterType::Kitty}, {});
    });
    RunFrames();
    EXPECT_TRUE(laterStand->object().IsActive()) << "not yet claimed";

    // The claim is sent as the event the progress panel would answer to, with the skin's row
    // number. Ownership changes here, while the worn skin stays as it was.
    Raise(RequestClaimRewardEvent{Common::RewardType::Skin, SharedItem{CharacterType::Kitty}.row()});
    RunFrames();
    EXPECT_TRUE(SkinProfile().GetSkinUnlock(CharacterType::Kitty));
    EXPECT_EQ(SkinProfile().GetChoosedSkin(), CharacterType::Kitty);
    // The stand looks at ownership again when its info is set, and then hides itself because the
    // skin is now owned.
    laterStand->SetInfo();
    EXPECT_FALSE(laterStand->object().IsActive());
}

// A stand's full ring plays one video and stays full, however long the player stays on it, until they step off.
TEST_F(LunvikInterfaceTest, AnOutfitStandsRingStaysFullUntilThePlayerStepsOff) {
    auto& skins = Hub().rawCharacterTypeData.rawCharacterTypes;
    const auto skin = std::ranges::find(skins, CharacterType::Kitty, &RawCharacterType::CharacterType);
    ASSERT_NE(skin, skins.end());
    skin->BuyType = BuyType::Video;
    // Three videos are asked for so that the first does not finish the offer. With one, the stand
    // would vanish and its ring could not be watched.
    skin->CountVid = 3;
    skin->ShowInShop = true;
    Ref<OutfitOnMap> stand;
    Build([&] {
        stand = Shared::AddOffer<OutfitOnMap>(Scenes::Current().Add("Pads"), SharedItem{skin->CharacterType}, {});
    });
    RunFrames();
    // Reads the count afresh at each call, so the same lambda serves before and after the waits.
    const auto watched = [&] { return SharedItem{CharacterType::Kitty}.videosWatched(); };
    const int before = watched();
    stand->progressReward->isFill = true;  // as when the player steps on
    RunSeconds(1.5f);
    EXPECT_EQ(watched(), before + 1);
    // The angle runs down as the ring fills, so zero or less means full.
    EXPECT_LE(stand->progressReward->angle(), 0) << "full";
    // The cool-down between videos is passed on purpose: after it, only the ring staying full can
    // explain why no second video plays during the next 3 seconds.
    Clock::Pass(Orl::Ads::AdManager::Instance()->adsConfig.rewardAdsIntervalTime);
    RunSeconds(3);
    EXPECT_EQ(watched(), before + 1) << "one video a visit";
    EXPECT_LE(stand->progressReward->angle(), 0) << "still full";
}

// A mode outfit is recorded and takes its place first in the list; the figure stays in the hub's skin, and the weapon
// in hand is put away for a frame.
TEST_F(LunvikInterfaceTest, AModeOutfitIsRecordedAndTheFigureKeepsTheHubsSkin) {
    auto& player = controller().Player();
    const CharacterType worn = player.type;
    ASSERT_EQ(worn, SkinProfile().skinEquip);
    // The figure must not already wear the skin asked for, or keeping its own skin could not be
    // told from changing.
    ASSERT_NE(worn, CharacterType::Adventurer);
    const auto rack = player.character->object().Find<Shared::WeaponRack>();
    ASSERT_TRUE(rack);
    controller().GetSkin(CharacterType::Adventurer);
    EXPECT_EQ(profile().outfitProfile.skinEquip, CharacterType::Adventurer);
    // Looked at before any frame has run. The weapon may be gone from the rack or merely switched
    // off; either counts as put away.
    EXPECT_TRUE(!rack->playerTakeDamage || !rack->playerTakeDamage->object().activeSelf()) << "put away";
    // After these frames the chosen weapon must be back in the rack and active, while the figure's
    // type has not moved.
    RunFrames(2);
    EXPECT_EQ(player.type, worn) << "the figure is the hub's skin";
    EXPECT_EQ(SkinProfile().skinEquip, worn);
    ASSERT_TRUE(rack->playerTakeDamage);
    EXPECT_EQ(rack->playerTakeDamage->weaponType, Hud().ChosenWeapon());
    EXPECT_TRUE(rack->playerTakeDamage->object().activeSelf());
}

// A new skin dresses the same body: the load stays in its hands, and the stay's set-up is not run again.
TEST_F(LunvikInterfaceTest, ASkinChangedWhileCarryingKeepsTheBodyTheLoadAndTheCountdowns) {
    auto& action = controller().PlayerAction();
    const Ref<pThirdPersonController> body = controller()._pThirdPersonController;
    const auto shop = Ui().snowShop;
    // A price of 0 lets the test buy a zibbit without giving the player any snow. The purchase
    // puts it straight into the player's hands, which is the state the skin change has to
    // preserve.
    RawChristmasShop row{.ID = 1, .ShopChristmasType = ShopChristmasType::Zibbit, .Price = 0};
    shop->slots.front()->SetInfo(row);
    shop->slots.front()->ClickButtonBuy();
    ASSERT_TRUE(action.stealing);
    const Ref<ZibbitChar> load = action.zibbitChar;

    // The time left is set to 0 first, so the wait below ends only when this click has started a
    // freeze.
    profile().boosterProfile.timeFreezeAI = 0;
    Hud().ClickFreezeTime();
    ASSERT_TRUE(RunUntil([&] { return profile().boosterProfile.timeFreezeAI > 0; }, 10));
    const float freeze = profile().boosterProfile.timeFreezeAI;
    ASSERT_GT(freeze, 0);

    // Two changes in a row, with 0.1 seconds after each, give a repeated set-up two chances to
    // start another countdown.
    for (const CharacterType skin : {CharacterType::Kitty, CharacterType::GirlDefault}) {
        ApplyEquipped(SharedItem{skin});
        controller().EquipSkin(skin);
        RunSeconds(0.1f);
    }
    EXPECT_EQ(controller()._pThirdPersonController, body);
    EXPECT_TRUE(action.stealing);
    EXPECT_EQ(action.zibbitChar, load);
    // Being remembered as the load is not enough: it must still hang from the carrying point of
    // the body that was dressed again.
    EXPECT_EQ(load->object().parent().Get(), action._zibbitPoint.Get());
    RunSeconds(3);
    // About 3.2 seconds have passed since the freeze was read. One countdown takes off about 3,
    // within the margin of 1.01, while two would take off about 6 and fall outside it.
    EXPECT_NEAR(profile().boosterProfile.timeFreezeAI, freeze - 3, 1.01f);  // one countdown, not two
}

}  // namespace
}  // namespace Lunvik
