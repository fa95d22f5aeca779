#include "hub/content/scenes.h"
#include "hub/events.h"
#include "hub/flow/loading_panel.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/item_bar.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/mode.h"
#include "modes/glastor/offers/rewards_on_map.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_analytics.h"
#include "services/local/local_mediation.h"
#include "tests/modes/mode_test.h"

namespace Glastor {
namespace {

std::vector<RawCoilData>& Coils() {
    return Hub().rawCoilData.rawCoilDatas;
}
std::vector<RawSlapData>& Slaps() {
    return Hub().rawSlapData.rawSlapDatas;
}
std::vector<RawCharacterType>& Skins() {
    return Hub().rawCharacterTypeData.rawCharacterTypes;
}

class OffersTest : public Common::ModeTest {
protected:
    /// What the pad tells the world when its ring fills for one video that is also the last.
    /// `rows` is the item's table of the hub, `key` its type and `videos` the videos that it takes.
    template <std::derived_from<RewardOnMap> Offer, class Row, class Type>
    std::vector<std::string> Win(Type type, std::vector<Row>& (*rows)(), Type Row::* key, int Row::* videos) {
        const SharedItem item{type};
        Open(RuskelMode());
        const auto row = std::ranges::find(rows(), type, key);
        EXPECT_NE(row, rows().end());
        row->BuyType = BuyType::Video;
        (*row).*videos = 1;
        Build([] { HubScene().recipe(Scenes::Current()); });  // the analytics ask it for the mode
        HubUI().object().SetActive(false);
        HubUI().commonLoadingPanel->miniGame = MiniGameID::Ruskel;
        PerRun<Orl::Ads::LocalMediation>().reelSeconds = 0;
        Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
        Ref<Offer> offer;
        Build([&] { offer = Shared::AddOffer<Offer>(Scenes::Current().Add("Pads"), item, {}); });
        RunFrames();
        offer->progressReward->isFill = true;  // as when the player steps on
        auto& analytics = PerRun<Core::LocalAnalytics>();
        EventManager::Instance().AddListener<FinishWatchingAd>(
            &owner, [&](const FinishWatchingAd&) { analytics.events.Add({"(told)", {}}); });
        analytics.events.Take();
        RunSeconds(1.5f);
        EXPECT_FALSE(offer->object().IsActive()) << "a won pad goes";
        std::vector<std::string> heard;
        for (const auto& event : analytics.events.Take()) {
            std::string line = event.name;
            if (event.name.starts_with("AdsReward") || event.name == "custom_ad_impression") continue;
            for (const auto& parameter : event.parameters) line += " " + parameter.name;
            heard.push_back(line);
        }
        return heard;
    }
};

// Reports downstream count on each kind telling of its video in its own order.
TEST_F(OffersTest, ACoilPadTellsOfTheVideoThenThePanelsThenTheUnlock) {
    EXPECT_EQ(Win<CoilRewardOnMap>(CoilType::SpeedCoil, Coils, &RawCoilData::CoilType, &RawCoilData::VidCount),
              (std::vector<std::string>{"watch_video mode type", "(told)", "item_unlocked_coil coil_id",
                                        "show_reward mode"}));
    EXPECT_TRUE(EquipProfile().GetCoilUnlock(CoilType::SpeedCoil));
}

TEST_F(OffersTest, ASlapPadTellsOfTheRewardBeforeThePanels) {
    EXPECT_EQ(Win<SlapRewardOnMap>(SlapType::VineSlap, Slaps, &RawSlapData::SlapType, &RawSlapData::VidCount),
              (std::vector<std::string>{"watch_video type mode", "show_reward mode", "(told)",
                                        "item_unlocked_slap slap_id"}));
}

TEST_F(OffersTest, ASkinPadSendsNoVideoEvent) {
    EXPECT_EQ(Win<SkinOnMapController>(CharacterType::Kitty, Skins, &RawCharacterType::CharacterType,
                                       &RawCharacterType::CountVid),
              (std::vector<std::string>{"(told)", "show_reward mode"}));
}

// A coil claimed on the hub's progress panel is worn at once, and its button on the item row says so.
TEST_F(OffersTest, AClaimedCoilShowsAsWornOnTheItemRow) {
    Open(RuskelMode());
    Ui().InGamePanel->Open();
    RunFrames();
    const auto row = std::ranges::find_if(
        Coils(), [](const RawCoilData& coil) { return !EquipProfile().IsCoilEquipped(coil.CoilType); });
    ASSERT_NE(row, Coils().end());
    Ref<Glas_ItemBar> button;
    for (const auto& bar : Scenes::FindAll<Glas_ItemBar>()) {
        if (bar->role == Glas_ItemBar::ItemRole::Coil && bar->coilType == row->CoilType) button = bar;
    }
    ASSERT_TRUE(button && button->slot && button->slot->activeMarker);
    EXPECT_FALSE(button->slot->activeMarker->activeSelf());
    Raise(RequestClaimRewardEvent{RewardType::Coil, *row});
    EXPECT_TRUE(EquipProfile().IsCoilEquipped(row->CoilType));
    EXPECT_TRUE(button->slot->activeMarker->activeSelf());
}

// The item row's last video makes the coil the player's before the progress panel is told of it, so that the panel
// already finds it owned.
TEST_F(OffersTest, TheItemRowsLastVideoOwnsTheCoilBeforeThePanelHearsOfIt) {
    Open(RuskelMode());
    Build([] { HubScene().recipe(Scenes::Current()); });  // the analytics ask it for the mode
    HubUI().object().SetActive(false);
    HubUI().commonLoadingPanel->miniGame = MiniGameID::Ruskel;
    Ui().InGamePanel->Open();
    PerRun<Orl::Ads::LocalMediation>().reelSeconds = 0;
    Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
    RunFrames();
    Ref<Glas_ItemBar> button;
    for (const auto& bar : Scenes::FindAll<Glas_ItemBar>()) {
        if (bar->role == Glas_ItemBar::ItemRole::Coil && !EquipProfile().GetCoilUnlock(bar->coilType)) button = bar;
    }
    ASSERT_TRUE(button);
    const auto row = std::ranges::find(Coils(), button->coilType, &RawCoilData::CoilType);
    ASSERT_NE(row, Coils().end());
    row->BuyType = BuyType::Video;
    row->VidCount = 1;
    std::vector<bool> ownedWhenTold;
    EventManager::Instance().AddListener<FinishWatchingAd>(
        &owner, [&](const FinishWatchingAd&) { ownedWhenTold.push_back(EquipProfile().GetCoilUnlock(row->CoilType)); });
    button->OnClick();
    RunSeconds(1.5f);
    EXPECT_EQ(ownedWhenTold, std::vector<bool>{true});
}

}  // namespace
}  // namespace Glastor
