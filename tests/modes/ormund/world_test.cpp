#include <map>
#include <set>

#include "engine/input/input.h"
#include "engine/platform/store.h"
#include "engine/ui/inspection.h"
#include "hub/events.h"
#include "modes/ormund/content/layout.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/mode.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/items/booster_manager.h"
#include "modes/ormund/world/items/map_stands.h"
#include "modes/ormund/world/items/mini_event_manager.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/portal.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/rivals/agent_walker.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "tests/modes/ormund/ormund_test.h"

namespace Ormund {
namespace {

class OrmundWorldTest : public OrmundSceneTest {
protected:
    House& Home() const { return root->PlayerHouse(); }
    pThirdPersonAction& Action() const { return *player->_pThirdPersonAction; }
    House& Rival() const { return *root->_houseManager->houseList.at(0); }

    Slot& HomeSlot(int index) const { return *Home().floors[0]->floorSlots.at(index); }
    Slot& RivalSlot(int index) const { return *Rival().floors[0]->floorSlots.at(index); }

    /// The player picks up the zibbit of a rival's slot.
    void Steal(Slot& slot) {
        Action().SetStealZibbitMonster(slot._zibbitMonster);
        Action().OnStealZibbitMonster();
    }
};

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

// The portal flips the profile's world before the scene is made again: what is bought or brought home meanwhile
// goes into the list of the world the scene was set up in.
TEST_F(OrmundWorldTest, AZibbitGoesIntoTheListOfTheScenesWorld) {
    ASSERT_EQ(root->sceneMode, GameMode::Normal);
    Profile().SetGameMode(GameMode::Cubeland);
    const auto bought = root->_zibbitSpawnManager->zibbits.at(0);
    Profile().Gold = 1e7f;
    Action().SetBuyZibbitMonster(bought);
    Action().OnBuyZibbitMonster();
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

// A hit is answered by the weapon in the player's hands: thrown, frozen, or held and then launched.
TEST_F(OrmundWorldTest, ARivalAnswersAHitByThePlayersWeapon) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.SetEnabled(false);  // its mind stays out of it; what a hit does runs on
    const auto choose = [&](WeaponType weapon) {
        root->weaponTypeChoose = weapon;
        if (const auto ui = UIMainManager::Instance(); ui && ui->inventoryPanel.IfMade())
            ui->inventoryPanel.IfMade()->weaponTypeChoose = weapon;
    };
    const auto shownFx = [&] {
        int shown = -1;
        for (int i = 0; i < std::ssize(bot._fxHits); ++i)
            if (bot._fxHits[i] && bot._fxHits[i]->IsActive()) shown = i;
        return shown;
    };
    struct Case {
        WeaponType weapon;
        bool showsFx, isHit, blocksHits;
        float standUp, thrownAfterOne, thrownAfterFour;  // metres from where it stood
    };
    const Case cases[] = {
        {WeaponType::Sword, true, true, false, 3, 12, 12},
        {WeaponType::IceSlap, true, false, true, 4, 0, 0},
        {WeaponType::InfinitySlap, true, false, false, 3, 0, 12},
        {WeaponType::BearTrap, false, false, false, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.weapon));
        RunSeconds(9);  // whatever the last case left runs out
        bot.SetHitInTree(false);
        bot._botAction->_IsHit = false;
        bot.timeToStandUp = -1;
        bot.ThrowOutTo({-52, 0, 10});
        player->Teleport({-52, 0, 7});
        RunFrames(2);
        const Vec3 start = bot.Position();
        choose(c.weapon);
        bot.TakeDamage(player->transform(), true);
        EXPECT_EQ(shownFx(), c.showsFx ? static_cast<int>(c.weapon) : -1);
        EXPECT_EQ(bot.IsHitAttack(), c.isHit);
        EXPECT_EQ(bot.IsHitInTree(), c.standUp > 0);
        EXPECT_EQ(bot.timeToStandUp, c.standUp);
        RunSeconds(1);
        EXPECT_NEAR(Distance(Flat(bot.Position()), Flat(start)), 0, c.thrownAfterOne > 0 ? 20 : 0.3f);
        if (c.thrownAfterOne > 0) EXPECT_GT(Distance(bot.Position(), start), c.thrownAfterOne);
        // A second hit meanwhile lands only where nothing blocks it.
        choose(WeaponType::Sword);
        const Vec3 before = bot.Position();
        bot._botAction->_IsHit = false;
        bot.TakeDamage(player->transform(), true);
        EXPECT_EQ(bot.IsHitAttack(), !c.blocksHits);
        bot._botAction->_IsHit = false;
        if (c.blocksHits) {
            RunSeconds(0.5f);
            EXPECT_LT(Distance(bot.Position(), before), 0.3f);
        }
        if (c.weapon == WeaponType::InfinitySlap) {
            // Launched from wherever the attacker stands when the hold ends.
            ASSERT_TRUE(RunUntil([&] { return !bot.isBeingKnockedBack; }, 2));
            bot.ThrowOutTo({-52, 0, 10});
            choose(c.weapon);
            bot.TakeDamage(player->transform(), true);
            RunSeconds(1);
            player->Teleport({-52, 0, 13});  // now on the other side
            RunSeconds(2.6f);
            EXPECT_LT(bot.Position().z, 8) << "thrown away from the attacker's new place";
        }
    }
}

// Thrown towards the plaza's fence, the player and a rival stop at it and land on the ground.
TEST_F(OrmundWorldTest, AKnockBackStopsAtTheFenceAndLands) {
    constexpr float Fence = 118;  // metres east of the plaza's middle
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.SetEnabled(false);
    player->Teleport({112, 0, -10});
    bot.ThrowOutTo({112, 0, -14});
    RunFrames(2);
    Action().KnockBack({104, 0, -10}, 15, 6, 1);  // fifteen metres a second, for a second
    Object& attacker = root->object().AddChild("Attacker", {104, 0, -14});
    bot.TakeDamage2(attacker);
    RunSeconds(3);
    for (const Vec3& where : {player->transform().position(), bot.Position()}) {
        EXPECT_LT(where.x, Fence);
        EXPECT_GT(where.x, 113);  // it was thrown, all the same
        EXPECT_NEAR(where.y, 0, 0.3f);
    }
}

// Thrown back, the player gets up a second after his hit clip ends, not when the push does, and another throw in
// that second is refused; a figure whose clip never ends gets up a second after the push.
TEST_F(OrmundWorldTest, AThrownPlayerGetsUpASecondAfterHisHitClipEnds) {
    struct Case {
        bool clipPlays;
        float stillDown, up;  // seconds after the throw
    };
    for (const Case& c : {Case{true, 1.3f, 1.6f}, Case{false, 1.9f, 2.2f}}) {
        SCOPED_TRACE(c.clipPlays);
        player->character->object().SetActive(c.clipPlays);
        const Vec3 start = player->transform().position();
        Action().KnockBack(start + Vec3{0, 0, -3}, 4, 2, 1);
        RunSeconds(c.stillDown);
        EXPECT_TRUE(Action().IsHit) << "the push is over, the clip's second is not";
        const Vec3 down = player->transform().position();
        Action().KnockBack(down + Vec3{0, 0, -3}, 4, 2, 1);
        RunFrames(3);
        EXPECT_LT(Distance(player->transform().position(), down), 0.05f) << "no second throw while down";
        RunSeconds(c.up - c.stillDown);
        EXPECT_FALSE(Action().IsHit);
        player->character->object().SetActive(true);
        RunSeconds(0.5f);
    }
}

// A shield takes a whole harm; its glow stays while one is left and goes with the last.
TEST_F(OrmundWorldTest, ShieldsTakeTheHarmsAndTheGlowGoesWithTheLast) {
    ASSERT_TRUE(player->_shieldFx);
    Profile().boosterProfile.shield = 2;
    root->_boosterManager->CheckBoosterShieldActive();
    const Vec3 start = player->transform().position();
    Action().KnockBack(start + Vec3{0, 0, -3}, 15, 6, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(Profile().boosterProfile.shield, 1);
    EXPECT_TRUE(player->_shieldFx->IsActive());
    EXPECT_LT(Distance(player->transform().position(), start), 0.3f) << "the shield took the throw";
    Root().Run(Action().SetStun(3));
    EXPECT_FALSE(Action().IsStunned);
    EXPECT_EQ(Profile().boosterProfile.shield, 0);
    EXPECT_FALSE(player->_shieldFx->IsActive());
}

// Laden with a stolen zibbit a rival walks at seven elevenths of its pace, the freeze slowing both alike; a spike
// trap gives the zibbit back and, three seconds on, puts the rival at its own door; its name tells its look.
TEST_F(OrmundWorldTest, ALadenRivalIsSlowAndASpikeTrapSendsItToItsDoor) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    EXPECT_NE(bot.object().name().find(fmt::format("(_{})", EnumName(bot._characterType))), std::string::npos);
    bot.StopTree();
    Place(RivalSlot(2));
    NavAgent& agent = *bot._botAction->_Agent;
    for (const float freeze : {1.0f, 0.5f}) {
        Profile().boosterProfile.speedRateAI = freeze;
        RunFrames(1);
        const float pace = agent.speed;
        ASSERT_TRUE(bot._botAction->PickUp(RivalSlot(2)));
        RunFrames(1);
        EXPECT_FLOAT_EQ(agent.speed, pace * 7 / 11);
        bot._botAction->RestoreStealSlot();
    }
    ASSERT_TRUE(bot._botAction->PickUp(RivalSlot(2)));
    const auto victim = bot.object().Find<TrapVictim>();
    ASSERT_TRUE(victim);
    victim->onSpikeTrap();
    EXPECT_EQ(RivalSlot(2)._state, SlotState::Full);
    RunSeconds(3.2f);
    const House& home = *root->_houseManager->houseList.at(bot._houseId);
    EXPECT_LT(Distance(Flat(bot.Position()), Flat(home.zibbitPoint->position())), 1);
}

// Until the inventory chooses, the player holds the sword; a choice of nothing leaves him with it.
TEST_F(OrmundWorldTest, TheWeaponThatRivalsAnswerIsTheInventorysChoice) {
    InventoryPanel& inventory = InventoryPanel::CheckSpawn();
    inventory.weaponTypeChoose = WeaponType::None;
    EXPECT_EQ(root->ChosenWeapon(), WeaponType::Sword);
    inventory.weaponTypeChoose = WeaponType::IceSlap;
    EXPECT_EQ(root->ChosenWeapon(), WeaponType::IceSlap);
}

TEST_F(OrmundWorldTest, AHitEffectOutOfRangeShowsNothing) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.ActivateFxHit(static_cast<int>(WeaponType::Sword));
    bot.ActivateFxHit(99);
    for (const auto& fx : bot._fxHits) EXPECT_FALSE(fx && fx->IsActive());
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

// The left half belongs to the stick: only a drag begun on the right half turns the view, even when it crosses over,
// and however far it goes the pitch stays within the rig's limits.
TEST_F(OrmundWorldTest, TheLookAreaTurnsByDragsBegunOnTheRightAndKeepsThePitch) {
    const Shared::OrbitFollow& rig = *root->_CameraController;
    const auto drag = [&](Vec2 from, Vec2 to) {
        Input::Device::FingerDown(4, from);
        RunFrames(2);
        Input::Device::FingerMove(4, to);
        RunFrames(2);
        Input::Device::FingerUp(4, to);
        RunFrames(2);
    };
    const auto pitch = [&] { return DeltaAngle(0, EulerAngles(rig.po->localRotation()).x); };
    const float yaw = rig.transform().yaw();
    drag({200, 300}, {500, 300});
    EXPECT_NEAR(DeltaAngle(yaw, rig.transform().yaw()), 0, 0.01f);
    drag({1000, 300}, {400, 300});
    EXPECT_GT(std::abs(DeltaAngle(yaw, rig.transform().yaw())), 5.0f);
    for (const float by : {600.0f, -600.0f, 600.0f}) {
        drag({1000, 360 - by / 2}, {1000, 360 + by / 2});
        EXPECT_GE(pitch(), rig.minY - 0.01f);
        EXPECT_LE(pitch(), rig.maxY + 0.01f);
    }
}

// A finger that goes without lifting, as when the game loses focus, leaves the camera still.
TEST_F(OrmundWorldTest, ALostFingerLeavesTheCameraStill) {
    Transform& rig = root->_CameraController->transform();
    Input::Device::FingerDown(3, {1000, 300});
    RunFrames(2);
    Input::Device::FingerMove(3, {1080, 300});
    RunFrames(2);
    ASSERT_TRUE(root->_CameraController->_touchField->Pressed);
    Input::Device::ReleaseAll();
    RunFrames(2);
    const Quat settled = rig.rotation();
    RunFrames(30);
    EXPECT_LT(Angle(rig.rotation(), settled), 0.01f);
}

// A held zoom creeps the view in; a quick double tap on the look area springs it out again, and it stays out. One tap,
// a slow pair or a pair on a button leaves the zoom alone.
TEST_F(OrmundWorldTest, ADoubleTapOnTheLookAreaSpringsTheViewOut) {
    const auto& collider = *root->_CameraController->_cameraCollider;
    const Vec2 look{1000, 300};
    const auto jump = root->_inGamePanel->object().FindChild("Jump");
    ASSERT_TRUE(jump);
    const auto button = Inspection::TouchPoint(*jump);
    ASSERT_TRUE(button);
    const auto tap = [&](Vec2 at) {
        Input::Device::FingerDown(5, at);
        Input::Device::FingerUp(5, at);
        RunFrames(3);
    };
    Input::Device::TurnWheel(look, 1);
    RunSeconds(1.5f);
    ASSERT_LT(collider.offer, -0.2f);

    float before = collider.offer;
    tap(look);
    RunSeconds(0.6f);
    tap(look);
    tap(*button);
    tap(*button);
    RunSeconds(0.5f);
    EXPECT_LT(collider.offer, before) << "still creeping in";

    before = collider.offer;
    tap(look);
    tap(look);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(collider.offer, 1);
    const float sprung = std::abs(root->_MainCamera->transform().localPosition().z);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(collider.offer, 1);
    EXPECT_GE(std::abs(root->_MainCamera->transform().localPosition().z), sprung - 0.01f);
}

// A shake jitters the rig and then gives it back to the follow, where it stood.
TEST_F(OrmundWorldTest, AShakeEndsWhereItBeganAndFollowsAgain) {
    player->Teleport(player->transform().position());
    RunSeconds(1);
    const Vec3 rest = root->_CameraController->transform().localPosition();
    root->ShakeCamera(0.3f, 0.5f);
    RunFrames(3);
    EXPECT_FALSE(root->_CameraController->enabled());
    EXPECT_GT(Distance(root->_CameraController->transform().localPosition(), rest), 0.0f);
    RunSeconds(0.5f);
    EXPECT_TRUE(root->_CameraController->enabled());
    EXPECT_TRUE(root->_CameraController->_cameraCollider->enabled());
    EXPECT_LT(Distance(root->_CameraController->transform().localPosition(), rest), 0.5f);
}

// The full-screen panels fly the view round to the player's front, and back.
TEST_F(OrmundWorldTest, TheShopViewFramesThePlayerAndFliesBack) {
    ASSERT_TRUE(player->_cameraFocus);
    root->SwitchCameraShop();
    RunSeconds(0.7f);
    EXPECT_TRUE(player->_cameraFocus->focusCamera->enabled());
    EXPECT_FALSE(root->_MainCamera->enabled());
    EXPECT_FALSE(root->_CameraController->_touchField->object().IsActive());
    ASSERT_TRUE(Ui().joystickMove);
    EXPECT_FALSE(Ui().joystickMove->object().IsActive());
    EXPECT_LT(Distance(player->_cameraFocus->transform().position(), player->_cameraFocus->target->position()), 0.05f);
    root->SwitchThirdPersionCamera();
    RunSeconds(0.25f);  // the stick comes back only as the view lands
    EXPECT_FALSE(Ui().joystickMove->object().IsActive());
    RunSeconds(0.45f);
    EXPECT_FALSE(player->_cameraFocus->focusCamera->enabled());
    EXPECT_TRUE(root->_MainCamera->enabled());
    EXPECT_TRUE(root->_CameraController->_touchField->object().IsActive());
    EXPECT_TRUE(Ui().joystickMove->object().IsActive());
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

// A trap spares its own house. Sprung, it lies open for its while and catches again, but its house books it once;
// then it is gone.
TEST_F(OrmundWorldTest, ATrapIsBookedOnceAndSparesItsOwnHouse) {
    TrapVictim& victim = *player->object().Find<TrapVictim>();
    int caught = 0, booked = 0;
    victim.onBearTrap = {root.Get(), [&] { ++caught; }};
    const Vec3 spot = player->transform().position() + Vec3{4, 0, 0};

    const auto own = ObjectPool::Instance().bearTraps.Take(0, spot);
    own->SetInfo(root->PlayerHouseId(), true);
    player->Teleport(spot);
    RunSeconds(0.3f);
    EXPECT_EQ(caught, 0);
    own->object().SetActive(false);

    player->Teleport(spot - Vec3{4, 0, 0});
    RunSeconds(0.3f);
    const auto theirs = ObjectPool::Instance().bearTraps.Take(0, spot);
    theirs->SetInfo(0, false);
    theirs->onSprung = {root.Get(), [&](Trap&) { ++booked; }};
    player->Teleport(spot);
    RunSeconds(0.3f);
    EXPECT_EQ(booked, 1);  // at the catch, not when it closes
    player->Teleport(spot - Vec3{4, 0, 0});
    RunSeconds(0.3f);
    player->Teleport(spot);
    RunSeconds(0.3f);
    EXPECT_EQ(caught, 2);
    EXPECT_EQ(booked, 1);
    player->Teleport(spot - Vec3{4, 0, 0});
    RunSeconds(3);
    EXPECT_FALSE(theirs->object().IsActive());
    player->Teleport(spot);
    RunSeconds(0.3f);
    EXPECT_EQ(caught, 2);
}

// The player's trap that catches a rival leaves his saved list, and the HUD's count, at once.
TEST_F(OrmundWorldTest, APlayersTrapThatCatchesARivalLeavesTheCountAtOnce) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 20));
    auto& inventory = Profile().inventoryProfile;
    inventory.posBearTrapUsed.clear();
    inventory.bearTrap = 1;
    const Vec3 spot = player->transform().position() + Vec3{6, 0, 0};
    ASSERT_TRUE(root->_trapManager->PlaceTrap(WeaponType::BearTrap, spot));
    const auto& pill = root->_inGamePanel->txtBearTrapUsedQuantity;
    ASSERT_TRUE(pill);
    EXPECT_TRUE(pill->object().parent()->IsActive());
    root->_houseManager->botLists.front()->ThrowOutTo(spot);
    RunSeconds(0.5f);  // well inside the time it lies open
    EXPECT_TRUE(inventory.posBearTrapUsed.empty());
    EXPECT_FALSE(pill->object().parent()->IsActive());
}

