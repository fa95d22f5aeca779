/*
 * Checks how watched videos turn into rewards, both for a booster counted in the profile and for
 * an offer lying on the map. The booster case raises events with a shop row as payload and reads
 * the profile after each one. The map case plugs a subclass into the shared offer, puts the player
 * on its ring and steps time to either side of the fill time. The outfit case needs no running
 * level, as it is a plain lookup from text.
 */
#include "engine/ui/text.h"
#include "hub/events.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/mode.h"
#include "modes/vannoch/offers/map_offers.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_mediation.h"
#include "tests/modes/vannoch/vannoch_test.h"

namespace Vannoch {
namespace {

using VannochOffersTest = ModeTest;

TEST_F(VannochOffersTest, ABoosterIsUnlockedByItsLastVideoAndHeldFromItsClaim) {
    Open(Mode());
    const VhRawIAPShop booster = *Game().rawIAPShopData.Find(IapType::DoubleCash);
    Raise(AdWatchedSuccessEvent{RewardType::DoubleCash, RawCoilData{}});
    EXPECT_EQ(Profile().GetBoosterVideoWatchedCount(IapType::DoubleCash), 0) << "a row of another kind counts nothing";

    // The unlock is looked at before each event, so it has to come with the last of the VidCount
    // videos and no sooner.
    for (int video = 0; video < booster.VidCount; ++video) {
        EXPECT_FALSE(Profile().GetBoosterUnlock(IapType::DoubleCash));
        Raise(AdWatchedSuccessEvent{RewardType::DoubleCash, booster});
    }
    EXPECT_TRUE(Profile().GetBoosterUnlock(IapType::DoubleCash));
    // Unlocking and owning are separate steps: DoubleCash stays false until the claim event below.
    EXPECT_FALSE(Profile().DoubleCash);

    Raise(RequestClaimRewardEvent{RewardType::DoubleCash, booster});
    EXPECT_TRUE(Profile().DoubleCash);
    EXPECT_FALSE(Profile().DoubleSpeed);
}

TEST_F(VannochOffersTest, AnOutfitIsToldFromAnObjectsName) {
    using enum CharacterType;
    // Names need not match an enumerator letter for letter: "FlashEvil" has no underscore and
    // "Wicked" is only a part, while an empty or unknown name gives Default.
    const std::pair<const char*, CharacterType> cases[] = {{"", Default},
                                                           {"kittySkinOnMap_2", Kitty},
                                                           {"Reward_FlashEvil_1", Flash_Evil},
                                                           {"Wicked", WickedPrincess},
                                                           {"Lamp", Default}};
    for (const auto& [name, skin] : cases) EXPECT_EQ(SkinRewardOnMap::ParseCharacterTypeFromName(name), skin) << name;
}

/// A kind of item that the shared offers know nothing of, as a mode would add it.
class PuppyOffer : public Shared::MapOffer {
public:
    int watched = 0;

    std::string Title() const override { return "Puppy"; }
    void AddPrize(Object& prize) const override { prize.AddChild("Puppy"); }

private:
    bool IsTaken() const override { return watched >= 2; }
    std::optional<Videos> VideosToGo() const override { return Videos{watched, 2}; }
    std::string Placement() const override { return "watch_ads_pet_Puppy"; }
    void OnWatchVideoSuccess() override {
        // The count goes up before SetInfo, so whatever that reads through VideosToGo is already
        // new: 1 of 2 after the first video.
        ++watched;
        SetInfo();
    }
};

using VannochOfferPadTest = VannochTest;

TEST_F(VannochOfferPadTest, AnOfferOfAModesOwnItemOnAFasterRing) {
    Enter();
    auto& videos = PerRun<Orl::Ads::LocalMediation>();
    videos.reelSeconds = 0;
    Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
    const Vec3 spot = Layout::PlayerStart.position + Vec3{0, 0, 8};
    Ref<PuppyOffer> offer;
    AnyTemplate("Pets", [&](Object& root) {
        offer = Shared::AddOffer<PuppyOffer>(root, "PuppyOffer", {});
        offer->fillTime = 0.8f;
    }).Instantiate({.position = spot});
    RunFrames();
    EXPECT_EQ(offer->videoCount->text(), "0/2");
    // Empties the record, so that the checks below see only placements requested from here on.
    videos.placements.Take();

    PutPlayerAt(spot);
    RunSeconds(0.7f);
    EXPECT_TRUE(videos.placements.Take().empty()) << "the ring is not full yet";
    // 0.7 and 0.15 seconds make 0.85, just past the fill time of 0.8.
    RunSeconds(0.15f);
    EXPECT_EQ(videos.placements.Take(), std::deque<std::string>{"watch_ads_pet_Puppy"});
    RunFrames(3);
    EXPECT_EQ(offer->watched, 1);
    EXPECT_EQ(offer->videoCount->text(), "1/2");
}

}  // namespace
}  // namespace Vannoch
