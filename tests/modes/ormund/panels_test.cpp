/*
 * Drives the mode's HUD and panels in its real scene, calling their handlers directly or sending
 * finger input, then reads back widgets, profile and world objects. The fixture opens the mode,
 * adds the hub's objects and hides the hub's UI, then waits a second so that the set-up is done.
 * Panels open and close over time, so tests run some seconds or frames before they look. Tests
 * change the profile before the panel reads it, and several panels share the main camera or the
 * turntable, which they must give back on closing.
 */
#include "art/ui/hues.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "hub/content/scenes.h"
#include "hub/flow/ui_manager.h"
#include "hub/kit/progress_reward.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/collection_panel.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/outfit_panel.h"
#include "modes/ormund/hud/setting_panels.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/hud/upgrade_panel.h"
#include "modes/ormund/interface/display/zibbit_model.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/interface/progress/leaderboard_panel.h"
#include "modes/ormund/mode.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/house/slot.h"
#include "modes/ormund/world/items/mini_event_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"
#include "modes/shared/book/book_card.h"
#include "modes/shared/book/collection_book.h"
#include "modes/shared/chest/treasure_chest.h"
#include "modes/shared/walker/third_person_move.h"
#include "tests/modes/mode_test.h"

namespace Ormund {
namespace {

class OrmundPanelsTest : public Common::ModeTest {
protected:
    void SetUp() override {
        Open(Mode());
        Build([] { Common::HubScene().recipe(Scenes::Current()); });  // the rewards report the mode they are in
        // The hub's objects stay for the services they offer, but its UI must not stand over the
        // mode's own.
        Common::HubUI().object().SetActive(false);
        RunSeconds(1);
        ASSERT_TRUE(GameController::Instance());
    }