TEST_F(OrmundWorldTest, ATrapIsPlacedOnlyFromAFullHand) {
    Profile().inventoryProfile.bearTrap = 0;
    const auto before = Profile().inventoryProfile.posBearTrapUsed.size();
    EXPECT_FALSE(root->_trapManager->PlaceTrap(WeaponType::BearTrap, player->transform().position()));
    EXPECT_EQ(Profile().inventoryProfile.posBearTrapUsed.size(), before);
    Profile().inventoryProfile.bearTrap = 1;
    EXPECT_TRUE(root->_trapManager->PlaceTrap(WeaponType::BearTrap, player->transform().position()));
    EXPECT_EQ(Profile().inventoryProfile.bearTrap, 0);

    // What is no trap lays nothing down.
    const auto laid = root->_trapManager->object().childCount();
    root->_trapManager->Place(WeaponType::InfinitySlap, player->transform().position(), 0);
    EXPECT_EQ(root->_trapManager->object().childCount(), laid);
}

TEST_F(OrmundWorldTest, ARideIsMountedWithoutTheHarmOfItsLastRider) {
    root->GetVehicle(VehicleType::CandyCar);
    ASSERT_TRUE(root->_vehicleController);
    root->_vehicleController->IsHit = root->_vehicleController->IsStunned = true;
    root->ExitVehicle();
    EXPECT_FALSE(root->_vehicleController);
    EXPECT_EQ(Profile().inventoryProfile.vehicleEquip, VehicleType::None);
    root->EquipVehicle(VehicleType::CandyCar);
    ASSERT_TRUE(root->_vehicleController);
    EXPECT_FALSE(root->_vehicleController->IsHit);
    EXPECT_FALSE(root->_vehicleController->IsStunned);
    EXPECT_GT(Profile().inventoryProfile.goldPercentBonusVehicle, 0);
}

