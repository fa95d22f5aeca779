/*
 * Runs the mode's model displays in a live scene: the pedestal showcase and its turntable
 * close-up, the outfit pads and the two index screens. The fixture opens the mode and the hub
 * scene, then each test drives the real managers and steps frames or seconds before it looks at
 * the outcome. Two holders carry most of the state: the pedestal spawner's current model and the
 * game controller's current index model. Models go back to a pool when their holder lets go, so
 * several tests keep their own reference to check the model after that.
 */
#include "modes/lunvik/world/display_models.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "hub/content/scenes.h"
#include "hub/flow/ui_manager.h"
#include "hub/kit/progress_reward.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/panels/collection_panel.h"
#include "modes/lunvik/interface/panels/index_window.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/interface/zibbit_model.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/pickup/reward_stand.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_mediation.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {
namespace {

class LunvikDisplayModelsTest : public Common::ModeTest {
protected:
    // The base set-up comes first and the wait last. By the end of that half second the pedestal
    // already holds a model, which the tests rely on: the first one reads the current model's type
    // without checking that there is one.
    void SetUp() override {
        ModeTest::SetUp();
        Open(Mode());
        Build([] { HubScene().recipe(Scenes::Current()); });
        HubUI().object().SetActive(false);
        PerRun<Orl::Ads::LocalMediation>().reelSeconds = 0;
        Orl::Ads::AdManager::Instance()->InitAdsInGame(false);
        RunSeconds(0.5f);
    }

    // Goes through the controller singleton on each call and dereferences what it finds, so it can
    // be used only once SetUp has built the scene.
    SpawnZibbitForUpgrade& showcase() { return *GameControllerZibbit::Instance()->_spawnZibbitForUpgrade; }

    // A fixture member and not a local of the test, because the event listener that appends to it
    // captures by reference and must not be left with a vector that ended with the test body.
    std::vector<LVZibbitType> heard;

    // World yaw in degrees. The same heading may read as 180 or -180, so callers compare absolute
    // values or wrap the difference of two readings.
    static float YawOfTransform(const Transform& transform) { return EulerAngles(transform.rotation()).y; }
};

// Takes down the model that set-up left on the pedestal, puts up a known kind, and follows it
// through its videos to its return to the pool and a second take.
TEST_F(LunvikDisplayModelsTest, APedestalModelCountsItsVideosAndLeavesAtTheRowsReward) {
    auto& spawner = showcase();
    const ZibbitType type = ZibbitType::JackoJackJack;
    spawner.RemoveModel(spawner._currentModel->type);
    spawner.InitModel(type);
    // This reference outlasts the spawner's own, which is empty after the last video; the checks
    // on the pooled object below need it.
    const Ref<ZibbitModel> model = spawner._currentModel;
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->object().IsActive());
    EXPECT_FLOAT_EQ(model->transform().localScale().x, 2);
    EXPECT_EQ(model->object().parent(), Ref(spawner.posSpawn->object()));
    // Fixes the target on this model alone, so the expected texts do not depend on the table's
    // reward for the kind.
    model->rawZibbit.Reward = 3;

