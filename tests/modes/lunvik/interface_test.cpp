#include "engine/platform/application.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "hub/content/scenes.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/panels/setting_panel.h"
#include "hub/profile/shared_item.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ingame_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/interface/panels/small_panels.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/interface/startup/loading_scene.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/camera/cameras.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_analytics.h"
#include "services/local/local_mediation.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {
namespace {

class LunvikInterfaceTest : public Common::ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        Open(Mode());
        Build([] { HubScene().recipe(Scenes::Current()); });  // the analytics ask it for the mode
        HubUI().object().SetActive(false);
        PerRun<Orl::Ads::LocalMediation>().reelSeconds = 0;
        Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
        RunSeconds(0.5f);
    }

    GameControllerZibbit& controller() { return *GameControllerZibbit::Instance(); }
    PlayerProfiles& profile() { return GameManager02::Instance()->PlayerProfile(); }

    /// Fills the stand's ring as a player standing in it would, and lets its video end.
    void Watch(Ormund::RewardStand& stand) {
        stand.Grant();
        RunSeconds(0.1f);
    }
};

TEST_F(LunvikInterfaceTest, AnOutfitStandOwnsTheOutfitWithItsCupsAtItsLastVideo) {
    const auto stands = Scenes::FindAll<SkinOnMap>();
    ASSERT_EQ(stands.size(), 1u);
    auto& stand = *stands.front();
    const auto* row = GameManager02::Instance()->tables.rawOutfitData.Find(stand.characterType);
    ASSERT_TRUE(row);
    const int cups = profile().GetCup();
    for (int video = 0; video < row->Price; ++video) Watch(*stand.stand);
    const auto& owned = profile().outfitProfile.skinUnlocked;
    EXPECT_EQ(std::ranges::count(owned, stand.characterType), 1);
    EXPECT_EQ(profile().outfitProfile.skinEquip, stand.characterType);
    EXPECT_EQ(profile().GetCup(), cups + row->Cup);
    EXPECT_FALSE(stand.stand->object().activeSelf());
}

TEST_F(LunvikInterfaceTest, TheOutfitListPutsTheWornOneFirstAndTheLockedOnesLast) {
    auto& panel = *Ui().outfitPanel;
    panel.Open();
    RunSeconds(0.5f);
    const auto place = [&](CharacterType type) {
        const auto found = panel.slotOutfitPool.find(type);
        return found == panel.slotOutfitPool.end() ? -1 : found->second->object().siblingIndex();
    };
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
    ASSERT_FALSE(shop.skinItems.empty());
    for (const auto& card : shop.skinItems) {
        EXPECT_EQ(std::ranges::count(ShopOutfitPanel::Hidden, card->type), 0) << EnumName(card->type);
    }
    EXPECT_TRUE(Ui().IsAnyPopupActive());
    shop.Close();
    RunSeconds(0.5f);
    EXPECT_FALSE(Ui().IsAnyPopupActive());
}

// The last video of a hub skin owns and wears it, writes it at once and reports "show_reward"; the ad break waits on
// as it was.
TEST_F(LunvikInterfaceTest, AHubSkinWonInTheShopIsKeptAndLeavesTheBreakWaiting) {
    auto& rows = Hub().rawCharacterTypeData.rawCharacterTypes;
    const auto row = std::ranges::find(rows, CharacterType::Adventurer, &RawCharacterType::CharacterType);
    ASSERT_NE(row, rows.end());
    row->BuyType = BuyType::Video;
    row->CountVid = 1;
    ASSERT_FALSE(SkinProfile().GetSkinUnlock(CharacterType::Adventurer));

    auto& adBreak = *Ui().adsBonusRewardPanel;
    SharedProfile().IsRemoveAds = false;
    adBreak.SetInfo();
    RunSeconds(1);
    const TaskHandle wait = adBreak.showInterCoroutine;
    ASSERT_TRUE(wait.IsRunning());

    auto& shop = Ui().shopOutfitPanel.Get();
    shop.Open();
    RunSeconds(0.5f);
    const auto card =
        std::ranges::find(shop.skinItems, CharacterType::Adventurer, [](const auto& c) { return c->type; });
    ASSERT_NE(card, shop.skinItems.end());
    auto& analytics = PerRun<Core::LocalAnalytics>();
    analytics.events.Take();
    (*card)->OnBtnClick();
    RunSeconds(1);

    EXPECT_TRUE(SkinProfile().GetSkinUnlock(CharacterType::Adventurer));
    EXPECT_EQ(SkinProfile().GetChoosedSkin(), CharacterType::Adventurer);
    int reports = 0;
    for (const auto& event : analytics.events.Take()) reports += event.name == "show_reward";
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(wait.IsRunning()) << "the break's wait is not started over";
    EXPECT_EQ(Store::GetInt("skin_equip", -1), static_cast<int>(CharacterType::Adventurer));
}

