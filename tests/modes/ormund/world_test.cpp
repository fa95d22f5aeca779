#include "tests/modes/ormund/world_test.h"

#include <functional>

#include "engine/platform/store.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "hub/events.h"
#include "modes/ormund/content/layout.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/items/map_stands.h"
#include "modes/ormund/world/items/mini_event_manager.h"
#include "modes/ormund/world/portal.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/rivals/agent_walker.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Ormund {
namespace {

TEST_F(OrmundWorldTest, AZibbitThatIsNoLongerForSaleCostsNothingAndTakesNoSlot) {
    const auto road = root->_zibbitSpawnManager->zibbits;
    ASSERT_GE(road.size(), 2u);
    Ref<ZibbitMonster> sold = road[0];
    Ref<ZibbitMonster> pooled = road[1];
    // One went to a rival a moment ago; the other reached the road's end and is back in the pool.
    sold->OnBuy(RivalSlot(7)._zibbitPos->position(), TargetMoveType::Slot, RivalSlot(7), false);
    pooled->ReturnToPool();
    const float gold = Profile().Gold;
    for (const auto& zibbit : {sold, pooled}) {
        Action().SetBuyZibbitMonster(zibbit);
        Action().OnBuyZibbitMonster();
        EXPECT_FLOAT_EQ(Profile().Gold, gold);
        EXPECT_TRUE(HomeSlot(0).IsEmpty());
        EXPECT_FALSE(Action()._buyZibbitMonster);
    }
}

// A rival on its way to buy a zibbit that the player buys first gives it up: the zibbit walks to the player's slot
// and no slot of the rival's is taken for it.
TEST_F(OrmundWorldTest, ARivalGivesUpAZibbitThatThePlayerBoughtFirst) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    RunSeconds(1);  // its house filled
    BotController& bot = *root->_houseManager->botLists.front();
    House& theirs = *root->_houseManager->houseList.at(bot._houseId);
    theirs.SetLockDoor();  // already locked: no going home to lock it
    bot._canStealZibbit = false;
    ZibbitSpawnManager& road = *root->_zibbitSpawnManager;
    const auto target = road.zibbits.at(0);
    road.zibbits = {target};  // the only one for sale, for the next few seconds
    target->StopAgent();
    const Vec3 start = road.spawnPoint->position();
    target->transform().SetPosition(start + Normalized(road.targetPoint->position() - start) * 80.0f);
    const auto taken = [](const House& house) {
        int count = 0;
        for (const auto& slot : house.floors[0]->floorSlots) count += !slot->IsEmpty();
        return count;
    };
    const int before = taken(theirs);
    bot.StartTree();
    ASSERT_TRUE(RunUntil([&] { return Shared::IsWalking(*bot._botAction->_Agent); }, 5));
    RunSeconds(1);
    Profile().Gold = 1e6f;
    Action().SetBuyZibbitMonster(target);
    Action().OnBuyZibbitMonster();
    ASSERT_EQ(target->slot.Get(), &HomeSlot(0));
    RunSeconds(20);
    EXPECT_EQ(target->slot.Get(), &HomeSlot(0));
    EXPECT_EQ(HomeSlot(0)._zibbitMonster.Get(), target.Get());
    EXPECT_EQ(taken(theirs), before);
}

TEST_F(OrmundWorldTest, ABoughtZibbitIsInTheSaveBeforeItArrives) {
    const auto zibbit = root->_zibbitSpawnManager->zibbits.at(0);
    Profile().Gold = 1e7f;
    Action().SetBuyZibbitMonster(zibbit);
    Action().OnBuyZibbitMonster();
    EXPECT_FLOAT_EQ(Profile().Gold, 1e7f - static_cast<float>(zibbit->rawZibbit.BuyCost));
    EXPECT_EQ(HomeSlot(0)._state, SlotState::Full);
    Manager().LeaveMode();
    EXPECT_TRUE(Store::GetText("b_i_h", "").find(std::to_string(static_cast<int>(zibbit->zibbitType))) !=
                std::string::npos);
}

