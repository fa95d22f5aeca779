#include "modes/lunvik/world/display_models.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "hub/content/scenes.h"
#include "hub/flow/ui_manager.h"
#include "hub/kit/progress_reward.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/zibbit_model.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/pool.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_mediation.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {
namespace {

class LunvikDisplayModelsTest : public Common::ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        Open(Mode());
        Build([] { HubScene().recipe(Scenes::Current()); });
        HubUI().object().SetActive(false);
        PerRun<Orl::Ads::LocalMediation>().reelSeconds = 0;
        Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
        RunSeconds(0.5f);
    }

    SpawnZibbitForUpgrade& showcase() { return *GameControllerZibbit::Instance()->_spawnZibbitForUpgrade; }

    static float YawOfTransform(const Transform& transform) { return EulerAngles(transform.rotation()).y; }
};

TEST_F(LunvikDisplayModelsTest, APedestalModelCountsItsVideosAndLeavesAtTheRowsReward) {
    auto& spawner = showcase();
    const ZibbitType type = ZibbitType::JackoJackJack;
    spawner.InitModel(type);
    const Ref<ZibbitModel> model = spawner._currentModel;
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->object().IsActive());
    EXPECT_FLOAT_EQ(model->transform().localScale().x, 2);
    EXPECT_EQ(model->object().parent(), Ref(spawner.posSpawn->object()));
    model->rawZibbit.Reward = 3;

    std::vector<std::string> texts;
    for (int video = 0; video < 3; ++video) {
        model->OnRewardComplete();
        texts.emplace_back(model->progressReward->txtInfoReward->text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1/3", "2/3", "0/3"}));
    EXPECT_FALSE(spawner._currentModel);
    EXPECT_FALSE(model->object().activeSelf());             // back in its pool
    EXPECT_FLOAT_EQ(model->transform().localScale().x, 1);  // at its own size

    // The timer starts again a frame later; a second take is a fresh count.
    RunFrames(2);
    EXPECT_TRUE(spawner.IsTimerRunning());
    spawner.InitModel(type);
    ASSERT_TRUE(spawner._currentModel);
    EXPECT_EQ(spawner._currentModel->currentReward, 0);
}

TEST_F(LunvikDisplayModelsTest, ANewBaseLevelRestartsTheTimerOnlyWithAModelOnThePedestal) {
    auto& spawner = showcase();
    spawner.SpawnNewZibbitForLevelUpgrade();
    RunFrames(2);
    EXPECT_FALSE(spawner.IsTimerRunning());

    spawner.InitModel(ZibbitType::JackoJackJack);
    spawner.listZibbitType = {ZibbitType::JackoJackJack};
    spawner.SpawnNewZibbitForLevelUpgrade();
    RunFrames(2);
    EXPECT_TRUE(spawner.IsTimerRunning());
    EXPECT_TRUE(spawner.listZibbitType.empty());
    spawner.RemoveModel(ZibbitType::JackoJackJack);
    spawner.RemoveModel(ZibbitType::JackoJackJack);  // nothing there the second time
    EXPECT_FALSE(spawner._currentModel);
}

TEST_F(LunvikDisplayModelsTest, TheTurntableTurnsOnlyForASwipeBegunOnTheLeftHalf) {
    Object& root = Scenes::Current().Add("Turntable");
    auto& turntable = root.Add<RenderModelManager>();
    turntable.modelParent = root.AddChild("Parent");
    turntable.InitModel(ZibbitType::JackoJackJack);
    ASSERT_TRUE(turntable._currentModel);
    EXPECT_FALSE(turntable._currentModel->progressReward->object().activeSelf());
    EXPECT_NEAR(std::abs(YawOfTransform(*turntable.modelParent)), 180, 0.01f);

    const float height = static_cast<float>(Screen::Height()) / 2;
    const auto swipe = [&](float fromX) {
        const float before = YawOfTransform(*turntable.modelParent);
        Input::Device::FingerDown(1, {fromX, height});
        RunFrames(1);
        Input::Device::FingerMove(1, {fromX + 100, height});
        RunFrames(1);
        Input::Device::FingerUp(1, {fromX + 100, height});
        RunFrames(2);
        float turned = YawOfTransform(*turntable.modelParent) - before;
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        return turned;
    };
    const float width = static_cast<float>(Screen::Width());
    EXPECT_NEAR(swipe(width * 0.1f), -30, 0.05f);
    EXPECT_NEAR(swipe(width * 0.6f), 0, 0.001f);
    EXPECT_FALSE(turntable.isSwiping);

    turntable.RemoveModel(ZibbitType::JackoJackJack);
    EXPECT_FALSE(turntable._currentModel);
}

}  // namespace
}  // namespace Lunvik