TEST_F(OrmundWorldTest, ATrapHoldsARideStillUnderItsRidersStars) {
    root->GetVehicle(VehicleType::CandyCar);
    const auto ride = root->_vehicleController;
    ASSERT_TRUE(ride);
    const auto stars = Action()._stunFx;
    ASSERT_TRUE(stars);
    auto& flags = *ride->object().Find<Shared::WalkerAction>();
    flags.IsMove = true;
    root->PlayerTriggerBearTrap();
    RunFrames(2);
    EXPECT_TRUE(ride->IsStunned);
    EXPECT_FALSE(flags.IsMove);
    EXPECT_TRUE(stars->IsActive());
    root->ExitVehicle();  // off the ride, the rider's stars go with the trap
    EXPECT_FALSE(stars->IsActive());
}

// A rival sees the player before its eyes wherever they meet, out on the road as in its house: within its sight range
// and a cone of 120 degrees, and not behind it nor beyond the range. Its mind then goes for him.
TEST_F(OrmundWorldTest, ARivalSeesThePlayerBeforeItWhereverTheyMeet) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 20));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.ThrowOutTo({-40, 0, -8});  // by the road, far from every house
    RunFrames(1);
    const Vec3 eye = bot.Position(), ahead = bot.transform().forward(), side = bot.transform().right();
    const float range = bot._botAction->_ViewRange;
    const struct {
        Vec3 offset;
        bool seen;
    } cases[] = {
        {ahead * (range - 0.5f), true},
        {(ahead * 0.6f + side * 0.8f) * 5.0f, true},   // 53 degrees aside
        {(ahead * 0.4f - side * 0.9f) * 5.0f, false},  // 66 degrees aside
        {-ahead * 3.0f, false},
        {ahead * (range + 0.5f), false},
    };
    for (const auto& [offset, seen] : cases) EXPECT_EQ(bot.CanSee(eye + offset), seen) << offset.x << " " << offset.z;

    // Kept before its eyes on the road, the player is seen and the rival comes at him.
    EXPECT_TRUE(RunUntil(
        [&] {
            player->Teleport(bot.Position() + bot.transform().forward() * 6.0f);
            return bot._isSeenPlayer;
        },
        3));
    const Vec3 spot = player->transform().position();
    EXPECT_TRUE(RunUntil([&] { return Distance(bot.Position(), spot) < bot._botAction->_AttackRange + 0.5f; }, 4));
    // Once seen he stays seen, also behind its back.
    player->Teleport(bot.Position() - bot.transform().forward() * 3.0f);
    RunFrames(5);
    EXPECT_TRUE(bot._isSeenPlayer);
}