// The tap reserves the slot; the cups of a new kind and the entry in the list come with the zibbit at the house.
TEST_F(OrmundWorldTest, ABoughtZibbitsCupsComeWhenItArrives) {
    const auto zibbit = root->_zibbitSpawnManager->zibbits.at(0);
    const int type = static_cast<int>(zibbit->zibbitType);
    ASSERT_FALSE(Profile().zibbitUnlock.Contains(type));
    const int cups = Profile().Cup, gain = Manager().GetRawZibbit(zibbit->zibbitType).Cup;
    ASSERT_GT(gain, 0);
    Profile().Gold = 1e7f;
    Action().SetBuyZibbitMonster(zibbit);
    Action().OnBuyZibbitMonster();
    EXPECT_EQ(Profile().Cup, cups);
    EXPECT_FALSE(Profile().zibbitInventory.Contains(type));
    ASSERT_TRUE(RunUntil([&] { return HomeSlot(0)._zibbitMonster.Get() == zibbit.Get(); }, 30));
    EXPECT_EQ(Profile().Cup, cups + gain);
    EXPECT_TRUE(Profile().zibbitInventory.Contains(type));
    Manager().SaveProfile();  // filed once, however often it is saved
    EXPECT_EQ(Profile().Cup, cups + gain);
}

// The portal flips the profile's world before the scene is made again: what is bought or brought home meanwhile
// goes into the list of the world the scene was set up in.
TEST_F(OrmundWorldTest, AZibbitGoesIntoTheListOfTheScenesWorld) {
    ASSERT_EQ(root->sceneMode, GameMode::Normal);
    Profile().SetGameMode(GameMode::Cubeland);
    const auto bought = root->_zibbitSpawnManager->zibbits.at(0);
    Profile().Gold = 1e7f;
    Action().SetBuyZibbitMonster(bought);
    Action().OnBuyZibbitMonster();
    ASSERT_TRUE(RunUntil([&] { return HomeSlot(0)._zibbitMonster.Get() == bought.Get(); }, 30));
    Place(RivalSlot(0), ZibbitType::TimCheese);
    Steal(RivalSlot(0));
    Action().OnPlaceStealZibbit(HomeSlot(3));
    for (const ZibbitType type : {bought->zibbitType, ZibbitType::TimCheese}) {
        EXPECT_TRUE(Profile().zibbitInventory.Contains(static_cast<int>(type)));
        EXPECT_FALSE(Profile().zibbitCubelandInventory.Contains(static_cast<int>(type)));
    }
}

TEST_F(OrmundWorldTest, OnlyAFullSlotsOwnZibbitIsSold) {
    const auto zibbit = Place(HomeSlot(0));
    Profile().AddZibbitInventory(zibbit->zibbitType);
    auto& button = *HomeSlot(0)._slotButton;
    const float gold = Profile().Gold;

    HomeSlot(0)._state = SlotState::Steal;  // a rival carries it off
    Action().SetSlotButton(button);
    Action().OnSellZibbitMonster();
    EXPECT_FLOAT_EQ(Profile().Gold, gold);
    EXPECT_EQ(HomeSlot(0)._zibbitMonster, zibbit);

    HomeSlot(0)._state = SlotState::Full;
    Action().OnSellZibbitMonster();
    EXPECT_FLOAT_EQ(Profile().Gold, gold + static_cast<float>(Manager().GetRawZibbit(zibbit->zibbitType).SellPrice));
    EXPECT_TRUE(HomeSlot(0).IsEmpty());
    EXPECT_EQ(Profile().zibbitInventory.ids().size(), 0u);
}

