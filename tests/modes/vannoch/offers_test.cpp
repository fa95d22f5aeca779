#include "hub/events.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/mode.h"
#include "modes/vannoch/offers/map_offers.h"
#include "tests/modes/mode_test.h"

namespace Vannoch {
namespace {

using VannochOffersTest = ModeTest;

TEST_F(VannochOffersTest, ABoosterIsUnlockedByItsLastVideoAndHeldFromItsClaim) {
    Open(Mode());
    const VhRawIAPShop booster = *Game().rawIAPShopData.Find(IapType::DoubleCash);
    Raise(AdWatchedSuccessEvent{RewardType::DoubleCash, RawCoilData{}});
    EXPECT_EQ(Profile().GetBoosterVideoWatchedCount(IapType::DoubleCash), 0) << "a row of another kind counts nothing";

    for (int video = 0; video < booster.VidCount; ++video) {
        EXPECT_FALSE(Profile().GetBoosterUnlock(IapType::DoubleCash));
        Raise(AdWatchedSuccessEvent{RewardType::DoubleCash, booster});
    }
    EXPECT_TRUE(Profile().GetBoosterUnlock(IapType::DoubleCash));
    EXPECT_FALSE(Profile().DoubleCash);

    Raise(RequestClaimRewardEvent{RewardType::DoubleCash, booster});
    EXPECT_TRUE(Profile().DoubleCash);
    EXPECT_FALSE(Profile().DoubleSpeed);
}

TEST_F(VannochOffersTest, AnOutfitIsToldFromAnObjectsName) {
    using enum CharacterType;
    const std::pair<const char*, CharacterType> cases[] = {{"", Default},
                                                           {"kittySkinOnMap_2", Kitty},
                                                           {"Reward_FlashEvil_1", Flash_Evil},
                                                           {"Wicked", WickedPrincess},
                                                           {"Lamp", Default}};
    for (const auto& [name, skin] : cases) EXPECT_EQ(SkinRewardOnMap::ParseCharacterTypeFromName(name), skin) << name;
}

}  // namespace
}  // namespace Vannoch
