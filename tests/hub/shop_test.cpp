/*
 * Drives the hub's shop by tapping buttons by name and reads the result from the screen, the skin
 * profile and the store. Tapping an item counts its first video, each later video needs the
 * cool-down waited out and a tap on WatchVideo, and Claim then equips the item. The remaining
 * tests look at a skin with a cash price, at the place of the unlock window and at reward events
 * that the hub has to ignore.
 */
#include "hub/events.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/profile/shared_item.h"
#include "hub/shop/shop_items.h"
#include "hub/shop/upgrade_panel.h"
#include "tests/hub/hub_test.h"
#include "tests/hub/refusal.h"

namespace Common {
namespace {

using Shop = HubTest;

TEST_F(Shop, ASkinOfThreeVideosIsCountedUnlockedClaimedAndSortedForward) {
    LaunchToModeList();
    Tap("Skins");
    Tap("RainbowHead");
    Tap("Close");
    WaitOutVideoCoolDown();
    Tap("NeonWarrior");
    EXPECT_TRUE(Shows("33%"));
    EXPECT_TRUE(Shows("再观看 2 个广告以解锁！"));
    WaitOutVideoCoolDown();
    Tap("WatchVideo");
    EXPECT_TRUE(Shows("66%"));
    EXPECT_FALSE(CanTap("Claim"));
    WaitOutVideoCoolDown();
    Tap("WatchVideo");
    EXPECT_TRUE(SkinProfile().IsSkinUnlocked(CharacterType::NeonWarrior));
    // The last video unlocks the skin but does not put it on; the tap on Claim does that.
    EXPECT_EQ(SkinProfile().skinEquip, CharacterType::Default);

    Tap("Claim");
    EXPECT_EQ(Store::GetInt("skin_equip"), 48);
    // Pairs of skin number and videos counted: NeonWarrior is 48 with three, RainbowHead 50 with
    // the single one from its first tap.
    EXPECT_EQ(Store::GetText("outfit_video_watched"), "48,3,50,1");
    EXPECT_EQ(Videos().placements.Take(),
              (std::deque<std::string>{"Common_buy_skin_with_AdRainbowHead", "Common_buy_skin_with_AdNeonWarrior",
                                       "shop_buy_Skin", "shop_buy_Skin"}));
    // After the two defaults and the two that are granted.
    EXPECT_EQ(HubUI().slectModePanel->commonSkinItems[4]->type, CharacterType::NeonWarrior);

    // Tapping the skin that is worn takes it off again.
    Tap("NeonWarrior");
    EXPECT_EQ(Store::GetInt("skin_equip"), 0);
}

TEST_F(Shop, EveryItemThatVideosUnlockCanBeHadByTapping) {
    LaunchToModeList();
    const auto obtain = [&](const SharedItem& item) {
        if (item.buyType() != BuyType::Video) return;
        WaitOutVideoCoolDown();
        Tap(item.name());
        // Starts at 1 because the tap on the item has already counted a video. An item of three
        // needs two more taps; an item of one goes straight to Claim.
        for (int video = 1; video < item.videosNeeded(); ++video) {
            WaitOutVideoCoolDown();
            Tap("WatchVideo");
        }
        Tap("Claim");
        EXPECT_TRUE(item.IsUnlocked() && item.IsEquipped()) << item.name();
    };
    Tap("Skins");
    for (const auto skin : EnumValues<CharacterType>()) obtain({skin});
    Tap("Items");
    for (const auto slap : EnumValues<SlapType>()) obtain({slap});
    for (const auto coil : EnumValues<CoilType>()) obtain({coil});
    EXPECT_EQ(Store::GetText("c_equip_LIST"), "1,2,3");
}

// The window that counts an item's videos stands low enough for a refusal to leave its gift and close button seen.
TEST_F(Shop, TheUnlockWindowKeepsItsTopClearOfARefusal) {
    LaunchToModeList();
    Tap("Skins");
    Tap("NeonWarrior");
    const Ref<Object> window = Scenes::Find<CommonUpgradeBasePanel>()->object().FindChild("Window");
    EXPECT_EQ(HiddenByARefusalOnEveryScreen(*window, [this] { RunFrames(2); }), std::vector<std::string>{});
}

TEST_F(Shop, ACashSkinOnlyShowsItsPrice) {
    LaunchToModeList();
    Tap("Skins");
    Tap("SirToast");
    EXPECT_TRUE(Shows("50000"));
    // No placement was recorded, so the tap asked for no video.
    EXPECT_TRUE(Videos().placements.Take().empty());
    EXPECT_FALSE(SkinProfile().IsSkinUnlocked(CharacterType::SirToast));
}

TEST_F(Shop, TheHubLeavesAloneWhatIsNotItsToCount) {
    LaunchToModeList();
    const SharedItem slap{SlapType::IceSlap};
    // Each event names the slap's row, yet none may count: the first has the Skin type, the second
    // its last field set, and the other two arrive while a gameplay handler is active.
    Raise(AdWatchedSuccessEvent{RewardType::Skin, slap.row()});
    Raise(AdWatchedSuccessEvent{RewardType::Slap, slap.row(), true});
    RewardSystemStatus::Current().IsGameplayHandlerActive = true;
    Raise(AdWatchedSuccessEvent{RewardType::Slap, slap.row()});
    Raise(RequestClaimRewardEvent{RewardType::Slap, slap.row()});
    EXPECT_EQ(slap.videosWatched(), 0);
    EXPECT_FALSE(slap.IsEquipped());
}

}  // namespace
}  // namespace Common