    // The panel is inactive while closed, so a search among active objects alone would miss it.
    static OutfitPanel& Outfits() { return *Scenes::Find<OutfitPanel>(Inactive::Include); }
    static SlotOutfit& Card(CharacterType type) { return *Outfits().slotOutfitPool.at(type); }
    // The index among the siblings is the order in which the cards are laid out; 0 is the front.
    static int Place(const SlotOutfit& card) {
        const auto cards = card.object().parent()->children();
        return static_cast<int>(std::ranges::find(cards, Ref(card.object())) - cards.begin());
    }
    static bool MainCameraOn() { return Root()._MainCamera->enabled(); }
};

// Short of what the level asks, the upgrade button is grey and deaf, and a tap buys nothing.
// The mode's settings let go of the stick as they open: the finger that walked the player walks him no more.
TEST_F(OrmundPanelsTest, OpeningTheSettingsLetsGoOfTheStick) {
    const auto stick = Joystick::Named(pThirdPersonMove::Joystick);
    ASSERT_TRUE(stick);
    Input::Device::FingerDown(4, stick->RestPixel());
    RunFrames(2);
    // One full radius from the rest point is a full push upwards, so the stick has a real
    // deflection to lose.
    Input::Device::FingerMove(4, stick->RestPixel() + Vec2{0, stick->RadiusInPixels()});
    RunFrames(2);
    ASSERT_TRUE(stick->IsHeld());
    UIMainManager::Instance()->settingPanel->Open();
    RunFrames(1);
    // The finger is still down at this point: the release comes from the panel's opening, not from
    // a lifted finger.
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->axes(), Vec2(0, 0));
    Input::Device::FingerUp(4, stick->RestPixel());
}

// The board's requirement rows are pooled: a row that a longer level left behind is put away, and still asks for its
// zibbits. Level 2 asks for two kinds, level 3 for one; bought, the board of level 3 still counts level 2's second.
TEST_F(OrmundPanelsTest, ARowThatALongerLevelLeftStillCounts) {
    Profile().upgradeBaseLevelProfiles.houseLevel = 2;
    for (const ZibbitType kind : {ZibbitType::LiriliLarila, ZibbitType::LiriliLarila, ZibbitType::TimCheese})
        Profile().AddZibbitInventory(kind);
    // Ample gold, so that only the zibbits can decide whether the level is bought.
    Profile().Gold = 1e6f;
    UpgradePanel& panel = *Root()._upgradePanel;
    panel.SetInfo();
    panel.OnBuyClick();
    ASSERT_EQ(Profile().upgradeBaseLevelProfiles.houseLevel, 3);
    // The kind's enum value serves as the index. Taking this one away leaves the row from level 2
    // unmet.
    Profile().RemoveZibbitInventoryAtIndex(static_cast<int>(ZibbitType::TimCheese));
    for (int i = 0; i < 2; ++i) Profile().AddZibbitInventory(ZibbitType::TungTungTungSahur);
    panel.SetInfo();
    // The two zibbits just added count and the removed one does not: 2 of 3, shown as 66%. Were
    // the hidden row ignored, the requirement would read as fully met.
    EXPECT_NE(panel.requirementTxt->text().find("(66%)"), std::string::npos) << panel.requirementTxt->text();
}

TEST_F(OrmundPanelsTest, TheUpgradeButtonIsGreyUntilTheLevelCanBeBought) {
    UpgradePanel& panel = *Root()._upgradePanel;
    panel.SetInfo();
    panel.Open();
    RunSeconds(0.5f);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(panel.imgBtnUpgrade->color(), Art::Hue::Gray);
    EXPECT_FALSE(panel.buyBtn->Find<Button>()->interactable());
    const int level = Profile().upgradeBaseLevelProfiles.houseLevel;
    // The handler is called past the deaf button, so it must refuse the purchase by itself.
    panel.OnBuyClick();
    EXPECT_EQ(Profile().upgradeBaseLevelProfiles.houseLevel, level);
    panel.Close();
    RunSeconds(0.5f);
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(OrmundPanelsTest, BoosterButtonsShowTheTimeLeftAndTakeNoTapUntilItRunsOut) {
    InGamePanel& hud = *Ui().inGamePanel;
    struct Booster {
        // A pointer to the method lets both boosters run through the same checks, each with its
        // own widgets.
        void (InGamePanel::*check)(float);
        Ref<Object> button, videoMark;
        Ref<Text> time;
    };
    for (const Booster& booster :
         {Booster{&InGamePanel::CheckStatusButtonBonusGold, hud.btnBonusGold, hud.iconAdsButtonBonusGold,
                  hud.txtTimeBonusGold},
          Booster{&InGamePanel::CheckStatusButtonFreezeAI, hud.freezeBtn, hud.iconAdsButtonFreezeAI, hud.freezeTxt}}) {
        const auto tappable = [&] { return booster.button->Find<Button>()->interactable(); };
        EXPECT_TRUE(tappable());  // as set up: a video away
        EXPECT_TRUE(booster.videoMark->IsActive());
        EXPECT_FALSE(booster.time->object().IsActive());
        // Minutes do not roll over into hours: 3725.5 seconds are 62 minutes and 5 seconds.
        // Fractions are dropped, so 0.4 reads 00:00, yet the booster still runs and the button
        // stays closed.
        for (const auto& [left, shown] : {std::pair{3725.5f, "62:05"}, {75.9f, "01:15"}, {0.4f, "00:00"}}) {
            (hud.*booster.check)(left);
            EXPECT_EQ(booster.time->text(), shown);
            EXPECT_TRUE(booster.time->object().IsActive());
            EXPECT_FALSE(booster.videoMark->IsActive());
            EXPECT_FALSE(tappable());
        }
        (hud.*booster.check)(0);
        // Exactly zero is the end of the boost: the clock goes, and the video mark and the tap
        // come back.
        EXPECT_FALSE(booster.time->object().IsActive());
        EXPECT_TRUE(booster.videoMark->IsActive());
        EXPECT_TRUE(tappable());
    }
}

TEST_F(OrmundPanelsTest, TheHudsCountsAndPricesReadAsTheyShould) {
    InGamePanel& hud = *Ui().inGamePanel;
    // The badge is the text's parent; hiding the text alone would leave an empty frame on the
    // screen.
    const auto pill = [](const Ref<Text>& text) { return text->object().parent()->IsActive(); };
    EXPECT_FALSE(pill(hud.shieldTxt));  // none held: the badge stands aside
    EXPECT_FALSE(pill(hud.keyTxt));
    Profile().boosterProfile.ChangeShield(1);
    // Nothing refreshes the HUD by hand here: the change in the profile has to reach the badge by
    // itself.
    EXPECT_TRUE(pill(hud.shieldTxt));
    EXPECT_EQ(hud.shieldTxt->text(), "x1");
    Profile().boosterProfile.ChangeShield(-1);
    EXPECT_FALSE(pill(hud.shieldTxt));

    hud.SetupSellButton(1500);
    EXPECT_EQ(hud.sellPriceTxt->text(), "$ 1.5K");
}

TEST_F(OrmundPanelsTest, TheGetOffButtonShowsTheRide) {
    InGamePanel& hud = *Ui().inGamePanel;
    // Kept from before the ride, since the check is only that the picture changes with the
    // vehicle.
    const Sprite before = hud.imgExitVehicle->sprite();
    Root().EquipVehicle(VehicleType::CandyCar);
    RunSeconds(0.5f);
    ASSERT_TRUE(hud.exitVehicleBtn->IsActive());
    EXPECT_NE(hud.imgExitVehicle->sprite(), before);
    hud.OnExitVehicleClick();
    EXPECT_FALSE(hud.exitVehicleBtn->IsActive());
}

// As the round's scene goes, its root goes first: the HUD's buttons can still be pressed in that moment.
TEST_F(OrmundPanelsTest, TheHudsButtonsDoNothingOnceTheRootHasGone) {
    InGamePanel& hud = *Ui().inGamePanel;
    // Destroyed at once, not at the end of the frame, so the handlers below run with no controller
    // to be found. Each must notice that before it reaches for the player, the houses or the
    // panels.
    Root().object().DestroyNow();
    ASSERT_FALSE(GameController::Instance());
    // Those that show only beside a house or on a ride, by their handlers; then every button that shows.
    hud.OnAttackClick();
    hud.OnBuyClick();
    hud.OnSellClick();
    hud.OnStealClick();
    hud.OnHouseBackClick();
    hud.OnExitVehicleClick();
    const auto buttons = hud.object().FindAllInChildren<Button>();
    // A lower bound keeps the loop from passing merely because few or no buttons were found.
    ASSERT_GE(buttons.size(), 9u);  // jump, the weapon, the items, two boosts, the book, the board, upgrade, home
    for (const auto& button : buttons) {
        SCOPED_TRACE(button->object().name());
        if (button) button->Press();
    }
}

TEST_F(OrmundPanelsTest, AStealTapIsIgnoredWhileThePlayerIsStunned) {
    InGamePanel& hud = *Ui().inGamePanel;
    pThirdPersonAction& action = *Root()._pThirdPersonController->_pThirdPersonAction;
    Slot& slot = *Root()._houseManager->houseList.at(0)->floors[0]->floorSlots.at(0);
    const auto zibbit =
        ObjectPool::Instance().InstantiateZibbitMonster(ZibbitType::TimCheese, slot._zibbitPos->position());
    // The zibbit gets its table data before the slot takes it over, and the slot is marked full,
    // as a steal needs an occupied slot.
    zibbit->SetInfoInit(Manager().GetRawZibbit(ZibbitType::TimCheese));
    slot._state = SlotState::Full;
    slot.SetInfo(*zibbit);
    // The player does not walk up to the house here, so the target and the button that nearness
    // would bring are set by hand.
    action.SetStealZibbitMonster(zibbit);
    hud.stealZibbitBtn->SetActive(true);

    action.IsStunned = true;
    // Ignored means that nothing moves: the button stays for a later try and the slot remains
    // full. The same tap after the stun then takes the slot from Full to Steal.
    hud.OnStealClick();
    EXPECT_TRUE(hud.stealZibbitBtn->IsActive());
    EXPECT_EQ(slot._state, SlotState::Full);
    action.IsStunned = false;
    hud.OnStealClick();
    EXPECT_FALSE(hud.stealZibbitBtn->IsActive());
    EXPECT_EQ(slot._state, SlotState::Steal);
}

TEST_F(OrmundPanelsTest, OutfitVideosCountToTheRowsPriceAndThenGiveTheOutfitAndItsCups) {
    OutfitPanel& panel = Outfits();
    panel.SetInfo();
    panel.Open();
    RunSeconds(1);
    EXPECT_FALSE(MainCameraOn());  // the view stands before the player
    EXPECT_FALSE(Ui().infoPanel->btnOutFit->object().IsActive());

    // The two that every player has: owned, no count, the worn one first. Showing them adds no count to the save
    // that the mode would drop again at its next start.
    for (const CharacterType owned : {CharacterType::Default, CharacterType::GirlDefault}) {
        EXPECT_FALSE(Card(owned).iconLock->IsActive());
        EXPECT_FALSE(Card(owned).txtAds->object().IsActive());
        EXPECT_FALSE(Profile().outfitProfile.skinInfoRewards.contains(owned));
    }
    EXPECT_EQ(Place(Card(Profile().outfitProfile.skinEquip)), 0);

    const RawOutfit row = *Manager().tables.rawOutfitData.Find(CharacterType::Adventurer);
    // The counts below rest on this row of the table; if it changes, the test stops here and not
    // at a puzzling text.
    ASSERT_EQ(row.UnlockType, UnlockType::Video);
    ASSERT_EQ(row.Price, 2);
    SlotOutfit& card = Card(CharacterType::Adventurer);
    EXPECT_EQ(card.txtAds->text(), "0/2");
    EXPECT_EQ(card.txtCup->text(), fmt::format("+{}", row.Cup));
    const int cups = Profile().Cup;
    // Stands for one video watched to its end. The first only moves the count to 1/2; the second
    // meets the price, opens the lock and pays the cups.
    card.OnRewardComplete();
    EXPECT_EQ(card.txtAds->text(), "1/2");
    EXPECT_TRUE(card.iconLock->IsActive());
    card.OnRewardComplete();
    EXPECT_FALSE(card.iconLock->IsActive());
    EXPECT_FALSE(card.txtAds->object().IsActive());
    // The cups come once, with the unlock: half-way payment or a second one would show in this
    // sum, as a double entry would in the count of unlocked skins.
    EXPECT_EQ(Profile().Cup, cups + row.Cup);
    EXPECT_EQ(std::ranges::count(Profile().outfitProfile.skinUnlocked, CharacterType::Adventurer), 1);

    // Owned now: a tap wears it, and it moves to the front with the mark; the worn one again changes nothing.
    card.ClickButtonSlot();
    EXPECT_EQ(Profile().outfitProfile.skinEquip, CharacterType::Adventurer);
    EXPECT_EQ(Place(card), 0);
    EXPECT_TRUE(card.imgFrameChoose->IsActive());
    EXPECT_FALSE(Card(CharacterType::Default).imgFrameChoose->IsActive());
    card.ClickButtonSlot();
    EXPECT_EQ(Profile().outfitProfile.skinEquip, CharacterType::Adventurer);

    panel.Close();
    RunSeconds(1);
    // Closing has to undo both changes made by opening, or play would go on without its camera and
    // outfit button.
    EXPECT_TRUE(MainCameraOn());
    EXPECT_TRUE(Ui().infoPanel->btnOutFit->object().IsActive());
}

TEST_F(OrmundPanelsTest, AnOpenChestCountsAsAPanelInFrontOfPlay) {
    // Checked first, so that the later result can come only from the chest and not from a panel
    // already open.
    EXPECT_FALSE(Ui().IsAnyPopupActive());
    TreasureChestPanel& chest = Ui().chestPanel.Get();
    chest.Open(150);
    RunSeconds(1);
    EXPECT_TRUE(Ui().IsAnyPopupActive());
}

TEST_F(OrmundPanelsTest, TheBoardFacesThePlayerWhileItIsOpen) {
    LeaderBoard::LeaderBoardPanel& board = *Ui().inGamePanel->leaderBoardPanel;
    board.ShowLeaderBoard();
    RunSeconds(1);
    // The main camera is off while the board has its own view, and has to be back once it closes.
    EXPECT_FALSE(MainCameraOn());
    board.Close();
    RunSeconds(1);
    EXPECT_TRUE(MainCameraOn());
}

// The player's own row reads "你" unless a name is stored, carries the marker and never a flag; the others a flag.
TEST_F(OrmundPanelsTest, ThePlayersRowOnTheBoardHasTheMarkerAndNoFlag) {
    LeaderBoard::LeaderBoardPanel& board = *Ui().inGamePanel->leaderBoardPanel;
    board.ShowLeaderBoard();
    RunSeconds(2);
    int players = 0, flagged = 0;
    for (const auto& item : board.items) {
        // The list may hold empty places and rows whose face is hidden; neither is on show, so
        // neither is counted.
        if (!item || !item->face->IsActive()) continue;
        if (item->IsPlayer()) {
            ++players;
            EXPECT_EQ(item->nameText->text(), "你");
            EXPECT_FALSE(item->nationImage->object().IsActive());
            EXPECT_TRUE(item->playerIndicator->object().IsActive());
        } else {
            flagged += item->nationImage->object().IsActive() ? 1 : 0;
            EXPECT_FALSE(item->playerIndicator->object().IsActive());
        }
    }
    EXPECT_EQ(players, 1);
    // The board has 31 rows, and all but the player's carry a flag.
    EXPECT_EQ(flagged, 30);
}

TEST_F(OrmundPanelsTest, TheBookMovesThePreviewBetweenKindsAndASecondTapTakesItAway) {
    Profile().AddZibbitInventory(ZibbitType::TimCheese);
    // The order matters: the book opens on the kind added last.
    Profile().AddZibbitInventory(ZibbitType::Fluriflura);
    CollectionPanel& book = Ui().collectionPanel.Get();
    RenderModelManager& turntable = *Root()._renderModelManager;
    const auto shown = [&]() -> ZibbitType {
        // None stands for an empty turntable, so that "nothing shown" can be compared like any
        // kind.
        return turntable._currentModel ? turntable._currentModel->type : ZibbitType::None;
    };
    book.Open();
    RunSeconds(0.5f);
    EXPECT_EQ(book.zibbitTypeChoosed, ZibbitType::Fluriflura);  // the latest to come home
    EXPECT_EQ(shown(), ZibbitType::Fluriflura);

    book.ClickButtonSlot(static_cast<int>(ZibbitType::TimCheese));
    EXPECT_EQ(shown(), ZibbitType::TimCheese);
    // A second child would mean that the old model was left standing under the new one.
    EXPECT_EQ(turntable.modelParent->object().children().size(), 1u);  // the first went back to its pool
    // The tap toggles: on the chosen kind it clears both the choice and the model, and a third tap
    // brings them back.
    book.ClickButtonSlot(static_cast<int>(ZibbitType::TimCheese));
    EXPECT_EQ(book.zibbitTypeChoosed, ZibbitType::None);
    EXPECT_EQ(shown(), ZibbitType::None);
    book.ClickButtonSlot(static_cast<int>(ZibbitType::TimCheese));
    EXPECT_EQ(shown(), ZibbitType::TimCheese);

    // Close up, the turntable's own camera shows it; closing the book puts everything away.
    book.ShowCloseUp(true);
    EXPECT_TRUE(turntable.cameraModel->IsActive());
    EXPECT_FALSE(book.window->IsActive());
    // The book is closed straight from the close-up, so closing must also switch off the
    // turntable's camera, which no step here has done.
    book.Close();
    RunSeconds(0.5f);
    EXPECT_FALSE(turntable.cameraModel->IsActive());
    EXPECT_EQ(shown(), ZibbitType::None);
}

// On the cursed board the names keep the normal colour; the metals colour theirs.
TEST_F(OrmundPanelsTest, CursedNamesKeepTheNormalColour) {
    CollectionPanel& book = Ui().collectionPanel.Get();
    book.Open();
    const Color plain = Shared::BookCard::GetNameColor(Art::ZibbitVariant::Normal);
    // Gives the number of names in the normal colour and the number of cards on that board; the
    // frames let the cards be filled anew after the change.
    const auto plainNames = [&](int board) {
        book.book->ChangeBoard(board);
        RunFrames(2);
        int plainCount = 0, cards = 0;
        for (const auto& card : book.book->object().FindAllInChildren<Shared::BookCard>()) {
            ++cards;
            plainCount += card->nameZibbit->color() == plain;
        }
        return std::pair{plainCount, cards};
    };
    const auto [cursedPlain, cursed] = plainNames(4);
    // Without any cards the next comparison would hold as 0 equals 0.
    EXPECT_GT(cursed, 0);
    EXPECT_EQ(cursedPlain, cursed);
    // The counterpart: on this board not one name may keep the normal colour, so the colouring has
    // not simply been lost everywhere.
    EXPECT_EQ(plainNames(1).first, 0);
    book.Close();
}

// A first tap on an owned kind shows it on the turntable, the kind that the book opened on included; a second tap on
// it, back in the book, takes it away.
TEST_F(OrmundPanelsTest, AFirstTapOnAKindShowsItOnTheTurntable) {
    Profile().AddZibbitInventory(ZibbitType::TimCheese);
    Profile().AddZibbitInventory(ZibbitType::Fluriflura);
    CollectionPanel& book = Ui().collectionPanel.Get();
    RenderModelManager& turntable = *Root()._renderModelManager;
    // Fluriflura is already chosen when the book opens, so its first tap must not be taken for the
    // second that clears it; TimCheese is the plain case of another kind.
    for (const ZibbitType kind : {ZibbitType::Fluriflura, ZibbitType::TimCheese}) {
        SCOPED_TRACE(EnumName(kind));
        book.Open();
        RunSeconds(0.5f);
        ASSERT_EQ(book.zibbitTypeChoosed, ZibbitType::Fluriflura);  // the latest to come home
        book.ClickButtonSlot(static_cast<int>(kind));
        EXPECT_TRUE(book.closeUp->IsActive());
        EXPECT_TRUE(turntable.cameraModel->IsActive());
        ASSERT_TRUE(turntable._currentModel);
        EXPECT_EQ(turntable._currentModel->type, kind);
        // Leaves the close-up but keeps the choice, so the next tap on the same kind is the one
        // that takes it away.
        book.ShowCloseUp(false);
        book.ClickButtonSlot(static_cast<int>(kind));
        EXPECT_EQ(book.zibbitTypeChoosed, ZibbitType::None);
        EXPECT_FALSE(book.closeUp->IsActive());
        book.Close();
        RunSeconds(0.5f);
    }
}

TEST_F(OrmundPanelsTest, TheTurntableTurnsOnlyForASwipeBegunOnTheLeftHalf) {
    Profile().AddZibbitInventory(ZibbitType::TimCheese);
    CollectionPanel& book = Ui().collectionPanel.Get();
    RenderModelManager& turntable = *Root()._renderModelManager;
    book.Open();
    RunSeconds(0.5f);
    ASSERT_TRUE(turntable._currentModel);
    EXPECT_FALSE(turntable._currentModel->progressReward->object().activeSelf());  // a preview has no ring

    const float height = static_cast<float>(Screen::Height()) / 2;
    // Makes one swipe of 100 pixels to the right and gives the turn in degrees. A frame follows
    // each step, so that press, move and release are seen one after the other.
    const auto swipe = [&](float fromX) {
        const float before = EulerAngles(turntable.modelParent->rotation()).y;
        Input::Device::FingerDown(1, {fromX, height});
        RunFrames(1);
        Input::Device::FingerMove(1, {fromX + 100, height});
        RunFrames(1);
        Input::Device::FingerUp(1, {fromX + 100, height});
        RunFrames(2);
        float turned = EulerAngles(turntable.modelParent->rotation()).y - before;
        // Brings the difference back to the short way round: a turn from 10 to 340 degrees reads
        // 330 and becomes -30.
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        return turned;
    };
    const float width = static_cast<float>(Screen::Width());
    // A swipe of 100 pixels turns the model by -30 degrees, 0.3 for each pixel. The start decides:
    // at a tenth of the width it turns, at six tenths it does not.
    EXPECT_NEAR(swipe(width * 0.1f), -30, 0.05f);
    EXPECT_NEAR(swipe(width * 0.6f), 0, 0.001f);
    EXPECT_FALSE(turntable.isSwiping);
}

TEST_F(OrmundPanelsTest, TheUpgradePointOfferCountsItsVideosAndStartsOver) {
    SpawnZibbitForUpgrade& spawner = *Root()._spawnZibbitForUpgrade;
    const Ref<ZibbitModel> offer = spawner._currentModel;
    ASSERT_TRUE(offer);
    // The offer hangs under the upgrade point of the player's own house and is shown at double
    // size.
    EXPECT_EQ(offer->object().parent(), Ref(Root().PlayerHouse().zibbitUpgradePoint->object()));
    EXPECT_FLOAT_EQ(offer->transform().localScale().x, 2);
    EXPECT_TRUE(offer->progressReward->object().IsActive());
    EXPECT_TRUE(spawner.IsTimerRunning());

    // A price of two makes the count easy to follow: the first video gives 1/2, the second
    // completes it and the count starts over at 0/2, the third gives 1/2 again.
    offer->rawZibbit.Reward = 2;
    std::vector<std::string> counts;
    for (int video = 0; video < 3; ++video) {
        offer->OnRewardComplete();
        counts.emplace_back(offer->progressReward->txtInfoReward->text());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1/2", "0/2", "1/2"}));
    EXPECT_EQ(spawner._currentModel, offer);  // it stays

    spawner.RemoveModel(offer->type);
    EXPECT_FALSE(offer->object().activeSelf());
    // The model goes back at its normal size; left at 2, it would be too large wherever it is used
    // next.
    EXPECT_FLOAT_EQ(offer->transform().localScale().x, 1);
    spawner.listZibbitType = {ZibbitType::TimCheese};
    spawner.SpawnNewZibbitForLevelUpgrade();  // with no offer: nothing
    RunFrames(2);
    // The waiting kind is still in the list: with no offer standing, the call must not use it up.
    EXPECT_EQ(spawner.listZibbitType.size(), 1u);
}

TEST_F(OrmundPanelsTest, AZibbitHandedOverAtTheUpgradePointIsFreeAndWalksHome) {
    SpawnZibbitForUpgrade& spawner = *Root()._spawnZibbitForUpgrade;
    const float gold = Profile().Gold;
    const auto walking = [] {
        int count = 0;
        for (const auto& zibbit : Scenes::FindAll<ZibbitMonster>())
            if (zibbit->zibbitType == ZibbitType::BombardiroCrocodilo && zibbit->isMoveToSlot) ++count;
        return count;
    };
    // Counted beforehand, since others of the kind may be walking already; the test asks for
    // exactly one more.
    const int before = walking();
    spawner.SpawnZibbit(ZibbitType::BombardiroCrocodilo);
    RunFrames(5);
    EXPECT_EQ(walking(), before + 1);
    EXPECT_FLOAT_EQ(Profile().Gold, gold);
}

TEST_F(OrmundPanelsTest, EachEntryPutsOnTheModesOwnSounds) {
    Common::AudioManager& audio = *Common::AudioManager::Instance();
    const AudioClip own = Manager().kv_AudioData.introMusic;
    // An empty clip would make the comparisons below true without any music.
    ASSERT_TRUE(own);
    EXPECT_EQ(audio.musicSource->clip, own);
    // Another mode was visited in between, and took the music with it.
    Manager().LeaveMode();
    audio.LoadGameProfile(std::nullopt);
    // With the clip emptied, the entry has to put the music on again; a leftover clip would hide
    // that it did not.
    audio.musicSource->clip = {};
    Manager().EnterMode();
    EXPECT_EQ(audio.musicSource->clip, own);
}

}  // namespace
}  // namespace Ormund