TEST_F(OrmundWorldTest, AStolenZibbitGoesOnlyIntoAnEmptySlotAndNothingElseIsPickedUpMeanwhile) {
    const auto loot = Place(RivalSlot(0));
    const auto other = Place(RivalSlot(1));
    Steal(RivalSlot(0));
    ASSERT_TRUE(Action().IsCarrying());
    EXPECT_EQ(RivalSlot(0)._state, SlotState::Steal);

    Steal(RivalSlot(1));  // a second one while carrying
    EXPECT_EQ(RivalSlot(1)._state, SlotState::Full);
    EXPECT_EQ(Action()._stealZibbitMonster, loot);

    HomeSlot(0)._state = SlotState::Full;  // claimed by a zibbit on its way
    Action().OnPlaceStealZibbit(HomeSlot(0));
    EXPECT_TRUE(Action().IsCarrying());
    EXPECT_FALSE(HomeSlot(0)._zibbitMonster);

    Action().OnPlaceStealZibbit(HomeSlot(1));
    EXPECT_FALSE(Action().IsCarrying());
    EXPECT_EQ(HomeSlot(1)._zibbitMonster, loot);
    EXPECT_TRUE(RivalSlot(0).IsEmpty());
    EXPECT_TRUE(HomeSlot(1).income.IsEarning());
    EXPECT_EQ(other->slot.Get(), &RivalSlot(1));
}

// A zibbit that comes to a slot while the player stands at it is offered at once, not only after he steps off and on.
TEST_F(OrmundWorldTest, AZibbitThatComesWhileThePlayerStandsAtItsSlotIsOffered) {
    Slot& slot = RivalSlot(7);
    ASSERT_TRUE(slot.IsEmpty());
    player->Teleport(slot._slotButton->transform().position());
    RunFrames(3);
    EXPECT_FALSE(Action()._stealZibbitMonster);
    const auto zibbit = Place(slot);
    RunFrames(2);
    EXPECT_EQ(Action()._stealZibbitMonster, zibbit);

    Slot& home = HomeSlot(7);
    player->Teleport(home._slotButton->transform().position());
    RunFrames(3);
    Place(home);
    RunFrames(2);
    EXPECT_EQ(Action()._slotButton.Get(), home._slotButton.Get());
}

TEST_F(OrmundWorldTest, AHitGivesBackOnlyWhatIsCarried) {
    const auto inReach = Place(RivalSlot(0));
    Action().SetStealZibbitMonster(inReach);  // in reach, never picked up
    const Vec3 where = inReach->transform().position();
    Action().RestoreZibabitMonster();
    EXPECT_EQ(RivalSlot(0)._state, SlotState::Full);
    EXPECT_EQ(inReach->transform().position(), where);

    Steal(RivalSlot(0));
    ASSERT_TRUE(Action().IsCarrying());
    root->TakeDamageFromEnemy(player->transform().position() + Vec3{1, 0, 0}, -15);
    EXPECT_FALSE(Action().IsCarrying());
    EXPECT_EQ(RivalSlot(0)._state, SlotState::Full);
    EXPECT_FALSE(inReach->object().IsWithin(player->transform()));
}

TEST_F(OrmundWorldTest, ARivalPlacesOnlyIntoAnEmptySlotOfItsHouse) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    House& home = *root->_houseManager->houseList.at(bot._houseId);
    const auto loot = Place(HomeSlot(0));
    HomeSlot(0).StartLoop();
    ASSERT_TRUE(bot._botAction->PickUp(HomeSlot(0)));
    EXPECT_FALSE(HomeSlot(0).income.IsEarning());
    EXPECT_FALSE(bot._botAction->PickUp(HomeSlot(1)));  // its hands are full

    Slot& claimed = *home.floors[0]->floorSlots.back();
    claimed._state = SlotState::Full;
    bot._botAction->PlaceStealZibbit(claimed);
    EXPECT_TRUE(bot._botAction->IsCarrying());

    bot._botAction->RestoreStealSlot();
    EXPECT_EQ(HomeSlot(0)._state, SlotState::Full);
    EXPECT_TRUE(HomeSlot(0).income.IsEarning());  // from nothing again
    EXPECT_EQ(HomeSlot(0)._zibbitMonster, loot);
}

// The warning names what the rival takes from the player's house.
TEST_F(OrmundWorldTest, ATheftFromThePlayersHouseIsWarnedOfByName) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    Place(HomeSlot(0), ZibbitType::TimCheese);
    ASSERT_TRUE(bot._botAction->PickUp(HomeSlot(0)));
    RunFrames(2);
    const auto& warning = root->_inGamePanel->warningPanel;
    ASSERT_TRUE(warning && warning->warningText);
    EXPECT_EQ(warning->warningText->PlainText(), "Someone is stealing your Tim Cheese");
}