// A spike trap's hold ends with the ride: mounted again, the ride is not sent home a second later, and a new trap's
// stars and stillness last their whole time.
TEST_F(OrmundWorldTest, ATrapsHoldDoesNotOutliveTheRide) {
    const Vec3 home = Home().GetPlayerPoint();
    player->Teleport(home + Vec3{0, 0, -30});
    RunFrames(2);
    root->GetVehicle(VehicleType::CandyCar);
    ASSERT_TRUE(root->_vehicleController);
    root->PlayerTriggerSpikeTrap();
    RunFrames(2);
    root->ExitVehicle();
    root->EquipVehicle(VehicleType::CandyCar);
    const auto ride = root->_vehicleController;
    ASSERT_TRUE(ride);
    const Vec3 mounted = ride->transform().position();
    ASSERT_GT(Distance(mounted, home), 20);
    RunSeconds(2);
    EXPECT_LT(Distance(ride->transform().position(), mounted), 3);  // still where it was mounted, not at home
    root->PlayerTriggerBearTrap();
    RunSeconds(1.5f);  // past the end of the first ride's hold
    EXPECT_TRUE(ride->IsStunned);
    EXPECT_TRUE(Action()._stunFx->IsActive());
    RunSeconds(2);
    EXPECT_FALSE(ride->IsStunned);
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

// A rival's blow lands by its weapon, live from the swing's striking moment to its end, and never on itself. A
// woman swings by the second flag, and the clip's end lowers it.
TEST_F(OrmundWorldTest, ARivalsSwingHitsByItsWeaponAndTheClipEndsIt) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.SetEnabled(false);  // its mind stays out of it
    BotAction& hands = *bot._botAction;
    ASSERT_TRUE(hands._SwordGo);
    ASSERT_TRUE(bot._botAnimation && bot._botAnimation->_playerTakeDamage == hands._SwordGo);
    struct Case {
        SexType sex;
        float apart;  // metres between the two
        bool hits;
    };
    for (const Case c :
         {Case{SexType::Man, 1.2f, true}, Case{SexType::Woman, 1.2f, true}, Case{SexType::Man, 4, false}}) {
        SCOPED_TRACE(fmt::format("{} at {} m", EnumName(c.sex), c.apart));
        RunSeconds(3);  // the last blow runs out
        Action().IsHit = false;
        bot._botAction->_IsHit = false;
        bot.ThrowOutTo({-52, 0, 10});
        player->Teleport({-52, 0, 10 - c.apart});
        RunFrames(2);
        Shared::TurnTowards(bot.transform(), player->transform().position());
        hands._SexType = c.sex;
        hands.SetAttack(true);
        EXPECT_EQ(hands._IsAttack, c.sex == SexType::Man);
        EXPECT_EQ(hands._IsAttack2, c.sex == SexType::Woman);
        EXPECT_FALSE(Action().IsHit) << "nothing lands before the clip's striking moment";
        bool hit = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                hit = hit || Action().IsHit;
                return !hands.IsAttacking();
            },
            3))
            << "the clip's end lowers the flag";
        EXPECT_EQ(hit, c.hits);
        EXPECT_FALSE(bot._botAction->_IsHit) << "its own weapon spares it";
        EXPECT_FALSE(hands._SwordGo->attackCollider->enabled());
    }
}