TEST_F(LunvikInterfaceTest, ASlapBoughtWithSnowAsksForNoMoreVideos) {
    auto& shop = *Ui().snowShop;
    const SharedItem slap{SlapType::IceSlap};
    ASSERT_FALSE(slap.IsUnlocked());
    RawChristmasShop row{
        .ID = 1, .ShopChristmasType = ShopChristmasType::Weapon, .WeaponType = WeaponType::IceSlap, .Price = 5};
    auto& offer = *shop.slots.front();
    offer.SetInfo(row);
    profile().AddSnow(10);
    offer.ClickButtonBuy();
    EXPECT_TRUE(slap.IsUnlocked());
    EXPECT_EQ(profile().snow, 5);

    // Its slot in the inventory is open: a tap chooses it and plays no video.
    Shared::SlotWeapon& ice = *Ui().inventoryPanel->weaponSlots.at(WeaponType::IceSlap);
    EXPECT_FALSE(ice.videoRewardGo->activeSelf());
    const int videos = slap.videosWatched();
    Ui().inventoryPanel->Choose(WeaponType::Sword, {}, false);
    ice.ClickButtonSlot2();
    RunSeconds(0.5f);
    EXPECT_EQ(slap.videosWatched(), videos);
    EXPECT_EQ(Ui().inventoryPanel->weaponTypeChoose, WeaponType::IceSlap);
}

TEST_F(LunvikInterfaceTest, APetBoughtTwiceWithSnowIsHeldOnce) {
    auto& offer = *Ui().snowShop->slots.front();
    const auto& owned = profile().inventoryProfile.petUnlocked;
    ASSERT_EQ(std::ranges::count(owned, PetType::FlamingCorgy), 0);
    for (int buy = 0; buy < 2; ++buy) {
        offer.SetInfo(
            {.ID = 1, .ShopChristmasType = ShopChristmasType::Pet, .PetType = PetType::FlamingCorgy, .Price = 4});
        profile().AddSnow(4);
        offer.ClickButtonBuy();
        EXPECT_EQ(profile().snow, 0) << "each buy pays";
    }
    EXPECT_EQ(std::ranges::count(owned, PetType::FlamingCorgy), 1);
    EXPECT_EQ(std::ranges::count(profile().inventoryProfile.petEquip, PetType::FlamingCorgy), 1);
}

TEST_F(LunvikInterfaceTest, TheBoardShowsMedalsFlagsAndThePlayersRow) {
    auto& board = Ui().leaderBoardPanel.Get();
    profile().Cup = 2499;  // second: one rival above
    board.ShowLeaderBoard();
    RunSeconds(0.5f);
    const auto& rows = board.items;
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_TRUE(rows[0].Rank1Image->activeSelf());
    EXPECT_FALSE(rows[0].rankText->object().activeSelf());
    EXPECT_TRUE(rows[1].entry.isPlayer);
    EXPECT_TRUE(rows[1].Rank2Image->activeSelf());
    EXPECT_TRUE(rows[1].playerIndicator->activeSelf());
    EXPECT_FALSE(rows[1].nationImage->object().activeSelf());
    EXPECT_TRUE(rows[0].nationImage->object().activeSelf());
    EXPECT_TRUE(rows[5].rankText->object().activeSelf());
    EXPECT_FALSE(rows[5].Rank1Image->activeSelf() || rows[5].Rank2Image->activeSelf() ||
                 rows[5].Rank3Image->activeSelf());
}

TEST_F(LunvikInterfaceTest, ARiseWhileTheBoardIsOpenLiftsThePlayersRowOnce) {
    auto& board = Ui().leaderBoardPanel.Get();
    profile().Cup = 100;
    board.ShowLeaderBoard();
    RunSeconds(1);
    profile().SetCup(900);
    EXPECT_TRUE(board.isAnimatingRankChange || board.externalPlayerItem.root->activeSelf());
    board.AnimatePlayerRankChange(398, 20);  // a second rise while one runs is not started
    EXPECT_FALSE(board.scrollRect->enabled()) << "the list holds still under the finger";
    RunSeconds(0.4f);
    EXPECT_NEAR(board.externalPlayerItem.root->localScale().x, LeaderBoardPanel::RiseScale, 0.05f);
    EXPECT_EQ(board.externalPlayerItem.cupPointText->text(), fmt::format("{}", profile().GetCup()))
        << "with the cups that made the rise";
    EXPECT_TRUE(board.scrollRect->enabled());
    // The player's row is out of sight at its new place, but holds it: the rows below stay where they were.
    const auto mine = std::ranges::find_if(board.items, [](const auto& row) { return row.entry.isPlayer; });
    ASSERT_NE(mine, board.items.end());
    EXPECT_TRUE(mine->root->activeSelf());
    EXPECT_EQ(mine->root->Find<Group>()->alpha(), 0);
    const auto below = mine + 1;
    ASSERT_NE(below, board.items.end());
    EXPECT_NEAR(std::abs(Rect::Of(*below->root).frame().min.y - Rect::Of(*mine->root).frame().min.y),
                board.rowHeight + board.spacing, 0.5f);
    RunSeconds(3);
    for (const auto& row : board.items) {
        if (const auto group = row.root->Find<Group>()) EXPECT_EQ(group->alpha(), 1);
    }
    EXPECT_FALSE(board.isAnimatingRankChange);
    EXPECT_FALSE(board.externalPlayerItem.root->activeSelf());
    int shownPlayers = 0;
    for (const auto& row : board.items) shownPlayers += row.root->activeSelf() && row.entry.isPlayer;
    EXPECT_EQ(shownPlayers, 1);
    EXPECT_EQ(profile().GetRank(), 20);
}