// A second theft half a second into the warning of the first is read in full: its name, for a whole blink.
TEST_F(OrmundWorldTest, ASecondTheftTakesOverTheWarning) {
    ASSERT_TRUE(RunUntil([&] { return root->_houseManager->botLists.size() >= 2; }, 10));
    BotController& first = *root->_houseManager->botLists.at(0);
    BotController& second = *root->_houseManager->botLists.at(1);
    Place(HomeSlot(0), ZibbitType::TimCheese);
    Place(HomeSlot(1), ZibbitType::Fluriflura);
    ASSERT_TRUE(first._botAction->PickUp(HomeSlot(0)));
    RunSeconds(0.5f);
    ASSERT_TRUE(second._botAction->PickUp(HomeSlot(1)));
    RunFrames(2);
    const auto& warning = root->_inGamePanel->warningPanel;
    EXPECT_EQ(warning->warningText->PlainText(),
              "Someone is stealing your " + Manager().GetRawZibbit(ZibbitType::Fluriflura).Name);
    RunSeconds(1.7f);
    EXPECT_TRUE(warning->IsVisible());
}

// A rider is the player to every trigger: his ride's collider is what enters them. Riding up to a zibbit on the road
// offers it.
TEST_F(OrmundWorldTest, ARiderIsThePlayerToTheTriggers) {
    root->GetVehicle(VehicleType::CandyCar);
    ASSERT_TRUE(root->_vehicleController);
    RunSeconds(0.2f);
    const auto zibbit = root->_zibbitSpawnManager->zibbits.at(0);
    zibbit->StopAgent();
    root->_vehicleController->Teleport(zibbit->transform().position());
    RunFrames(3);
    EXPECT_EQ(Action()._buyZibbitMonster.Get(), zibbit.Get());
}

// The portal follows the saved world: a season that began in this scene leads back to the town, unreported.
TEST_F(OrmundWorldTest, ThePortalOutOfASeasonLeadsToTheTown) {
    ASSERT_EQ(root->sceneMode, GameMode::Normal);
    Profile().SetGameMode(GameMode::Season1);
    root->SwitchWorld();
    EXPECT_EQ(Profile()._GameMode, GameMode::Normal);
}

// The theft warning is read at a glance on every screen shape: it covers none of the HUD's buttons and texts.
TEST_F(OrmundWorldTest, TheTheftWarningCoversNothingOfTheHud) {
    const auto& warning = root->_inGamePanel->warningPanel;
    const Rect& banner = Rect::Of(*warning->object().FindChild("Banner"));
    const Vec2 was = Screen::Size();
    for (const auto [width, height] : Screens) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        RunSeconds(2.5f);  // whatever warned before is over
        ASSERT_FALSE(warning->IsVisible());
        const std::vector<Area> hud = HudAreas();
        warning->ShowWarning("Someone is stealing your Tim Cheese");
        RunFrames(2);
        const Area shown = banner.ScreenArea();
        EXPECT_TRUE(shown.min.x >= 0 && shown.max.x <= width && shown.min.y >= 0 && shown.max.y <= height);
        for (const Area& area : hud) EXPECT_FALSE(area.Overlaps(shown));
    }
    Screen::SetSize(static_cast<int>(was.x), static_cast<int>(was.y));
}

TEST_F(OrmundWorldTest, TheServerGateShowsTheServerOfTheProfile) {
    const auto gate = Scenes::Find<PortalPrivateServer>();
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->privateServer->IsActive());
    EXPECT_FALSE(gate->onlineServer->IsActive());
    Profile().SetServerType(static_cast<int>(ServerType::NoAI));
    gate->SetActiveServer();
    EXPECT_FALSE(gate->privateServer->IsActive());
    EXPECT_TRUE(gate->onlineServer->IsActive());
    Profile().SetServerType(static_cast<int>(ServerType::Normal));
    gate->SetActiveServer();
    EXPECT_TRUE(gate->privateServer->IsActive());
}