TEST_F(OrmundWorldTest, ARivalShopsFiftyToTwoHundredTwentyMetresFromTheRoadsStart) {
    ZibbitSpawnManager& road = *root->_zibbitSpawnManager;
    const Vec3 start = road.spawnPoint->position();
    const auto at = [&](float metres) {
        const Vec3 where = start + Vec3{0, 0, metres};
        const auto zibbit = ObjectPool::Instance().InstantiateZibbitMonster(ZibbitType::TimCheese, where);
        zibbit->SetInfo(Manager().GetRawZibbit(ZibbitType::TimCheese));
        zibbit->agent->SetEnabled(false);
        zibbit->transform().SetPosition(where);
        return zibbit;
    };
    const auto near = at(49.9f), from = at(50), to = at(220), far = at(220.1f), middle = at(120);
    struct Case {
        std::vector<Ref<ZibbitMonster>> road;
        Ref<ZibbitMonster> chosen;
    };
    for (const Case& c : {Case{{near, far}, nullptr}, Case{{to, middle, from}, from}, Case{{far, to}, to}}) {
        road.zibbits = c.road;
        EXPECT_EQ(road.GetNearestZibbitToSpawnPoint(), c.chosen);
    }
}

TEST_F(OrmundWorldTest, AtMostThreePetsFollow) {
    for (const PetType pet : {PetType::Bunny, PetType::Fox, PetType::FlamingCorgy, PetType::WhiteDragon})
        root->EquipPet(pet);
    EXPECT_EQ(root->petControllers.size(), 3u);
    root->UnequipPet(PetType::Fox);
    EXPECT_EQ(root->petControllers.size(), 2u);
    EXPECT_EQ(Profile().inventoryProfile.petEquip.size(), 2u);
}