// Rivals below a player with one cup have one cup too, and stay below.
TEST_F(LunvikInterfaceTest, ThePlayerStandsAboveRivalsWithAsManyCups) {
    auto& board = Ui().leaderBoardPanel.Get();
    profile().Cup = 1;
    board.ShowLeaderBoard();
    RunSeconds(0.5f);
    const auto& rows = board.leaderboardManager->Rows();
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_TRUE(rows[20].isPlayer);
    EXPECT_EQ(rows[20].rank, 1000);
    EXPECT_EQ(rows[21].rank, 1001);
    EXPECT_EQ(rows[30].score, 1);
}

// The list stays open once shown: cups counted at the next showing, and a rise while the window is shut, show.
TEST_F(LunvikInterfaceTest, AnOpenedListFollowsTheCupsAlsoWhileTheWindowIsShut) {
    auto& board = Ui().leaderBoardPanel.Get();
    EXPECT_FALSE(board.IsListOpen());
    board.ShowLeaderBoard();
    RunSeconds(0.5f);
    board.Close();
    RunSeconds(1);
    ASSERT_TRUE(board.IsListOpen());

    profile().Cup = 1000;  // without the event that counts them
    board.Show();
    RunSeconds(0.5f);
    EXPECT_EQ(profile().GetRank(), 20) << "counted as the window comes in";
    board.Close();
    RunSeconds(1);

    profile().SetCup(1200);
    EXPECT_TRUE(board.isAnimatingRankChange || board.externalPlayerItem.root->activeSelf());
    RunSeconds(3);
    EXPECT_FALSE(board.externalPlayerItem.root->activeSelf());
    EXPECT_EQ(profile().GetRank(), 3);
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
    const auto slap =
        std::ranges::find_if(slaps, [](const RawSlapData& row) { return !EquipProfile().GetSlapUnlock(row.SlapType); });
    ASSERT_NE(slap, slaps.end());
    slap->BuyType = BuyType::Video;
    slap->VidCount = 1;
    ASSERT_FALSE(SkinProfile().GetSkinUnlock(CharacterType::Kitty));
    const Ref<pThirdPersonController> body = controller()._pThirdPersonController;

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
    const std::string savedSlaps = Store::GetText("slap_s");
    win(*slapStand);
    EXPECT_TRUE(EquipProfile().GetSlapUnlock(slap->SlapType));
    EXPECT_EQ(EquipProfile().slapEquip, slap->SlapType);
    EXPECT_EQ(Store::GetText("slap_s"), savedSlaps) << "the shared profile writes it at its next save";
    SharedProfile().Save();
    EXPECT_NE(Store::GetText("slap_s"), savedSlaps);

    Build([&] {
        laterStand =
            Shared::AddOffer<OutfitOnMap>(Scenes::Current().Add("Later"), SharedItem{CharacterType::Kitty}, {});
    });
    RunFrames();
    EXPECT_TRUE(laterStand->object().IsActive()) << "not yet claimed";

    Raise(RequestClaimRewardEvent{Common::RewardType::Skin, SharedItem{CharacterType::Kitty}.row()});
    RunFrames();
    EXPECT_TRUE(SkinProfile().GetSkinUnlock(CharacterType::Kitty));
    EXPECT_EQ(SkinProfile().GetChoosedSkin(), CharacterType::Kitty);
    laterStand->SetInfo();
    EXPECT_FALSE(laterStand->object().IsActive());
}