TEST_F(OrmundWorldTest, SlotIncomeIsTruncatedPerSecondAndNeverWraps) {
    const auto zibbit = Place(HomeSlot(0), ZibbitType::TimCheese);
    Profile().boosterProfile.goldRateBooster = 1.25f;
    Profile().inventoryProfile.goldPercentBonusPet = Profile().inventoryProfile.goldPercentBonusVehicle = 0;
    Profile().upgradeBaseLevelProfiles.profit = 0;
    const double perSecond = std::trunc(Profile().GetRateGold() * static_cast<float>(zibbit->GetMoneyPerSecond()));
    HomeSlot(0).StartLoop();
    RunSeconds(3.05f);
    EXPECT_DOUBLE_EQ(HomeSlot(0).money(), 3 * perSecond);

    HomeSlot(0).income.SetMoney(4.0e9);  // beyond 32 bits
    RunSeconds(1);
    EXPECT_GT(HomeSlot(0).money(), 4.0e9);
}

TEST_F(OrmundWorldTest, AZibbitBackFromThePoolIsNeitherFreeNorTheRatingOne) {
    const auto zibbit = Place(HomeSlot(0));
    zibbit->isFree = zibbit->isRate = true;
    zibbit->ReturnToPool();
    EXPECT_FALSE(zibbit->isFree);
    EXPECT_FALSE(zibbit->isRate);
    EXPECT_FALSE(zibbit->slot);
}

// A rival's house shows one pad until its first lock has run out, and then its floor-2 pad as well; the player's
// closed floor 2 keeps its pads hidden.
TEST_F(OrmundWorldTest, AfterALockARivalsHouseShowsItsFloorTwoPad) {
    FloorManager& upper = *Rival().floors[1];
    ASSERT_FALSE(upper.isUnlocked);
    EXPECT_FALSE(upper.lockBase->object().IsActive());
    Rival().SetLockDoor();
    RunSeconds(Manager().gameConfig.lockDurationSeconds + 2.0f);
    ASSERT_TRUE(Rival().IsUnlocked());
    EXPECT_TRUE(upper.lockBase->object().IsActive());
    EXPECT_TRUE(Rival().floors[0]->lockBase->object().IsActive());

    ASSERT_FALSE(Home().floors[1]->isUnlocked);
    Home().SetUpHouseUnlock();
    EXPECT_FALSE(Home().floors[1]->lockBase->object().IsActive());
}

// While floor 2 is closed its pads count down nothing: a rival's house, whose floor-2 pad stands from its first lock
// on, locked again, leaves that pad's time label hidden.
TEST_F(OrmundWorldTest, AClosedFloorTwoShowsNoCountdown) {
    FloorManager& upper = *Rival().floors[1];
    ASSERT_FALSE(upper.isUnlocked);
    Rival().SetLockDoor();
    RunSeconds(Manager().gameConfig.lockDurationSeconds + 2.0f);
    ASSERT_TRUE(upper.lockBase->object().IsActive());
    Rival().SetLockDoor();
    RunSeconds(1);
    EXPECT_FALSE(upper.lockBase->lockHouseTimerTxt->object().IsActive());
    EXPECT_TRUE(Rival().floors[0]->lockBase->lockHouseTimerTxt->object().IsActive());
}

TEST_F(OrmundWorldTest, TheFloorTwoStandStandsBeforeThePlayersOwnDoor) {
    ASSERT_TRUE(Home().unlockFloorReward);
    const Transform& house = Home().transform();
    const Vec3 local = house.InverseTransformPoint(Home().unlockFloorReward->position());
    EXPECT_NEAR(Distance(local, Layout::Floor2Stand), 0, 0.01f);
    EXPECT_LT(std::abs(local.x), Layout::House::HalfWidth);  // in sight through the door, not behind a side wall
    EXPECT_GT(local.z, Layout::House::HalfDepth);
}

TEST_F(OrmundWorldTest, ALockCountsDownAndTheVideoPadOffersNothingDuringIt) {
    Home().SetLockDoor();
    EXPECT_FALSE(Home().IsUnlocked());
    LockBase& video = *Home().floors[0]->lockBaseReward;
    Home().SetLockDoorReward();
    ASSERT_TRUE(video.IsLocked());
    int offered = 0;
    video.onRewardLocked = {root.Get(), [&] { ++offered; }};
    video.ActionReward();  // a ring that filled while the video lock runs
    EXPECT_EQ(offered, 0);
    const float left = video.lockDuration;
    RunSeconds(2.05f);
    EXPECT_FLOAT_EQ(video.lockDuration, left - 2);
}