// A rival comes to its house on the ride it keeps, or on foot for good: none fetches one once all have moved in.
TEST_F(OrmundWorldTest, EachRivalMovesInOnTheRideItKeeps) {
    const auto rides = [](const BotController& bot) {
        return !bot.object().FindAllInChildren<VehicleForBot>().empty();
    };
    std::map<const BotController*, bool> cameOn;
    (void)RunUntil(
        [&] {
            for (const auto& bot : root->_houseManager->botLists)
                if (bot) cameOn.try_emplace(bot.Get(), rides(*bot));
            return false;
        },
        36);  // the last rival is in by then, and the houses are armed
    ASSERT_GE(cameOn.size(), 6u);
    for (const auto& bot : root->_houseManager->botLists) EXPECT_EQ(rides(*bot), cameOn.at(bot.Get()));
}

TEST_F(OrmundWorldTest, APetLeftFarBehindRunsAfterItsOwnerAndNeverJumps) {
    root->EquipPet(PetType::Bunny);
    ASSERT_EQ(root->petControllers.size(), 1u);
    const Ref<PetController> pet = root->petControllers.front();
    RunSeconds(1);
    const Vec3 far{0, 0, -58};
    ASSERT_GT(Distance(pet->transform().position(), far), 45);
    player->Teleport(far);
    RunSeconds(0.2f);
    EXPECT_GT(Distance(pet->transform().position(), player->transform().position()), 40);
    EXPECT_EQ(pet->agent->speed, pet->speedFast);
    EXPECT_TRUE(
        RunUntil([&] { return Distance(pet->transform().position(), player->transform().position()) < 6; }, 20));
}

}  // namespace
}  // namespace Ormund