// A new skin dresses the same body: the load stays in its hands, and the stay's set-up is not run again.
TEST_F(LunvikInterfaceTest, ASkinChangedWhileCarryingKeepsTheBodyTheLoadAndTheCountdowns) {
    auto& action = controller().PlayerAction();
    const Ref<pThirdPersonController> body = controller()._pThirdPersonController;
    const auto shop = Ui().snowShop;
    RawChristmasShop row{.ID = 1, .ShopChristmasType = ShopChristmasType::Zibbit, .Price = 0};
    shop->slots.front()->SetInfo(row);
    shop->slots.front()->ClickButtonBuy();
    ASSERT_TRUE(action.stealing);
    const Ref<ZibbitChar> load = action.zibbitChar;

    profile().boosterProfile.timeFreezeAI = 0;
    Hud().ClickFreezeTime();
    ASSERT_TRUE(RunUntil([&] { return profile().boosterProfile.timeFreezeAI > 0; }, 10));
    const float freeze = profile().boosterProfile.timeFreezeAI;
    ASSERT_GT(freeze, 0);

    for (const CharacterType skin : {CharacterType::Kitty, CharacterType::GirlDefault}) {
        ApplyEquipped(SharedItem{skin});
        controller().EquipSkin(skin);
        RunSeconds(0.1f);
    }
    EXPECT_EQ(controller()._pThirdPersonController, body);
    EXPECT_TRUE(action.stealing);
    EXPECT_EQ(action.zibbitChar, load);
    EXPECT_EQ(load->object().parent().Get(), action._zibbitPoint.Get());
    RunSeconds(3);
    EXPECT_NEAR(profile().boosterProfile.timeFreezeAI, freeze - 3, 1.01f);  // one countdown, not two
}

// Each kind tapped in the index takes the turntable from the last: one model stands there at a time.
TEST_F(LunvikInterfaceTest, TheTurntableHoldsOneModelHoweverOftenKindsAreTapped) {
    for (const LVZibbitType type : {LVZibbitType{}, static_cast<LVZibbitType>(5), LVZibbitType{}})
        controller().ShowOnTurntable(type);
    RunSeconds(0.1f);
    EXPECT_EQ(controller().pointModel->object().FindAllInChildren<LvModelZibbit>().size(), 1u);

    // A model put back twice is still handed out once.
    const Ref<LvModelZibbit> shown = controller().currentLvModelZibbit;
    ASSERT_TRUE(shown);
    Pool().DestroyLvModelZibbit(shown);
    Pool().DestroyLvModelZibbit(shown);
    controller().currentLvModelZibbit = {};
    const auto first = Pool().InstantiateLvModelZibbit(LVZibbitType{}, controller().pointModel);
    const auto second = Pool().InstantiateLvModelZibbit(LVZibbitType{}, controller().pointModel);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
}

// Until it opens the hub: the remote settings wake after a second, and the texts take turns, the first one twice.
TEST_F(LunvikInterfaceTest, TheLoadingScreenWakesTheRemoteSettingsAfterASecond) {
    Ref<LoadingScene> loading;
    Ref<Object> remote;
    Build([&] {
        Object& root = Scenes::Current().Add("Loading");
        root.Add<Canvas>();
        remote = root.AddChild("Remote").SetActive(false);
        auto& screen = root.Add<LoadingScene>();
        screen.imgFill = AddWidget<Image>(root, "Fill", Place::Fill());
        screen.loadingTxt = AddWidget<Text>(root, "Text", Place::Fill());
        screen.loadings = {"A", "B"};
        screen.remoteConfigManager = remote;
        loading = screen;
    });
    std::vector<std::string> shown;
    for (int step = 0; step < 8; ++step) {
        RunSeconds(0.26f);
        if (shown.empty() || shown.back() != loading->loadingTxt->text()) shown.push_back(loading->loadingTxt->text());
        if (step == 2) EXPECT_FALSE(remote->activeSelf());
    }
    EXPECT_TRUE(remote->activeSelf());
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "A", "B"}));
    loading->object().Destroy();
}

// Both changes of server cover the screen for three and a half seconds; then the second cover takes the first away
// and clears the screen. Only the private one takes the road's zibbits away, as the screen clears.
TEST_F(LunvikInterfaceTest, AChangeOfServerFadesAndThePrivateOneClearsTheRoad) {
    for (const bool isPrivate : {false, true}) {
        Ref<ZibbitMonster> road;
        Build([&] { road = Scenes::Current().Add("RoadZibbit").Add<ZibbitMonster>(); });
        isPrivate ? Ui().LoadPrivateServer() : Ui().LoadAIServer();
        RunSeconds(3.4f);
        EXPECT_TRUE(Ui().animatorIn->activeSelf());
        EXPECT_FALSE(Ui().animatorOut->activeSelf());
        EXPECT_TRUE(road);
        RunSeconds(0.2f);
        EXPECT_FALSE(Ui().animatorIn->activeSelf()) << "the clearing cover takes the dark one away as it starts";
        EXPECT_TRUE(Ui().animatorOut->activeSelf());
        EXPECT_EQ(static_cast<bool>(road), !isPrivate) << isPrivate;
        RunSeconds(1);
        EXPECT_FALSE(Ui().animatorOut->activeSelf()) << "and itself once the screen is clear";
        if (road) road->object().Destroy();
    }
}