    std::vector<std::string> texts;
    for (int video = 0; video < 3; ++video) {
        model->OnRewardComplete();
        texts.emplace_back(model->progressReward->txtInfoReward->text());
    }
    // The third video reaches the target of 3 and sets the count back to 0 before the text is
    // written, so the last label reads 0/3 and not 3/3.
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

// From the start the pedestal holds a model of the zibbit that the base level asks for. Its last video takes it
// away, and the pedestal's next round puts up the kind asked for by then; a new level starts the round again.
TEST_F(LunvikDisplayModelsTest, ThePedestalShowsWhatTheBaseLevelAsksForAndPutsItUpAgainEachRound) {
    auto& spawner = showcase();
    auto& levels = GameManager02::Instance()->PlayerProfile().upgradeBaseLevelProfiles;
    // Reads the level through a reference on each call, so the same lambda gives the new answer
    // after the level is raised. With no row for the level it returns a default kind.
    const auto askedFor = [&] {
        for (const auto& row : GameManager02::Instance()->tables.rawUpgradeData.rawUpgrades) {
            if (row.BaseLevel == levels.houseLevel) return row.ZibbitType;
        }
        return ZibbitType{};
    };
    ASSERT_TRUE(spawner._currentModel);
    EXPECT_EQ(spawner._currentModel->type, askedFor());
    EXPECT_TRUE(spawner._currentModel->object().IsActive());
    EXPECT_TRUE(spawner.IsTimerRunning());
    EXPECT_FLOAT_EQ(spawner._wait, GameManager02::Instance()->gameConfig.timeSpawnZibbitUpgrade);

    // Shortened before the videos, so that the round they start lasts two seconds: the pedestal is
    // still empty after 1 second and filled again by 2.5.
    spawner._wait = 2;
    // Raising the level directly, without the upgrade panel, leaves the old model standing; the
    // change shows when the next round picks its kind.
    ++levels.houseLevel;
    const Ref<ZibbitModel> first = spawner._currentModel;
    for (int video = 0; video < first->rawZibbit.Reward; ++video) first->OnRewardComplete();
    EXPECT_FALSE(spawner._currentModel);
    RunSeconds(1);
    EXPECT_FALSE(spawner._currentModel);
    RunSeconds(1.5f);
    ASSERT_TRUE(spawner._currentModel);
    EXPECT_EQ(spawner._currentModel->type, askedFor());
    // Makes the check above mean something: if both levels asked for the same kind, putting the
    // old one up again would pass too.
    EXPECT_NE(askedFor(), first->type);
    EXPECT_EQ(spawner._currentModel->currentReward, 0);

    // Seeds the list with one kind to see that starting a round for a new level empties it.
    spawner.listZibbitType = {ZibbitType::JackoJackJack};
    spawner.SpawnNewZibbitForLevelUpgrade();
    RunFrames(2);
    EXPECT_TRUE(spawner.IsTimerRunning());
    EXPECT_TRUE(spawner.listZibbitType.empty());
    // Copied out first, because the first removal clears the current model and its type could not
    // be read through it for the second call.
    const ZibbitType shown = spawner._currentModel->type;
    spawner.RemoveModel(shown);
    spawner.RemoveModel(shown);  // nothing there the second time
    EXPECT_FALSE(spawner._currentModel);
}

// Each base upgrade puts the new level's kind on the pedestal at once, the kind that its close-up shows.
TEST_F(LunvikDisplayModelsTest, EachBaseUpgradeChangesThePedestalsZibbit) {
    auto& spawner = showcase();
    auto& levels = GameManager02::Instance()->PlayerProfile().upgradeBaseLevelProfiles;
    auto& panel = *Ui().upgradeBasePanel;
    const auto& rows = GameManager02::Instance()->tables.rawUpgradeData.rawUpgrades;
    for (int upgrade = 0; upgrade < 3; ++upgrade) {
        ASSERT_TRUE(spawner._currentModel);
        const ZibbitType before = spawner._currentModel->type;
        // Pays for the upgrade in full: each row of the present level adds its required copies to
        // the inventory and its cash to the gold. The level is read again on each pass, so the
        // second and third upgrades are paid at their own prices.
        for (const auto& row : rows) {
            if (row.BaseLevel != levels.houseLevel) continue;
            for (int copy = 0; copy < row.RequireZibbitQty; ++copy) Profile().AddZibbitInventory(row.ZibbitType);
            Profile().Gold += static_cast<float>(row.RequireCash);
        }
        // Refreshes the panel after the payment, so that the button's state is judged on the new
        // inventory and gold.
        panel.SetInfo();
        ASSERT_TRUE(panel.btnUpgrade->interactable());
        panel.ClickUpgrade();
        RunFrames(2);
        ASSERT_TRUE(spawner._currentModel);
        // Checked before the dereference in the next line, which needs a kind to be there.
        ASSERT_TRUE(spawner.nextKind());
        EXPECT_EQ(spawner._currentModel->type, *spawner.nextKind()) << "after upgrade " << upgrade + 1;
        EXPECT_NE(spawner._currentModel->type, before);
        EXPECT_TRUE(spawner.IsTimerRunning());
    }
}

// Builds a turntable of its own, apart from the pedestal's close-up, and swipes it once from each
// half of the screen.
TEST_F(LunvikDisplayModelsTest, TheTurntableTurnsOnlyForASwipeBegunOnTheLeftHalf) {
    Object& root = Scenes::Current().Add("Turntable");
    auto& turntable = root.Add<RenderModelManager>();
    // The parent has to be in place before InitModel, since the yaw checks below read the parent
    // and not the model.
    turntable.modelParent = root.AddChild("Parent");
    turntable.InitModel(ZibbitType::JackoJackJack);
    ASSERT_TRUE(turntable._currentModel);
    EXPECT_FALSE(turntable._currentModel->progressReward->object().activeSelf());
    EXPECT_NEAR(std::abs(YawOfTransform(*turntable.modelParent)), 180, 0.01f);

    const float height = static_cast<float>(Screen::Height()) / 2;
    // Drags a finger 100 pixels to the right from the given x and returns the degrees turned.
    // Frames run between down, move and up so that each is handled as a step of its own.
    const auto swipe = [&](float fromX) {
        const float before = YawOfTransform(*turntable.modelParent);
        Input::Device::FingerDown(1, {fromX, height});
        RunFrames(1);
        Input::Device::FingerMove(1, {fromX + 100, height});
        RunFrames(1);
        Input::Device::FingerUp(1, {fromX + 100, height});
        RunFrames(2);
        float turned = YawOfTransform(*turntable.modelParent) - before;
        // Brings the difference back to the short way round. From a reading of -180 to one of 150
        // the raw difference is 330, which becomes -30.
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        return turned;
    };
    const float width = static_cast<float>(Screen::Width());
    // A start at a tenth of the width is on the left half: 100 pixels to the right give -30
    // degrees, or 0.3 degrees a pixel the other way. The start at 0.6 lies on the right half and
    // leaves the yaw alone.
    EXPECT_NEAR(swipe(width * 0.1f), -30, 0.05f);
    EXPECT_NEAR(swipe(width * 0.6f), 0, 0.001f);
    EXPECT_FALSE(turntable.isSwiping);

    turntable.RemoveModel(ZibbitType::JackoJackJack);
    EXPECT_FALSE(turntable._currentModel);
}

// The pedestal's close-up puts the same kind on its turntable, which turns to swipes only while it is open, and
// gives the model back when it closes.
TEST_F(LunvikDisplayModelsTest, ThePedestalsCloseUpTurnsItsKindOnlyWhileOpen) {
    auto& closeUp = *Ui().showcaseCloseUp;
    auto& turntable = *closeUp.turntable;
    EXPECT_FALSE(turntable.enabled());
    closeUp.Open();
    RunSeconds(0.5f);
    EXPECT_TRUE(closeUp.IsVisible());
    EXPECT_TRUE(turntable.enabled());
    EXPECT_TRUE(closeUp.cameraModel->activeSelf());
    // Kept so that the model can still be checked once closing has cleared the turntable's own
    // reference.
    const Ref<ZibbitModel> model = turntable._currentModel;
    ASSERT_TRUE(model);
    EXPECT_EQ(model->type, showcase()._currentModel->type);
    EXPECT_EQ(model->object().parent(), Ref(turntable.modelParent->object()));
    EXPECT_FALSE(model->progressReward->object().activeSelf());

    closeUp.Close();
    RunSeconds(0.5f);
    EXPECT_FALSE(closeUp.IsVisible());
    EXPECT_FALSE(turntable.enabled());
    EXPECT_FALSE(closeUp.cameraModel->activeSelf());
    EXPECT_FALSE(turntable._currentModel);
    EXPECT_FALSE(model->object().activeSelf());
}

// An outfit pad stands while its outfit is not owned, and goes at the next set-up once it is.
TEST_F(LunvikDisplayModelsTest, TheOutfitPadsStandOnlyForOutfitsNotOwned) {
    const auto skins = Scenes::Find<SkinManager>();
    ASSERT_TRUE(skins);
    ASSERT_FALSE(skins->skinOnMaps.empty());
    const auto& pad = *skins->skinOnMaps.front();
    EXPECT_TRUE(pad.stand->object().activeSelf());
    // Writes the ownership straight into the profile; the pad is looked at again only after Init
    // has run.
    GameManager02::Instance()->PlayerProfile().outfitProfile.skinUnlocked.push_back(pad.characterType);
    skins->Init();
    EXPECT_FALSE(pad.stand->object().activeSelf());
}

// Walks the close-up index from its variant tabs through its cells to the model on the turntable,
// with one normal kind unlocked beforehand.
TEST_F(LunvikDisplayModelsTest, TheCloseUpIndexListsAVariantAndShowsOnlyFoundKindsOneAtATime) {
    auto& panel = *Ui().closeUpIndex;
    auto& controller = *GameControllerZibbit::Instance();
    GameManager02::Instance()->PlayerProfile().SetLvZibbitUnlock(4);  // the second kind's normal one
    panel.SetInfo();
    panel.Open();
    RunSeconds(2.5f);  // the cells are gathered after set-up
    EXPECT_TRUE(controller.modelZibbitPreview->cameraModel->activeSelf());
    EXPECT_EQ(Ui().joystick->object().Find<Group>()->alpha(), 0);  // out of the close-up's way
    ASSERT_EQ(panel.GetCellCount(), 81);
    // There may be more slots than cells, so this is a lower bound; it also guards the fixed slot
    // numbers used further down.
    ASSERT_GE(panel.slotCollections.size(), 81u);

    // Frozen lists the rainbow rows, and both markers light.
    panel.btnFrozen->button->onClick();
    EXPECT_EQ(panel.variantType, VariantType::Rainbow);
    EXPECT_TRUE(panel.btnRainbow->activeButton->activeSelf());
    EXPECT_TRUE(panel.btnFrozen->activeButton->activeSelf());
    EXPECT_FALSE(panel.btnNormal->activeButton->activeSelf());
    for (const auto& row : panel.currentData) EXPECT_EQ(row.VariantType, VariantType::Rainbow);

    // Back to the normal rows before the slots are read, as the unlocked kind is a normal one. It
    // is the second kind, so it sits in slot 1, and slot 2 holds one not yet found.
    panel.btnNormal->button->onClick();
    auto& found = *panel.slotCollections[1];
    auto& unseen = *panel.slotCollections[2];
    ASSERT_TRUE(found.hasIndex);
    EXPECT_FALSE(unseen.hasIndex);
    EXPECT_EQ(found.imgZibbit->color(), Colors::White);
    EXPECT_EQ(unseen.imgZibbit->color(), Colors::Black);
    EXPECT_EQ(found.txtGoldBySecond->text(), FormatNumber::FormatNumberInt(found.zibbitData.Dolar) + "/s");

    // A cell whose kind is not found ignores the tap, so the controller still has no model.
    unseen.slotButton->onClick();
    EXPECT_FALSE(controller.currentLvModelZibbit);
    found.slotButton->onClick();
    const Ref<LvModelZibbit> first = controller.currentLvModelZibbit;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, found.zibbitData.LVZibbitType);
    EXPECT_TRUE(first->object().IsActive());  // standing on the turntable, in the close-up's view
    EXPECT_LT(Distance(first->transform().position(), controller.pointModel->position()), 0.01f);
    found.slotButton->onClick();  // the one shown goes back before the next is taken
    EXPECT_EQ(Scenes::FindAll<LvModelZibbit>().size(), 1u);