namespace Ormund {
namespace {

// Left alone for ten minutes, every rival keeps at its trade: it buys on the road, steals, takes home and locks its
// house, and none stands stuck.
TEST_F(OrmundWorldTest, RivalsLeftAloneKeepBuyingStealingAndLocking) {
    constexpr float Minutes = 10, Step = 0.5f, StuckTime = 90;  // seconds without moving that count as stuck
    ASSERT_TRUE(RunUntil([&] { return root->_houseManager->botLists.size() >= 6; }, 40));
    player->Teleport({0, 0, -58});  // out of everyone's way
    struct Trade {
        std::set<const ZibbitMonster*> bought;
        int thefts = 0, deposits = 0, locks = 0;
        Ref<ZibbitMonster> load;  // what it carries
        bool locked = false;
        Vec3 where{};
        double still = 0;  // since when it has not moved
    };
    const auto& bots = root->_houseManager->botLists;
    std::map<int, Trade> trades;  // by house
    for (const auto& bot : bots) trades[bot->_houseId] = {.where = bot->Position(), .still = Time::Now()};
    for (double end = Time::Now() + Minutes * 60; Time::Now() < end;) {
        RunSeconds(Step);
        for (const auto& bot : bots) {
            Trade& trade = trades[bot->_houseId];
            const auto load = bot->_botAction->IsCarrying() ? bot->_botAction->_StealSlot->_zibbitMonster : nullptr;
            if (load && !trade.load) ++trade.thefts;
            // One that it lost to a hit or a trap went back where it came from: a deposit stands in its own house.
            if (!load && trade.load && trade.load->slot && trade.load->slot->_house->houseID == bot->_houseId)
                ++trade.deposits;
            trade.load = load;
            const bool locked = !root->_houseManager->houseList.at(bot->_houseId)->IsUnlocked();
            trade.locks += locked && !trade.locked;
            trade.locked = locked;
            if (Distance(trade.where, bot->Position()) > 1) trade.where = bot->Position(), trade.still = Time::Now();
            EXPECT_LT(Time::Now() - trade.still, StuckTime) << bot->object().name() << " stands stuck";
        }
        for (const auto& zibbit : root->_zibbitSpawnManager->zibbitParent->object().FindAllInChildren<ZibbitMonster>())
            if (zibbit->isMoveToSlot && zibbit->slot && trades.contains(zibbit->slot->_house->houseID))
                trades[zibbit->slot->_house->houseID].bought.insert(zibbit.Get());
    }
    for (const auto& bot : bots) {
        const Trade& trade = trades[bot->_houseId];
        SCOPED_TRACE(bot->object().name());
        EXPECT_GE(trade.bought.size(), 2u);
        EXPECT_GE(trade.thefts, 2);
        EXPECT_GE(trade.deposits, 1);
        EXPECT_GE(trade.locks, 2);
    }
}

}  // namespace
}  // namespace Ormund

namespace Ormund {
namespace {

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

/// A save with a ride and a pet unlocked.
class OrmundSavedBonusTest : public OrmundWorldTest {
protected:
    void SetUp() override {
        Store::SetText("vehicle_unlocked", "2");
        Store::SetText("pet_unlocked", "8");
        OrmundWorldTest::SetUp();
    }
};

TEST_F(OrmundSavedBonusTest, TheBonusOfWhatIsUnlockedCountsFromTheStart) {
    const InventoryProfiles& inventory = Profile().inventoryProfile;
    EXPECT_GT(inventory.goldPercentBonusVehicle, 0);
    EXPECT_FLOAT_EQ(inventory.goldPercentBonusVehicle,
                    Manager().tables.rawVehicleData.Find(VehicleType::CandyCar)->ProfitBonus / 100);
    EXPECT_FLOAT_EQ(inventory.goldPercentBonusPet, Manager().tables.rawPetData.Find(PetType::Fox)->ProfitBonus / 100);
}

}  // namespace
}  // namespace Ormund

namespace Ormund {
namespace {

/// One rival left to itself: the minds of the others are kept at rest and every other house stays locked, except
/// one that a case opens.
class OrmundRivalMindTest : public OrmundWorldTest {
protected:
    void SetUp() override {
        OrmundWorldTest::SetUp();
        ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
        bot = root->_houseManager->botLists.front();
        player->Teleport({0, 0, -58});  // out of its sight
    }

    bool RunAlone(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                for (const auto& other : root->_houseManager->botLists)
                    if (other != bot) other->StopTree();
                for (const auto& house : root->_houseManager->houseList)
                    if (house->houseID != bot->_houseId && house.Get() != open && house->IsUnlocked())
                        house->SetLockDoor();
                return done();
            },
            seconds);
    }

    House& Own() const { return *root->_houseManager->houseList.at(bot->_houseId); }
    const std::vector<Ref<Slot>>& OwnSlots() const { return Own().floors[0]->floorSlots; }
    int FullSlots() const {
        return static_cast<int>(std::ranges::count_if(OwnSlots(), [](const auto& slot) { return slot->IsFull(); }));
    }
    void FillOwnFloor() {
        for (const auto& slot : OwnSlots())
            if (slot->IsEmpty()) Place(*slot);
    }
    /// Its mind afresh, with these wishes.
    void Restart(bool canBuy, bool canSteal) {
        bot->StopTree();
        bot->_canBuyZibbit = canBuy;
        bot->_canStealZibbit = canSteal;
        bot->StartTree();
    }

    Ref<BotController> bot;
    const House* open = nullptr;
};