TEST_F(LunvikInterfaceTest, TheBaseUpgradeAsksAgainAtTheTapAndStopsAfterTheLastLevel) {
    auto& panel = *Ui().upgradeBasePanel;
    auto& upgrades = profile().upgradeBaseLevelProfiles;
    const auto& rows = GameManager02::Instance()->tables.rawUpgradeData.rawUpgrades;
    int cost = 0, last = 0;
    for (const auto& row : rows) {
        last = std::max(last, row.BaseLevel);
        if (row.BaseLevel != 1) continue;
        for (int copy = 0; copy < row.RequireZibbitQty; ++copy) profile().AddZibbitInventory(row.ZibbitType);
        cost = row.RequireCash;
    }
    upgrades.houseLevel = 1;
    profile().Gold = static_cast<float>(cost);
    panel.SetInfo();
    ASSERT_TRUE(panel.btnUpgrade->interactable());
    profile().Gold = static_cast<float>(cost - 1);  // spent while the window stood open
    panel.ClickUpgrade();
    EXPECT_EQ(upgrades.houseLevel, 1);
    EXPECT_FLOAT_EQ(profile().Gold, static_cast<float>(cost - 1));
    EXPECT_TRUE(Ui().notEnoughMoneyPanel->IsVisible()) << "the refusal says why";

    upgrades.houseLevel = last + 1;
    profile().Gold = 1e9f;
    panel.SetInfo();
    EXPECT_FALSE(panel.board->activeSelf());
    panel.ClickUpgrade();
    EXPECT_EQ(upgrades.houseLevel, last + 1);
}

// Level 2 asks for two kinds, level 3 for one: what level 2 asked no longer counts once it is bought.
TEST_F(LunvikInterfaceTest, TheBaseUpgradeCountsOnlyTheLevelsOwnNeedsAndKeepsTheZibbits) {
    auto& panel = *Ui().upgradeBasePanel;
    auto& upgrades = profile().upgradeBaseLevelProfiles;
    std::map<int, std::vector<::RawUpgrade>> levels;
    for (const auto& row : GameManager02::Instance()->tables.rawUpgradeData.rawUpgrades)
        levels[row.BaseLevel].push_back(row);
    ASSERT_EQ(levels[2].size(), 2u);
    ASSERT_EQ(levels[3].size(), 1u);
    const auto give = [&](const ::RawUpgrade& row) {
        for (int copy = 0; copy < row.RequireZibbitQty; ++copy) profile().AddZibbitInventory(row.ZibbitType);
    };
    upgrades.houseLevel = 2;
    profile().Gold = static_cast<float>(levels[2][0].RequireCash);
    give(levels[2][0]);
    panel.SetInfo();
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 66) << "gold and one kind of two";
    EXPECT_FALSE(panel.btnUpgrade->interactable());
    give(levels[2][1]);
    panel.SetInfo();
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 100);
    ASSERT_TRUE(panel.btnUpgrade->interactable());
    const auto held = profile().zibbitInventory.ids();
    panel.ClickUpgrade();
    EXPECT_EQ(upgrades.houseLevel, 3);
    EXPECT_FLOAT_EQ(profile().Gold, 0);
    EXPECT_EQ(profile().zibbitInventory.ids(), held) << "the upgrade costs gold, not zibbits";

    // Level 2's second kind is sold; level 3 does not ask for it.
    for (int copy = 0; copy < levels[2][1].RequireZibbitQty; ++copy)
        profile().RemoveZibbitInventoryAtIndex(static_cast<int>(levels[2][1].ZibbitType));
    give(levels[3][0]);
    profile().Gold = static_cast<float>(levels[3][0].RequireCash);
    panel.SetInfo();
    EXPECT_EQ(panel.CaculatePercentUpgrade(), 100);
    EXPECT_TRUE(panel.btnUpgrade->interactable());
}

// ---- The small panels

TEST_F(LunvikInterfaceTest, TheHomeFullNoticeGoesTwoSecondsAfterTheFirstAskingHoweverOftenItIsAsked) {
    auto& notice = Ui().noEmptySlotPanel.Get();
    RunSeconds(2.5f);  // made on first use, and shown by that
    notice.SetInfo();
    RunSeconds(1);
    notice.SetInfo();
    EXPECT_TRUE(notice.IsVisible());
    RunSeconds(1.1f);
    EXPECT_FALSE(notice.IsVisible()) << "the second asking did not put the hide off";
}