TEST_F(OrmundWorldTest, AChangeOfSkinKeepsWhatThePlayerCarries) {
    const auto loot = Place(RivalSlot(0));
    Steal(RivalSlot(0));
    ASSERT_TRUE(Action().IsCarrying());
    Raise(SelectCharacterEvent{});
    RunFrames(3);
    EXPECT_EQ(root->_pThirdPersonController, player);
    EXPECT_TRUE(loot->object().IsWithin(player->transform()));
}

TEST_F(OrmundWorldTest, AStandDoesNotStartForAPlayerWhoIsHitOrStunned) {
    ASSERT_FALSE(root->_mapStands->skinOnMaps.empty());
    ASSERT_FALSE(root->_mapStands->pets.empty());
    SkinOnMap& skin = *root->_mapStands->skinOnMaps.front();
    RewardStand& pet = *root->_mapStands->pets.front().stand;
    struct Case {
        const char* name;
        Vec3 at;
        std::function<bool()> filling;
    };
    const Case cases[] = {
        {"skin", skin.transform().position(), [&] { return skin.progressReward->isFill; }},
        {"pet", pet.transform().position(), [&] { return pet.progressReward->angle() < Common::ProgressRing::Empty; }},
    };
    const Vec3 away = player->transform().position();
    for (const Case& c : cases) {
        for (const bool stunned : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", c.name, stunned ? "stunned" : "hit"));
            (stunned ? Action().IsStunned : Action().IsHit) = true;
            player->Teleport(c.at);
            RunSeconds(0.3f);
            EXPECT_FALSE(c.filling());
            Action().IsHit = Action().IsStunned = false;
            player->Teleport(away);
            RunSeconds(0.3f);
        }
        SCOPED_TRACE(c.name);
        player->Teleport(c.at);  // well again, a new step on starts it
        RunSeconds(0.3f);
        EXPECT_TRUE(c.filling());
        player->Teleport(away);
        RunSeconds(0.3f);
    }
}

// The chest's window is not made with the scene: the first chest that opens makes it, and pays through it, once.
TEST_F(OrmundWorldTest, AChestPaysOnceHoweverOftenItIsTapped) {
    TreasureChestReward& chest = *root->_miniEventManager->treasureChests[2];
    chest.transform().SetPosition(player->transform().position() + Vec3{12, 0, 0});
    chest.SetupChest(700, false);
    RunFrames(3);
    EXPECT_FALSE(Ui().chestPanel.IfMade());
    player->Teleport(chest.transform().position());
    RunSeconds(1.5f);
    ASSERT_TRUE(Ui().chestPanel.IfMade());
    TreasureChestPanel& panel = *Ui().chestPanel.IfMade();
    EXPECT_TRUE(panel.IsVisible());
    const float gold = Profile().Gold;
    panel.ClickClaimX1();
    panel.ClickClaimX1();
    panel.ClickClaimX2();
    EXPECT_FLOAT_EQ(Profile().Gold, gold + 700);
}

// A player knocked out of a video chest's ring has not walked away: the fill goes on. One who walks off stops it.
TEST_F(OrmundWorldTest, AVideoChestsRingFillsOnForAStunnedPlayer) {
    TreasureChestReward& chest = *root->_miniEventManager->treasureChests[1];
    chest.transform().SetPosition(player->transform().position() + Vec3{12, 0, 0});
    chest.SetupChest(1500, true);
    const auto ring = chest.progressReward;
    const auto fill = [&](bool stunned) {
        ring->ResetProcess();
        player->Teleport(chest.transform().position());
        RunFrames(6);
        Action().IsStunned = stunned;
        player->Teleport(chest.transform().position() + Vec3{-12, 0, 0});
        RunFrames(3);
        const float before = ring->angle();
        RunSeconds(0.2f);
        Action().IsStunned = false;
        return before - ring->angle();
    };
    EXPECT_GT(fill(true), 10.0f);
    EXPECT_NEAR(fill(false), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Ormund