// With floor 1 full, a rival makes room, five zibbits sold, for what it brings home (at once, before it walks) and
// once it has locked up; one that sets out to buy, its house locked, sells nothing and buys nothing.
TEST_F(OrmundRivalMindTest, AFullFloorIsSoldOffForALoadOrALockButNotForAPurchase) {
    const struct {
        const char* name;
        bool carrying, buying;
        float seconds;
        bool sold;
    } cases[] = {
        {"buying", false, true, 40, false},
        {"bringing one home", true, false, 0.5f, true},
        {"locking up", false, false, 90, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bot->StopTree();
        FillOwnFloor();
        const int full = FullSlots();
        ASSERT_EQ(full, std::ssize(OwnSlots()));
        Ref<ZibbitMonster> load;
        if (c.carrying) {
            load = Place(HomeSlot(0));
            ASSERT_TRUE(bot->_botAction->PickUp(HomeSlot(0)));
        }
        Own().StopLockBase();
        if (c.buying) Own().SetLockDoor();  // no lock-up to sell for
        const auto onTheRoad = root->_zibbitSpawnManager->zibbits.size();
        Restart(c.buying, false);
        EXPECT_EQ(RunAlone([&] { return FullSlots() < full; }, c.seconds), c.sold);
        if (c.sold) EXPECT_EQ(FullSlots(), full - 5);
        if (!c.carrying) EXPECT_FALSE(Own().IsUnlocked());
        if (c.buying) EXPECT_GE(root->_zibbitSpawnManager->zibbits.size() + 1, onTheRoad);
        if (load) {
            EXPECT_TRUE(RunAlone([&] { return !bot->_botAction->IsCarrying(); }, 60));
            ASSERT_TRUE(load->slot);
            EXPECT_EQ(load->slot->_house->houseID, bot->_houseId);
            EXPECT_TRUE(std::ranges::count(OwnSlots(), load->slot));  // floor 1
        }
    }
}

// Within 5 m, in space, of a zibbit in someone else's open house a rival takes it there and then; a little farther it
// still has to walk.
TEST_F(OrmundRivalMindTest, ARivalTakesAZibbitFromFiveMetresAway) {
    House& theirs = *root->_houseManager->houseList.at(bot->_houseId == 0 ? 1 : 0);
    open = &theirs;
    theirs.StopLockBase();
    Own().SetLockDoor();  // nothing to lock up for
    RunAlone([] { return true; }, 1);
    ASSERT_TRUE(theirs.IsUnlocked());
    for (const auto& slot : theirs.floors[0]->floorSlots)
        if (slot->IsFull()) slot->Sell();
    Slot& slot = *theirs.floors[0]->floorSlots.at(3);
    const auto zibbit = Place(slot);
    const Vec3 at = zibbit->transform().position();
    const Vec3 inwards = Normalized(Flat(theirs.GetCollectionTransform().position() - at));
    for (const auto& [away, taken] : {std::pair{4.6f, true}, std::pair{5.8f, false}}) {
        SCOPED_TRACE(away);
        bot->StopTree();
        bot->_botAction->RestoreStealSlot();
        bot->ThrowOutTo(at + inwards * away);
        RunFrames(1);
        ASSERT_NEAR(Distance(bot->Position(), at), away, 0.3f);
        Restart(false, true);
        RunAlone([] { return false; }, 0.1f);
        EXPECT_EQ(bot->_botAction->IsCarrying(), taken);
    }
}

// A rival that wishes neither to buy nor to steal comes to both in time, drawn as its pauses end.
TEST_F(OrmundRivalMindTest, ThePausesOfARivalGiveItTheWishToBuyAndToSteal) {
    Restart(false, false);
    bool buy = false, steal = false;
    RunAlone(
        [&] {
            buy |= bot->_canBuyZibbit;
            steal |= bot->_canStealZibbit;
            return buy && steal;
        },
        120);
    EXPECT_TRUE(buy);
    EXPECT_TRUE(steal);
}

// A rival that has the player within reach swings at him once every two seconds, however quickly its swing ends.
TEST_F(OrmundRivalMindTest, ARivalInReachSwingsEveryTwoSeconds) {
    Own().SetLockDoor();  // nothing to lock up for
    Restart(false, false);
    bot->ThrowOutTo({-40, 0, -8});  // by the road, far from every house
    RunFrames(1);
    BotAction& hands = *bot->_botAction;
    int swings = 0;
    bool swinging = false;
    double first = -1;
    const auto keepInReach = [&] {
        player->Teleport(bot->Position() + bot->transform().forward() * 1.2f);
        Action().IsHit = false;
        if (hands.IsAttacking() && !swinging) {
            ++swings;
            if (first < 0) first = Time::Now();
        }
        swinging = hands.IsAttacking();
    };
    ASSERT_TRUE(RunAlone(
        [&] {
            keepInReach();
            return swings > 0;
        },
        4));
    RunAlone(
        [&] {
            keepInReach();
            return Time::Now() - first >= 5.5;
        },
        6);
    EXPECT_EQ(swings, 3);  // at 0, 2 and 4 s
}

}  // namespace
}  // namespace Ormund