TEST_F(LunvikInterfaceTest, TheRateUsPanelAsksAfterTheThirdZibbitOutAndFiveStarsAreForGood) {
    auto& rating = *Ui().rating;
    const auto lit = [&] { return std::ranges::count_if(rating.star, [](const auto& s) { return s->activeSelf(); }); };
    for (int steal = 0; steal < Rating::StealsBeforeAsking - 1; ++steal) Raise(OnStealZibbit{});
    RunSeconds(0.1f);
    EXPECT_FALSE(rating.IsVisible());
    Raise(OnStealZibbit{});
    RunSeconds(0.5f);
    ASSERT_TRUE(rating.IsVisible());
    EXPECT_TRUE(Ui().IsAnyPopupActive());

    Time::SetScale(0);  // closing does not wait for play
    rating.Close();
    EXPECT_EQ(lit(), 4);
    RunSeconds(1);
    EXPECT_FALSE(rating.IsVisible());
    Time::SetScale(1);

    rating.SetInfo();
    RunSeconds(0.5f);
    rating.FiveStar();
    EXPECT_EQ(lit(), 5);
    RunSeconds(1);
    EXPECT_EQ(Store::GetInt("IsRate5Star", 0), 1);
    EXPECT_FALSE(rating.IsVisible());
    rating.SetInfo();
    RunSeconds(0.5f);
    EXPECT_FALSE(rating.IsVisible());
}

TEST_F(LunvikInterfaceTest, TheModesSwitchesFlipTheSharedFlagsAndSlideTheirKnob) {
    auto& settings = *Ui().settingPanel;
    auto& flags = GameManager02::Instance()->settingData;
    const bool music = flags.IsMusicOn;
    settings.Open();
    RunSeconds(0.5f);
    settings.ChangeMusic();
    EXPECT_EQ(flags.IsMusicOn, !music);
    RunSeconds(0.3f);
    const ButtonSetting& look = *settings.btnSettingMusic;
    const float travel = (look.rectButton->size().x - look.rectHandle->size().x) / 2;
    EXPECT_NEAR(look.rectHandle->position().x, flags.IsMusicOn ? travel : -travel, 0.01f);
    EXPECT_EQ(look.textOn->activeSelf(), flags.IsMusicOn);
    settings.ChangeMusic();
    EXPECT_EQ(flags.IsMusicOn, music);

    // Set up again, a switch still flips once a tap.
    settings.SetInfo();
    settings.btnMusic->Press();
    EXPECT_EQ(flags.IsMusicOn, !music);
    settings.btnMusic->Press();
    EXPECT_EQ(flags.IsMusicOn, music);
}