    // A drag turns it from where the drags before left it.
    controller.modelZibbitPreview->Rotate(30);
    // Turning by 30 takes the yaw from 180, where the model faces the camera, down to 150.
    EXPECT_NEAR(EulerAngles(controller.currentLvModelZibbit->transform().localRotation()).y, 150, 0.05f);

    // A finger turns it by its sideways pixels over 1.5 while it is over the close-up, wherever it came down.
    const auto yaw = [&] { return EulerAngles(controller.currentLvModelZibbit->transform().localRotation()).y; };
    const Vec2 screen = Screen::Size();
    const Vec2 overList{screen.x * 0.9f, screen.y * 0.5f}, overTurntable{screen.x * 0.2f, screen.y * 0.5f};
    Input::Device::FingerDown(0, overList);
    RunFrames(2);
    Input::Device::FingerMove(0, overTurntable);
    RunFrames(2);
    // Read after the finger has crossed on to the turntable, so that whatever the crossing itself
    // turned is left out of the measured step.
    const float arrived = yaw();
    Input::Device::FingerMove(0, overTurntable + Vec2{30, 0});
    RunFrames(2);
    // 30 pixels over 1.5 are 20 degrees, negative for a move to the right. DeltaAngle keeps the
    // result right if the yaw passes the wrap point.
    EXPECT_NEAR(DeltaAngle(arrived, yaw()), -20, 0.05f);
    Input::Device::FingerMove(0, overList);  // off the close-up: no more turning
    RunFrames(2);
    const float left = yaw();
    Input::Device::FingerMove(0, overList + Vec2{0, 40});
    // The 60 pixels to the left would have turned the model by 40 degrees over the close-up; here
    // the yaw has to stay as it was.
    Input::Device::FingerMove(0, overList + Vec2{-60, 40});
    RunFrames(2);
    EXPECT_NEAR(yaw(), left, 0.05f);
    Input::Device::ReleaseAll();
    RunFrames(2);