// While the mode runs, a lost connection is told by its own notice, once each time it goes.
TEST_F(LunvikInterfaceTest, ALostConnectionShowsTheModesNoticeInPlaceOfTheHubs) {
    auto& notice = *Ui().networkErrorPanel;
    Application::SetNetworkReachable(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(notice.IsVisible());
    EXPECT_FALSE(HubUI().networkErrorPanel->IsVisible());
    notice.OnTap();
    RunSeconds(0.5f);
    EXPECT_FALSE(notice.IsVisible()) << "put away, it stays away while the connection is still lost";
    Application::SetNetworkReachable(true);
    RunSeconds(0.2f);
    Application::SetNetworkReachable(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(notice.IsVisible());
    Application::SetNetworkReachable(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(notice.IsVisible());
}

TEST_F(LunvikInterfaceTest, TheSettingsGearOpensTheHubsSettingsATenthOfASecondLaterEvenWhilePaused) {
    HubUI().object().SetActive(true);
    auto& settings = *HubUI().settingPanel;
    Time::SetScale(0);
    Ui().infoPanel->btnSetting->Press();
    RunSeconds(0.05f);
    EXPECT_FALSE(settings.IsVisible());
    RunSeconds(0.1f);
    EXPECT_TRUE(settings.IsVisible());
    Time::SetScale(1);
}

TEST_F(LunvikInterfaceTest, TheSnowShopsButtonCountsDownToWinterAndToItsEnd) {
    RunSeconds(2);
    const std::string before = Hud().txtEventChristmas->text();
    EXPECT_TRUE(before.starts_with("Winter 04:5")) << before << ": the first wait is five minutes";
    Hud().ChangeTextEventChristmas(75, true);
    EXPECT_EQ(Hud().txtEventChristmas->text(), "Ends 01:15");
    Hud().ChangeTextEventChristmas(3600, false);
    EXPECT_EQ(Hud().txtEventChristmas->text(), "Winter 60:00");
}

// Each caption of the row of menu buttons at the top stands clear of its neighbours'.
TEST_F(LunvikInterfaceTest, TheTopRowsCaptionsDoNotRunIntoEachOther) {
    RunSeconds(0.5f);
    constexpr float Gap = 8;  // units
    float lastRight = -Infinity;
    std::string last;
    for (const char* name : {"Outfits", "Upgrade", "SnowShop", "Board", "Index"}) {
        const Ref<Object> entry = Hud().object().FindChild(name);
        ASSERT_TRUE(entry) << name;
        const Ref<Text> label = entry->FindChild("Label")->Find<Text>();
        ASSERT_TRUE(label) << name;
        const Area area = Rect::Of(label->object()).frame();
        const Vec2 centre = Rect::Of(*entry).frame().min + area.center();
        const float width = std::min(label->PreferredSize().x, area.size().x);
        EXPECT_GE(centre.x - width / 2, lastRight + Gap) << "\"" << label->text() << "\" runs into \"" << last << "\"";
        lastRight = centre.x + width / 2;
        last = label->text();
    }
}

// ---- The board's name, the ride's picture, the shop camera

TEST_F(LunvikInterfaceTest, ANewNameReachesThePlayersRowAndIsKept) {
    auto& board = Ui().leaderBoardPanel.Get();
    board.ShowLeaderBoard();
    RunSeconds(0.5f);
    board.Rename();
    const std::string name = Store::GetText("PlayerName", "");
    ASSERT_FALSE(name.empty());
    const auto player = std::ranges::find_if(board.items, [](const auto& row) { return row.entry.isPlayer; });
    ASSERT_NE(player, board.items.end());
    EXPECT_EQ(player->nameText->text(), name);
    const auto rows = board.leaderboardManager->GetLeaderboardEntriesToDisplay();
    EXPECT_EQ(std::ranges::count_if(rows, [&](const auto& row) { return row.isPlayer && row.playerName == name; }), 1);
}

TEST_F(LunvikInterfaceTest, TheGetOffButtonShowsTheRideAndGoesWithIt) {
    controller().EquipVehicle(VehicleType::CandyCar);
    RunSeconds(0.2f);
    ASSERT_TRUE(Hud().btnExitVehicle->activeSelf());
    EXPECT_TRUE(Hud().imgExitVehicle->sprite());
    Hud().ClickExitVehicle();
    RunSeconds(0.2f);
    EXPECT_FALSE(Hud().btnExitVehicle->activeSelf());
}

// The board and the shops leave the view where it is; closing one gives the stick back half a second later. Only the
// snow shop looks at its tree.
TEST_F(LunvikInterfaceTest, TheBoardAndTheShopsKeepTheViewAndTheSnowShopLooksAtTheTree) {
    for (const auto& camera : Scenes::FindAll<Camera>()) {
        if (camera->object().name() == "HubCamera") camera->SetEnabled(false);  // as the mode's arrival does
    }
    const Ref<Camera> rig = Camera::Main();
    const auto close = controller().Player()._cameraFocus;
    ASSERT_TRUE(close);
    const auto check = [&](const char* what, auto open, auto shut) {
        open();
        RunSeconds(1);
        EXPECT_EQ(Camera::Main(), rig) << what;
        EXPECT_FALSE(close->focusCamera->enabled()) << what;
        Ui().JoyStick(false);  // as a panel that puts the stick away
        shut();
        RunSeconds(0.7f);
        EXPECT_EQ(Camera::Main(), rig) << what;
        EXPECT_TRUE(Ui().joystick->object().activeSelf()) << what << ": back after half a second";
    };
    auto& board = Ui().leaderBoardPanel.Get();
    check("board", [&] { board.ShowLeaderBoard(); }, [&] { board.Close(); });
    controller().EquipVehicle(VehicleType::CandyCar);
    RunSeconds(1);
    check("board on a ride", [&] { board.ShowLeaderBoard(); }, [&] { board.Close(); });
    auto& skins = Ui().shopOutfitPanel.Get();
    check("skins", [&] { skins.Open(); }, [&] { skins.Close(); });
    check("outfits", [&] { Ui().outfitPanel->Open(); }, [&] { Ui().outfitPanel->Close(); });
    check("base", [&] { Ui().upgradeBasePanel->Open(); }, [&] { Ui().upgradeBasePanel->Close(); });

    Ui().snowShop->Open();
    RunSeconds(1);
    EXPECT_NE(Camera::Main(), rig) << "the tree's camera";
    ASSERT_TRUE(Ui().snowShop->TreeInView());
    EXPECT_EQ(Ui().snowShop->TreeInView()->name(), "SmallChristmasTree") << "before the winter";
    Ui().snowShop->Close();
    RunSeconds(1);
    EXPECT_EQ(Camera::Main(), rig);
}

// ---- The ad break

TEST_F(LunvikInterfaceTest, AnAdFreePlayerNeverMeetsTheBreakWhateverTheVideos) {
    auto& panel = *Ui().adsBonusRewardPanel;
    ASSERT_TRUE(SharedProfile().IsRemoveAds);
    EXPECT_TRUE(panel.isSkipInter);
    for (int video = 0; video < 3; ++video) {
        RewardGranted();
        RunSeconds(40);
        EXPECT_FALSE(panel.showInterCoroutine.IsRunning());
    }
    EXPECT_FALSE(panel.IsVisible());
}

// Without the ad-free state the break waits its time, and then for an interstitial: the mode keeps those back, so it
// waits on while play goes on. Opened, it pays the ladder's awards in turn and wraps.
TEST_F(LunvikInterfaceTest, TheBreakWaitsForAnInterstitialAndPaysTheLadderInTurn) {
    auto& panel = *Ui().adsBonusRewardPanel;
    SharedProfile().IsRemoveAds = false;
    panel.SetInfo();
    RunSeconds(GameManager02::Instance()->gameConfig.interStartTime + 5);
    EXPECT_TRUE(panel.showInterCoroutine.IsRunning());
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(Time::Scale(), 1);

    panel.Open();
    RunSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 0) << "play stands still during the break";
    const float gold = profile().Gold;
    const auto& ladder = GameManager02::Instance()->tables.rawRewardInterData.rawRewardInters;
    ASSERT_EQ(panel.listSlotBonus.size(), ladder.size());
    ASSERT_GE(ladder.size(), 2u);
    EXPECT_TRUE(panel.listSlotBonus[0]->arrow->activeSelf());
    panel.ClickGetAward();
    RunSeconds(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FLOAT_EQ(profile().Gold, gold + static_cast<float>(ladder[0].Award));
    EXPECT_TRUE(panel.listSlotBonus[0]->check->activeSelf());
    EXPECT_TRUE(panel.listSlotBonus[1]->arrow->activeSelf());
    for (std::size_t i = 1; i < ladder.size(); ++i) panel.ClickGetAward();
    EXPECT_EQ(panel.countInter, 0) << "after the last award the first one is next";
    EXPECT_TRUE(panel.listSlotBonus[0]->arrow->activeSelf());
    EXPECT_FALSE(panel.listSlotBonus[0]->check->activeSelf());
    panel.StopCrtShowInterPopup();
    RunSeconds(0.5f);
    SharedProfile().IsRemoveAds = true;
}

TEST_F(LunvikInterfaceTest, TheTenthRemoveAdsVideoEndsTheBreaksForGood) {
    auto& panel = *Ui().adsBonusRewardPanel;
    SharedProfile().IsRemoveAds = false;
    panel.SetInfo();
    panel.ClickRemoveAds();
    ASSERT_EQ(panel.listSlotRemoveAds.size(), 10u);
    const auto& rows = GameManager02::Instance()->tables.rawRewardRemoveData.rawRewardRemoves;
    const float gold = profile().Gold;
    float paid = 0;
    for (int video = 0; video < 10; ++video) {
        EXPECT_TRUE(panel.listSlotRemoveAds[static_cast<std::size_t>(video)]->arrow->activeSelf()) << video;
        paid += static_cast<float>(rows[static_cast<std::size_t>(video)].Award);
        panel.OnRemoveAdsVideo();
    }
    EXPECT_FLOAT_EQ(profile().Gold, gold + paid);
    EXPECT_EQ(panel.txtCountAds->text(), "0");
    EXPECT_TRUE(SharedProfile().IsRemoveAds);
    EXPECT_TRUE(panel.isSkipInter);
    EXPECT_FALSE(panel.boardRemoveAds->activeSelf());
    EXPECT_FALSE(panel.btnRemoveAds->interactable());
    panel.OnRemoveAdsVideo();  // one more pays nothing
    EXPECT_FLOAT_EQ(profile().Gold, gold + paid);
    panel.ResetShowInter();
    RunSeconds(GameManager02::Instance()->gameConfig.interStartTime + 5);
    EXPECT_FALSE(panel.IsVisible());
}

TEST(LunvikBoardTest, RivalsGainByRankWhileThePlayerIsAway) {
    struct Case {
        int rank;
        double hours;
        int cups;
    };
    for (const Case c : {Case{2, 4, 56}, Case{4, 4, 46}, Case{8, 4, 36}, Case{1, 20, 125}, Case{0, 8, 125},
                         Case{500, 8, 3}, Case{900, 8, 1}, Case{16, 8, 50}, Case{3, 0, 0}}) {
        EXPECT_EQ(LeaderBoardManager::CalculateBotCupIncrease(c.rank, c.hours), c.cups) << c.rank << " " << c.hours;
    }
}

TEST(LunvikFlagsTest, EveryCountryHasItsFlagAndAnUnknownOneTheWhiteFlag) {
    const auto flags = FlagDataCollection::Painted();
    ASSERT_GE(flags.FlagDictionary.size(), 10u);
    EXPECT_EQ(flags.GetCountryFlag("Unknown land"), flags.whiteFlag);
    EXPECT_NE(flags.GetCountryFlag("France"), flags.whiteFlag);
    EXPECT_NE(flags.GetCountryFlag("France"), flags.GetCountryFlag("Italy"));
}

}  // namespace
}  // namespace Lunvik