    // Closing this index gives the model back at once, unlike the collection panel in the last
    // test, which keeps it until it is opened again.
    panel.Close();
    EXPECT_FALSE(controller.currentLvModelZibbit);
    EXPECT_TRUE(Scenes::FindAll<LvModelZibbit>().empty());
    EXPECT_FALSE(controller.modelZibbitPreview->cameraModel->activeSelf());
    EXPECT_EQ(Ui().joystick->object().Find<Group>()->alpha(), 1);
}

// A found kind tapped in the index stands on the turntable facing the camera; opening the index again takes it away.
TEST_F(LunvikDisplayModelsTest, TheIndexTurntableShowsTheTappedKindUntilTheIndexOpensAgain) {
    auto& controller = *GameControllerZibbit::Instance();
    GameManager02::Instance()->PlayerProfile().SetLvZibbitUnlock(5);  // the second kind's golden one
    LvCollectionPanel& index = Ui().collectionPanel.Get();
    index.Open();
    RunFrames();
    // Emptied before listening, so that the later comparison covers just the taps made here.
    heard.clear();
    EventManager::Instance().AddListener<IndexItemOnclick>(&owner,
                                                           [&](const IndexItemOnclick& e) { heard.push_back(e.type); });

    index.book->onEntryClicked(6);  // not found: nothing
    EXPECT_FALSE(controller.currentLvModelZibbit);
    index.book->onEntryClicked(5);
    const Ref<LvModelZibbit> shown = controller.currentLvModelZibbit;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type, static_cast<LVZibbitType>(5));
    // Parented to the turntable's point with no offset and a half turn, so the point's own
    // placement decides where the model stands.
    EXPECT_EQ(shown->object().parent().Get(), controller.pointModel.Get());
    EXPECT_LT(Length(shown->transform().localPosition()), 0.001f);
    EXPECT_NEAR(EulerAngles(shown->transform().localRotation()).y, 180, 0.05f);
    EXPECT_EQ(controller.modelZibbitPreview->modelRotate.Get(), &shown->transform());
    // One entry for two taps: the tap on the kind not found sent no event either.
    EXPECT_EQ(heard, std::vector<LVZibbitType>{static_cast<LVZibbitType>(5)});
    // Counts the framed cards over the whole book, so a frame left behind on another card would
    // show up as a second one.
    const auto framed = [&] {
        return std::ranges::count_if(index.book->object().FindAllInChildren<Shared::BookCard>(),
                                     [](const auto& card) { return card->frameChoose->object().IsActive(); });
    };
    index.book->ClickTab(1);
    RunFrames();
    EXPECT_EQ(framed(), 1);

    index.Close();
    EXPECT_EQ(controller.currentLvModelZibbit, shown) << "closing leaves it until the next opening";
    index.Open();
    EXPECT_FALSE(controller.currentLvModelZibbit);
    EXPECT_TRUE(Scenes::FindAll<LvModelZibbit>().empty());
    // Goes back to the tab where the frame was counted before, so the zero is taken on the same
    // page.
    index.book->ClickTab(1);
    RunFrames();
    EXPECT_EQ(framed(), 0) << "no entry is framed after opening again";
}

}  // namespace
}  // namespace Lunvik
