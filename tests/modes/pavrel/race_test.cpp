/*
 * Plays the race in its real scene and checks the rules that span several objects: finishing,
 * dying, respawning, rivals, world switches, panels and the camera. Each test calls Enter first,
 * then sets up a situation by moving objects or changing the profile, lets frames or seconds pass,
 * and looks at the outcome through Level(), Profile(), Ui() or Hud(). Nothing reacts until time
 * runs, so the waits are part of the set-up. Screen size and time scale are global, and the tests
 * that change them put them back at the end.
 */
#include <map>
#include <set>

#include "art/layers.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/ui/world_text.h"
#include "hub/game_manager.h"
#include "modes/pavrel/content/content.h"
#include "modes/pavrel/content/layout.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/mode.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/player/player_move.h"
#include "modes/pavrel/player/player_weapon.h"
#include "modes/pavrel/pool.h"
#include "modes/pavrel/progress/rebirth_panel.h"
#include "modes/pavrel/progress/upgrade_shop.h"
#include "modes/pavrel/rivals/bot_controller.h"
#include "modes/pavrel/world/enemies.h"
#include "modes/pavrel/world/finish_line.h"
#include "modes/pavrel/world/gap_sign.h"
#include "modes/pavrel/world/map_controller.h"
#include "modes/pavrel/world/summon_button.h"
#include "modes/shared/camera/follow_player.h"
#include "tests/modes/mode_test.h"
#include "tests/modes/pavrel/pavrel_test.h"

namespace Pavrel {
namespace {

/// The race's real scene, with World1's course prepared and no enemies but those that a test sends.
class PavrelRace : public Common::ModeTest {
protected:
    // The second lets the course and the player come up. The clearing comes last, so that enemies
    // sent during that second are gone too. It returns void because the ASSERT macros need that.
    void Enter() {
        Open(Mode());
        RunSeconds(1);
        ASSERT_TRUE(Level().player);
        Level().EnemyController->ClearAllEnemies();
    }

    // Looks the player up anew on each call. A respawn can put another object from the pool in its
    // place, so a reference kept across one may point at the former player.
    static Player& ThePlayer() { return *Level().player; }
    static FinishLine& Finish() { return *Scenes::Find<FinishLine>(); }

    // Puts the player straight onto a trigger. The frames afterwards give the engine time to
    // notice the contact.
    void RunInto(Vec3 position) {
        ThePlayer().transform().SetPosition(position);
        RunFrames(3);
    }
};

TEST_F(PavrelRace, TheFinishPaysOnceTheNotesHaveFlownAndAReturnToTheStart) {
    Enter();
    // Read before the run, as the amount that the finish is about to pay. It already contains the
    // doubling.
    const std::int64_t reward = Profile().CalculateFinalReward();
    RunInto(Level().MapController->posFinishLine->position());
    EXPECT_TRUE(Finish().IsProcessing());
    EXPECT_EQ(Profile().Cash(), 0) << "paid before the notes arrived";
    ASSERT_TRUE(RunUntil([] { return !Finish().IsProcessing(); }, 5));
    // Doubled cash doubles the credit once more.
    EXPECT_EQ(Profile().Cash(), 2 * reward);
    // Being paid and being sent back belong together: once the line is free again, the player must
    // stand within a metre of the start.
    EXPECT_LT(Distance(ThePlayer().transform().position(), Level().MapController->posSpawnPlayer->position()), 1);
    EXPECT_EQ(Store::GetInt(FinishLine::TotalFinishesKey, 0), 1);
}

TEST_F(PavrelRace, ARewardStillInTheAirIsPaidWhenThePlayerGoesHome) {
    Enter();
    const std::int64_t reward = Profile().CalculateFinalReward();
    RunInto(Level().MapController->posFinishLine->position());
    // Held before the clean-up, so that the check after it does not depend on finding the line in
    // the scene again.
    const Ref<FinishLine> finish = Finish();
    ASSERT_TRUE(finish->IsProcessing());
    // No time passes between this call and the checks, so the clean-up has to pay the pending
    // reward itself instead of waiting for the notes.
    Level().CleanupLevelSetting();  // the way home, before the save
    EXPECT_EQ(Profile().Cash(), 2 * reward);
    EXPECT_FALSE(finish->IsProcessing());
    // A separate profile read from the store tells a reward that was saved from one that was
    // merely added to the live balance.
    PlayerProfile saved;
    saved.Load();
    EXPECT_EQ(saved.Cash(), 2 * reward) << "not saved";
}

TEST_F(PavrelRace, ARivalThatCrossesWhileARewardFliesIsLeftAlone) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return !Level().aiPlayerController->GetActiveBots().empty(); }, 3));
    BotController& bot = *Level().aiPlayerController->GetActiveBots().front();
    RunInto(Level().MapController->posFinishLine->position());
    // Three metres to the side of the player, who is on the line at this moment.
    bot.navAgent->Warp(Level().MapController->posFinishLine->position() + Vec3{3, 0, 0});
    RunFrames(3);
    // 290 is far down the course, so a rival that had been sent back to the start would be well
    // below it.
    EXPECT_GT(bot.transform().position().z, 290) << "sent back while the line was busy";
    ASSERT_TRUE(RunUntil([] { return !Finish().IsProcessing(); }, 5));
    RunFrames(3);
    EXPECT_GT(bot.transform().position().z, 290) << "sent back once the reward was paid";
}

// A player from the pool must not keep the death, the finish or the return of its last life.
TEST_F(PavrelRace, APlayerTakenAgainFromThePoolStartsAfresh) {
    Enter();
    // Leaves the old life with both flags set and its delayed return to the start still pending,
    // which is the worst state to inherit.
    ThePlayer().ReachFinish();
    ThePlayer().Die();
    Level().RespawnPlayerOnly(true);
    Player& fresh = ThePlayer();
    EXPECT_FALSE(fresh.isDie);
    EXPECT_FALSE(fresh.isReachedFinish);
    EXPECT_FALSE(fresh.isCannotMove);
    // Far from the start on purpose: if the old return still fired, z would fall from 60 towards
    // the start and fail the check for 50.
    fresh.transform().SetPosition({0, 0, 60});
    RunSeconds(1.5f);  // past the old life's return to the start
    EXPECT_GT(fresh.transform().position().z, 50);
    EXPECT_EQ(fresh.playerHealth->healthCur, fresh.playerHealth->health);
}

TEST_F(PavrelRace, ANewSkinKeepsTheHealthAndAHealthOfNoneDiesAgain) {
    Enter();
    // This reference belongs to the first player; after each respawn below the health is reached
    // through ThePlayer() again.
    auto& health = *ThePlayer().playerHealth;
    health.SyncHealth(35);
    ThePlayer().transform().SetPosition({2, 0, 40});
    // With false the new player takes over the place and health of the old one; with true, as
    // further down, it begins at full health.
    Level().RespawnPlayerOnly(false);
    EXPECT_EQ(ThePlayer().playerHealth->healthCur, 35);
    EXPECT_LT(Distance(ThePlayer().transform().position(), {2, 0, 40}), 0.5f);

    // A health of 0 is carried over like any other, so the new player has to die at once rather
    // than stand there with none.
    ThePlayer().playerHealth->SyncHealth(0);
    Level().RespawnPlayerOnly(false);
    EXPECT_TRUE(ThePlayer().isDie);

    Level().RespawnPlayerOnly(true);  // a rebirth
    EXPECT_EQ(ThePlayer().playerHealth->healthCur, ThePlayer().playerHealth->health);
}

TEST_F(PavrelRace, AnEnemyHurtsThePlayerOnceInTwoSecondsAndKeepsItsHeight) {
    Enter();
    const auto& map = *Level().MapController;
    auto& enemies = *Level().EnemyController;
    enemies.SpawnRandomEnemy(WordType::World1, map.posSpawnEnemy->position(), map.posFinishPoint->position());
    ASSERT_EQ(enemies.ActiveEnemies().size(), 1u);
    Enemy67Controller& enemy = *enemies.ActiveEnemies().front();
    auto& health = *ThePlayer().playerHealth;
    const int full = health.healthCur;
    // Enemies run towards smaller z, so 4 m less puts the player directly in the enemy's path.
    ThePlayer().transform().SetPosition(enemy.transform().position() + Vec3{0, 0, -4});
    RunFrames(30);
    EXPECT_EQ(health.healthCur, full - enemy.damage);
    // Well inside the two seconds, while the enemy may still be touching the player; one hit must
    // remain one hit.
    RunSeconds(0.5f);
    EXPECT_EQ(health.healthCur, full - enemy.damage) << "hit again within the cool-down";

    // Above the lane it stays above it, however low its end point.
    const Vec3 high = map.posSpawnEnemy->position() + Vec3{0, 3, 0};
    enemies.SpawnRandomEnemy(WordType::World1, high, map.posFinishPoint->position());
    // The newest enemy is at the back of the list; the first one may still be running in front of
    // it.
    Enemy67Controller& flier = *enemies.ActiveEnemies().back();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(flier.transform().position().y, high.y);
    // Progress along the lane is checked as well, since an enemy that never moved would trivially
    // keep its height.
    EXPECT_LT(flier.transform().position().z, high.z - 10);
}

TEST_F(PavrelRace, ARivalWithNoHealthLeftDiesOnceAndComesBackOnce) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return !Level().aiPlayerController->GetActiveBots().empty(); }, 3));
    BotController& bot = *Level().aiPlayerController->GetActiveBots().front();
    bot.botHealth->TakeDamage(10000);
    // A second fatal blow and a plain hit follow before any frame runs. Neither may start another
    // death or another return.
    bot.botHealth->TakeDamage(10000);
    bot.TakeDamage(EffectType::Normal);
    ASSERT_TRUE(RunUntil([&] { return bot.isDead; }, 4));
    const Vec3 lyingAt = bot.transform().position();
    RunSeconds(1);
    EXPECT_LT(Distance(bot.transform().position(), lyingAt), 0.5f) << "a dead rival walked";
    ASSERT_TRUE(RunUntil([&] { return !bot.isDead; }, 6));
    EXPECT_EQ(bot.botHealth->currentHealth, bot.botHealth->maxHealth);
    // A second return would choose a spawn position again, so a changed value gives it away even
    // if the rival is alive at the end.
    const Vec3 reborn = bot.initialSpawnPosition;
    // Longer than the five seconds that a rival lies at most, so a second return still waiting
    // would have come by then.
    RunSeconds(8);
    EXPECT_FALSE(bot.isDead);
    EXPECT_EQ(bot.initialSpawnPosition, reborn) << "came back twice";
}

TEST_F(PavrelRace, ARivalFallsWhenItsHealthIsGoneAndRisesThreeToFiveRealSecondsLater) {
    Enter();
    // Several rivals are needed for the last check: with only one, there would be no lengths of
    // lying to compare.
    ASSERT_TRUE(RunUntil([] { return Level().aiPlayerController->GetActiveBots().size() >= 4; }, 3));
    const auto bots = Level().aiPlayerController->GetActiveBots();
    // At half speed, a wait of 3 to 5 s on game time would take 6 to 10 real seconds, so the
    // bounds below tell the two clocks apart.
    Time::SetScale(0.5f);
    std::map<BotController*, double> fellAt, roseAt;
    for (const auto& bot : bots) {
        bot->TakeDamage(EffectType::FreezeHit);  // a stun of 2 s, which the death cuts short
        RunFrames(2);
        bot->botHealth->TakeDamage(10000);
        // Checked without running a frame: the death must take hold at once and not wait for the
        // stun to end.
        EXPECT_TRUE(bot->isDead) << "went on with its stun";
        // Each rival gets its own starting time, because the frames run in this loop make them
        // fall one after another.
        fellAt[&*bot] = Time::UnscaledNow();
    }
    RunFrames();
    for (const auto& bot : bots) EXPECT_EQ(bot->AiState, AiState::Die);
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& bot : bots) {
                // Notes only the first moment at which a rival is up, so looking at it again in
                // later frames does not lengthen its time.
                if (!bot->isDead && !roseAt.contains(&*bot)) roseAt[&*bot] = Time::UnscaledNow();
            }
            return roseAt.size() == bots.size();
        },
        6));
    std::set<int> tenthsLying;
    for (const auto& bot : bots) {
        const double lay = roseAt[&*bot] - fellAt[&*bot];
        // The 0.05 s on either side of 3 and 5 allow for the frame in which the change is noticed.
        EXPECT_GE(lay, 2.95) << "got up early";
        EXPECT_LE(lay, 5.05) << "not on real time";
        // Times are compared in tenths of a second: 3.24 s gives 32 and 3.81 s gives 38. More than
        // one value shows that the length varies between rivals.
        tenthsLying.insert(static_cast<int>(lay * 10));
    }
    EXPECT_GT(tenthsLying.size(), 1u) << "every rival lay as long";
    Time::SetScale(1);
}

TEST_F(PavrelRace, ARivalsEventsLeadOnlyWhereItsTableSays) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return !Level().aiPlayerController->GetActiveBots().empty(); }, 3));
    BotBehaviour& mind = Level().aiPlayerController->GetActiveBots().front()->Behaviour();
    using enum AiState;
    using enum FSMTranstion;
    struct Case {
        AiState from;
        FSMTranstion event;
        AiState to;
    };
    // The rows come in two kinds: events that the state answers with a new state, and events it
    // has no answer to, which must leave it as it was.
    for (const Case& c : {Case{MoveToShop, ToMove, Move}, Case{MoveToShop, ToJump, MoveToShop}, Case{Idle, ToDie, Die},
                          Case{Idle, ToAttack, Idle}, Case{Die, ToIdle, Idle}, Case{Die, ToMove, Die},
                          Case{FindTarget, ToAttack, Attack}, Case{Attack, ToFinishLine, Attack}}) {
        // Sets the starting state directly, without an event, so that each row is independent of
        // the one before.
        mind.ChangeState(c.from);
        ASSERT_EQ(mind.GetCurrentState(), c.from);
        mind.SendEvent(c.event);
        EXPECT_EQ(mind.GetCurrentState(), c.to) << EnumName(c.from) << " on " << EnumName(c.event);
        // The public field has to follow the getter, or code reading the one would act on a
        // different state than code reading the other.
        EXPECT_EQ(mind.CurrentState, c.to);
    }
}

TEST_F(PavrelRace, ARivalsNameFacesTheWayTheCameraLooks) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return !Level().aiPlayerController->GetActiveBots().empty(); }, 3));
    RunSeconds(2);  // the camera settles behind the player
    const auto bot = Level().aiPlayerController->GetActiveBots().front();
    // Turned across the lane: a name that merely followed the rival's body would now point
    // sideways.
    bot->transform().SetRotation(LookRotation(Axis::Right));
    RunFrames(2);
    const Vec3 look = Camera::Main()->transform().forward();
    // The name points the same way as the camera, not back at it. A dot product of 0.999 allows an
    // angle of about 2.6 degrees.
    EXPECT_GT(Dot(bot->botName->transform().forward(), look), 0.999f);
}

TEST_F(PavrelRace, ASecondWorldSwitchWhileOneRunsIsIgnored) {
    // World2 and World3 are scenes of their own, which the switch can load only if the catalogue
    // knows them.
    Scenes::SetCatalogue(WorldScenes());
    Enter();
    Level().SwitchToWorld(WordType::World2);
    // Asked for while the first switch is under way, so it is dropped. It is not queued either:
    // the course after the wait is World2's.
    Level().SwitchToWorld(WordType::World3);
    ASSERT_TRUE(RunUntil([] { return !Level().IsSwitching(); }, 10));
    ASSERT_TRUE(Level().MapController);
    EXPECT_EQ(Level().MapController->wordType, WordType::World2);
    EXPECT_TRUE(Scenes::Named("Scn_67pz 1"));
    EXPECT_FALSE(Scenes::Named("Scn_67pz 2"));
    // World1's course lives in the race's own scene, so leaving it means hiding its container, not
    // unloading a scene.
    EXPECT_FALSE(Level().mapWorld1Container->IsActive());

    Level().SwitchToWorld(WordType::World1);
    ASSERT_TRUE(RunUntil([] { return !Level().IsSwitching(); }, 10));
    EXPECT_EQ(Level().MapController->wordType, WordType::World1);
    // On the way back the loaded scene has to go, or two courses would be present at once.
    EXPECT_FALSE(Scenes::Named("Scn_67pz 1"));
}

TEST_F(PavrelRace, SummonAllStopsWithTheCourseThatItsButtonStandsOn) {
    Scenes::SetCatalogue(WorldScenes());
    Enter();
    // The enemy types that the table assigns to World1. They are how its enemies are recognised on
    // another course.
    std::set<EnemyType> world1;
    for (const auto& row : Game().rawEnemyDataData.rawEnemyDatas) {
        if (row.WordType == WordType::World1) world1.insert(row.EnemyType);
    }
    // With a single type nothing would be left to send after the switch, and the test would prove
    // nothing.
    ASSERT_GE(world1.size(), 2u);
    const auto& buttons = Level().MapController->buttons;
    const auto all =
        std::ranges::find(buttons, ButtonOnMapType::SummonAll67, [](const auto& b) { return b->buttonType; });
    ASSERT_NE(all, buttons.end());
    (*all)->CheckStatusAndExecute();
    // One frame starts the summoning; the switch then falls in the middle of it.
    RunFrames();
    Level().SwitchToWorld(WordType::World2);
    ASSERT_TRUE(RunUntil([] { return !Level().IsSwitching(); }, 10));
    // One that came before the switch may still be on its way; no more may follow it.
    const auto world1Enemies = [&] {
        std::set<Enemy67Controller*> live;
        for (const auto& enemy : Scenes::FindAll<Enemy67Controller>()) {
            // Inactive enemies, such as those resting in a pool, are not on the lane and do not
            // count.
            if (enemy->object().IsActive() && world1.contains(enemy->EnemyType)) live.insert(&*enemy);
        }
        return live;
    };
    const auto atSwitch = world1Enemies();
    // Two seconds for each type, which gives the rest of the summoning ample time to show itself
    // if it were still running.
    for (int second = 0; second < 2 * std::ssize(world1); ++second) {
        RunSeconds(1);
        for (Enemy67Controller* enemy : world1Enemies()) {
            EXPECT_TRUE(atSwitch.contains(enemy)) << "World1's came on the new lane: " << EnumName(enemy->EnemyType);
        }
    }
}

// The hit box of a slap in hand wraps its wielder too.
TEST_F(PavrelRace, AnIceSlapFreezesTheRivalInReachButNeverItsWielder) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return !Level().aiPlayerController->GetActiveBots().empty(); }, 3));
    // The slap is unlocked and equipped in the profile first, because loading it into the hand
    // reads the choice from there.
    EquipProfile().SetUnlockSlap(SlapType::IceSlap);
    EquipProfile().slapEquip = SlapType::IceSlap;
    auto& weapon = *ThePlayer().playerWeapon;
    weapon.LoadCurrentSlap();
    ASSERT_TRUE(weapon.GetCurrentMeleeWeapon());
    BotController& bot = *Level().aiPlayerController->GetActiveBots().front();
    // Without this the rival would walk out of reach before the blow lands.
    bot.navAgent->Stop();
    // Both stand on the same spot, so the hit box surely covers the wielder as well as the rival.
    ThePlayer().transform().SetPosition(bot.transform().position());
    RunFrames(3);
    weapon.OnAttack();
    // The blow lands during the swing and not in the call itself, so some time must pass before
    // the rival is looked at.
    RunSeconds(0.3f);
    EXPECT_EQ(bot.AiState, AiState::GotHit);
    EXPECT_EQ(bot.CurrentHitEffect, EffectType::FreezeHit);
    EXPECT_FALSE(ThePlayer().isCannotMove) << "the slap froze its wielder";
    weapon.OnAttack();
    EXPECT_FALSE(weapon.IsAttackReady()) << "swung again within the cool-down";
}

// A skin without a template would leave the race without a player.
TEST_F(PavrelRace, EverySkinHasAPlayer) {
    Enter();
    for (const CharacterType skin : EnumValues<CharacterType>()) {
        SCOPED_TRACE(EnumName(skin));
        const auto player = GamePool().InstantiatePlayerController(skin, {0, 0, 40});
        ASSERT_TRUE(player);
        EXPECT_EQ(player->characterType, skin);
        // Each player goes back under the skin it was taken with, so the players of earlier skins
        // do not pile up on the course.
        GamePool().DestroyPlayerController(skin, player);
    }
    // Guards the loop itself: if the list of skins came out empty, it would pass without having
    // tried a single one.
    EXPECT_GE(EnumValues<CharacterType>().size(), 51u);
}

// The hub takes its time to drop the scene: a switch that was under way must not bring a player back meanwhile.
TEST_F(PavrelRace, GoingHomeDuringAWorldSwitchLeavesNoCourseBehind) {
    Scenes::SetCatalogue(WorldScenes());
    Enter();
    // An unusual number, so that finding it in the profile later can only mean that this player's
    // health was kept.
    ThePlayer().playerHealth->SyncHealth(42);
    Level().SwitchToWorld(WordType::World2);
    // Two frames bring the switch under way without letting it finish.
    RunFrames(2);
    Level().CleanupLevelSetting();
    // The scene is still there during these seconds, which is when an abandoned switch could place
    // a player or rivals again.
    RunSeconds(3);
    EXPECT_FALSE(Level().player);
    EXPECT_FALSE(Level().IsSwitching());
    EXPECT_TRUE(Level().aiPlayerController->GetActiveBots().empty());
    EXPECT_EQ(Profile().currentHealth, 42);
    // Gravity is global to the engine, so the way home has to leave the default for whatever runs
    // next.
    EXPECT_EQ(Physics::Gravity(), Physics::DefaultGravity);
}

TEST_F(PavrelRace, AVideoLevelUpAtTheTopLevelChangesNothing) {
    Enter();
    Profile().speedLevel = static_cast<int>(Game().rawSpeedData.rawSpeedDatas.size());
    // Fills the panel's items from the profile, so it has to follow the change of level above.
    Ui().shopUpgradePanel->SetInfo();
    auto& speed = *Ui().shopUpgradePanel->itemUpgradeStats.front();
    ASSERT_EQ(speed.upgradeType, UpgradeType::Speed);
    EXPECT_EQ(speed.GetNextLevelCost(), ItemUpgradeStat::NoNextLevel);
    // A level won by a video asks for no price, so the missing next row must be caught here and
    // not by the cost.
    speed.PerformLevelUp();
    EXPECT_EQ(Profile().speedLevel, static_cast<int>(Game().rawSpeedData.rawSpeedDatas.size()));
}

TEST_F(PavrelRace, TheAdBreakCyclesThroughItsBonusesOnlyWithoutTheAdFreeState) {
    Enter();
    // Two known rows make the cycle visible: the third break has to start over with 100.
    Game().rawInterData.rawInterDatas = {{1, 100}, {2, 200}};
    AdbrekPanel& panel = *Ui().adbrekPanel;
    // The test relies on ads being removed at the start; the first half checks that no break comes
    // in that state.
    ASSERT_TRUE(SharedProfile().IsRemoveAds);
    panel.StartCooldown();
    // More than two intervals of 60 s, so a break that was merely late would still be noticed.
    RunSeconds(130);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(Profile().Cash(), 0);

    SharedProfile().IsRemoveAds = false;
    panel.StartCooldown();  // as at the start of a race
    double since = Time::UnscaledNow();
    std::int64_t cash = 0;
    for (const int bonus : {100, 200, 100}) {
        SCOPED_TRACE(bonus);
        ASSERT_TRUE(RunUntil([&] { return panel.IsVisible(); }, 70));
        // The interval is measured from the end of the previous break, not from its beginning,
        // hence the new start time taken when the panel hides.
        EXPECT_NEAR(Time::UnscaledNow() - since, 60, 0.1) << "not the interval in real seconds";
        EXPECT_EQ(panel.txtValue->text(), fmt::format("x{}", bonus));
        EXPECT_EQ(panel.countDownTxt->text(), "广告加载 : 3");
        RunSeconds(0.9f);
        EXPECT_EQ(panel.countDownTxt->text(), "广告加载 : 2");
        ASSERT_TRUE(RunUntil([&] { return !panel.IsVisible(); }, 3));
        since = Time::UnscaledNow();
        // Paid once the notes have flown; doubled cash doubles it.
        ASSERT_TRUE(RunUntil([&] { return Profile().Cash() > cash; }, 4));
        // Balances after the three breaks: 200, then 200 + 400 = 600, then 600 + 200 = 800.
        cash += 2 * bonus;
        EXPECT_EQ(Profile().Cash(), cash);
        Time::SetScale(0.5f);  // the wait runs on the clock of the world, not of the game
    }
    Time::SetScale(1);
    // The ad-free state lives in the shared profile, so it is put back, and the panel's running
    // countdown is ended.
    SharedProfile().IsRemoveAds = true;
    panel.KillAllTweens();
}

TEST_F(PavrelRace, PricesAreWrittenInEveryDigit) {
    Enter();
    Profile().speedLevel = 8;
    ASSERT_TRUE(Profile().ChangeCash(750));
    ASSERT_EQ(Profile().Cash(), 1500);  // doubled
    Ui().shopUpgradePanel->SetInfo();
    auto& speed = *Ui().shopUpgradePanel->itemUpgradeStats.front();
    // Below 1000 a shortened price and a full one could look alike, so the test insists on at
    // least four digits.
    ASSERT_GE(speed.GetNextLevelCost(), 1000);
    EXPECT_EQ(speed.CashValue->text(), fmt::format("<color=#FF0000>${}</color>", speed.GetNextLevelCost()));
    Ui().shopUpgradePanel->Close();

    Ui().rebirthPanel->SetInfo();
    // The row of the next rebirth; Find gives null when there is none, which is why it is asserted
    // before use.
    const auto* next = Game().RawRebirthDataData.Find(Profile().Rebirth + 1);
    ASSERT_TRUE(next);
    ASSERT_GE(next->MonneyCost, 1000);
    EXPECT_EQ(Ui().rebirthPanel->txtMoneyNeed->text(),
              fmt::format("<color=#FF0000>1500</color> / {}", next->MonneyCost));
    Ui().rebirthPanel->OnClose();
}

TEST_F(PavrelRace, AKnockBackEndsOneSecondAfterTheHitThatCausedItAndALevelUpShowsTheShop) {
    Enter();
    Player& player = ThePlayer();
    player.transform().SetPosition({0, 0, 40});
    RunSeconds(0.5f);
    player.playerHealth->TakeDamage(1);
    EXPECT_TRUE(player.isCannotMove);
    // The raised drag goes with the loss of control and has to return to 0 together with it, as
    // checked below.
    EXPECT_EQ(player.rb->drag, 2);
    RunSeconds(0.5f);
    player.playerHealth->TakeDamage(1);  // a second hit does not put the end off
    // Now 0.5 + 0.55 = 1.05 s after the first hit. Had the second one restarted the second,
    // control would return only at 1.5 s.
    RunSeconds(0.55f);
    EXPECT_FALSE(player.isCannotMove) << "the second hit restarted the first one's loss of control";
    EXPECT_EQ(player.rb->drag, 0);

    // A level that a video brings after the player has walked out of the zone shows the shop again.
    Ui().shopUpgradePanel->SetInfo();
    Ui().shopUpgradePanel->Close();
    ASSERT_FALSE(Ui().shopUpgradePanel->IsVisible());
    const int level = Profile().speedLevel;
    Ui().shopUpgradePanel->itemUpgradeStats.front()->PerformLevelUp();
    EXPECT_EQ(Profile().speedLevel, level + 1);
    EXPECT_TRUE(Ui().shopUpgradePanel->IsVisible());
}

// Hiding is a moment to watch the enemy go by: the camera keeps its distance, with the player and the lane in view.
TEST_F(PavrelRace, APlayerHidingInANicheStaysInViewWithTheLane) {
    Enter();
    const auto& rig = *Level().followPlayer;
    // The greatest distance that the camera keeps from the player, used as the measure for "not
    // pulled in".
    const float most = rig.CameraCollider().dis_max;
    const int wide = Screen::Width(), high = Screen::Height();
    // One ordinary and one very wide screen, as the shape of the picture decides how much of the
    // lane fits in.
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        Screen::SetSize(width, height);
        for (const auto& point : Level().MapController->hidePoints) {
            const Vec3 niche = point->transform().position();
            SCOPED_TRACE(fmt::format("{}x{}, the niche at {} {}", width, height, niche.x, niche.z));
            // Running in from the lane, looking the way the player goes.
            ThePlayer().transform().SetPosition({0, 0, niche.z - 6});
            const Vec3 in = Normalized(Flat(niche - ThePlayer().transform().position()));
            // Turns the view into the niche, tilted down by 18 degrees, as it would be for a
            // player who runs straight in.
            rig.transform().SetLocalRotation(Euler(18, EulerAngles(LookRotation(in)).y, 0));
            RunSeconds(1);
            // The view as it was before hiding, which must come back once the player leaves.
            const Quat running = rig.transform().localRotation();
            ThePlayer().transform().SetPosition(niche);
            RunSeconds(1.5f);
            const Camera& camera = *Camera::Main();
            const Vec3 pivot = ThePlayer().transform().position() + Axis::Up * rig.CameraCollider().heightOffset;
            // A fifth of the distance may be lost to walls; anything more would put the player too
            // close to see the lane.
            EXPECT_GT(Distance(camera.transform().position(), pivot), 0.8f * most) << "pulled in to the player";
            const Vec3 eye = camera.transform().position();
            // The player near the top, the player near the ground, and the lane directly in front
            // of the niche.
            for (const Vec3& seen :
                 {pivot, ThePlayer().transform().position() + Axis::Up * 0.5f, Vec3{0, 0.5f, niche.z}}) {
                // A point behind the camera can still land on screen coordinates, so its depth has
                // to be positive too.
                const Vec3 at = camera.WorldToScreenPoint(seen);
                EXPECT_TRUE(at.z > 0 && at.x > 0 && at.x < width && at.y > 0 && at.y < height)
                    << seen.x << " " << seen.y << " " << seen.z << " is off the screen";
            }
            const Vec3 feet = ThePlayer().transform().position() + Axis::Up * 0.5f;
            // The ray stops 0.1 short of its target, so that a surface touching the end point is
            // not taken for a wall.
            EXPECT_FALSE(Physics::Raycast(eye, Normalized(feet - eye), Distance(eye, feet) - 0.1f,
                                          LayerMask::Of(Art::Layers::Ground), Triggers::Ignore))
                << "a wall stands between the camera and the player";
            ThePlayer().transform().SetPosition({0, 0, niche.z});
            RunSeconds(1);
            EXPECT_LT(Angle(rig.transform().localRotation(), running), 1) << "the view is not given back";
        }
        // A player made anew at the start, as after a rebirth, leaves the niche without the trigger's word.
        const Vec3 niche = Level().MapController->hidePoints.front()->transform().position();
        // Here the player is back on the lane after the last niche, so this is the normal view
        // again.
        const Quat running = rig.transform().localRotation();
        ThePlayer().transform().SetPosition(niche);
        RunSeconds(1.5f);
        // The player is taken from inside the niche, so the view has to notice by itself that
        // nobody hides there any longer.
        Level().RespawnPlayerOnly(true);
        RunSeconds(1.5f);
        EXPECT_LT(Angle(rig.transform().localRotation(), running), 1) << "the view stays on the niche";
    }
    Screen::SetSize(wide, high);
}

// A sign that teaches the jump is read before the gap; it must not stand over the player or the gap's edge.
TEST_F(PavrelRace, TheJumpSignIsSeenAheadAndNeverOverThePlayer) {
    Enter();
    const auto signs = Scenes::FindAll<GapSign>();
    // One sign for each gap. Without this, a missing sign would simply be skipped by the loop.
    ASSERT_EQ(signs.size(), std::size(Layout::Gaps));
    const int wide = Screen::Width(), high = Screen::Height();
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        Screen::SetSize(width, height);
        for (const auto& sign : signs) {
            const float z = sign->transform().position().z;
            SCOPED_TRACE(fmt::format("{}x{}, the sign at {}", width, height, z));
            bool read = false;
            // Walks the approach in steps of 1 m, from 30 m before the sign to 6 m beyond it.
            for (float behind = 30; behind >= -6; behind -= 1) {
                ThePlayer().transform().SetPosition({0, 0, z - behind});
                ThePlayer().transform().SetRotation({});
                Level().followPlayer->transform().SetLocalRotation(Euler(18, 0, 0));
                // Gives the camera time to catch up with the jump and the sign time to fade in or
                // out.
                RunFrames(20);
                // An invisible sign covers nothing, so only positions where something is drawn are
                // examined.
                if (sign->label->alpha() <= 0) continue;
                read = read || sign->label->alpha() >= 1;
                const Camera& camera = *Camera::Main();
                const auto [low, top] = sign->label->Bounds();
                // Starts inside out, so that the first corner sets both ends and the later ones
                // can only widen the area.
                Area letters{Vec2(Infinity), Vec2(-Infinity)};
                for (const Vec2& corner : {low, top, Vec2{low.x, top.y}, Vec2{top.x, low.y}}) {
                    // The corners are laid out along the camera's own right and up, as the letters
                    // are drawn facing it.
                    const Vec3 at =
                        camera.WorldToScreenPoint(sign->transform().position() + camera.transform().right() * corner.x +
                                                  camera.transform().up() * corner.y);
                    letters = {glm::min(letters.min, Vec2(at)), glm::max(letters.max, Vec2(at))};
                }
                EXPECT_FALSE(letters.Overlaps(SeenArea(ThePlayer().object())))
                    << "over the player from " << behind << " m before it";
            }
            // Never overlapping is not enough: a sign that stayed hidden would manage that as
            // well, so it must be fully opaque somewhere.
            EXPECT_TRUE(read) << "never shown whole";
        }
    }
    Screen::SetSize(wide, high);
}

TEST_F(PavrelRace, TheSpawnBannerGoesAndCoversNoPartOfTheHudOnAnyScreen) {
    Enter();
    Text& banner = *Hud().TextAnnouncementSpawn;
    const int wide = Screen::Width(), high = Screen::Height();
    for (const auto [width, height] :
         {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{2520, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        Hud().ShowSpawnAnnouncement("Thornback");
        RunSeconds(1);
        ASSERT_TRUE(banner.object().IsActive());
        const Area shown = banner.rect().ScreenArea();
        for (const Area& hud : HudAreas()) {
            // The list of areas includes the banner. An area that contains all of it is recognised
            // by the intersection being as large as the banner.
            if (hud.Intersection(shown).size() == shown.size()) continue;  // the banner itself
            EXPECT_FALSE(hud.Overlaps(shown))
                << "the banner " << shown.min.x << ".." << shown.max.x << " x " << shown.min.y << ".." << shown.max.y
                << " covers " << hud.min.x << ".." << hud.max.x << " x " << hud.min.y << ".." << hud.max.y;
        }
        // Four seconds after the call in total; the banner must have switched itself off by then.
        RunSeconds(3);
        EXPECT_FALSE(banner.object().IsActive()) << "it stays";
    }
    Screen::SetSize(wide, high);
}

TEST_F(PavrelRace, TheCashCounterOverAWindowPulsesBackToItsOwnColour) {
    Enter();
    Ui().moneyPanel->SetInfo();
    Text& cash = *Ui().moneyPanel->monneyText;
    const Color own = cash.color();
    // If the counter were white to begin with, a pulse that wrongly ended in white could not be
    // told from a correct one.
    ASSERT_NE(own, Colors::White);
    ASSERT_TRUE(Profile().ChangeCash(10));
    RunSeconds(1);
    EXPECT_EQ(cash.color(), own);
}

TEST_F(PavrelRace, AFlashSkinsStartRunIsHeardOnceForAPlayer) {
    Enter();
    SkinProfile().SetUnlockSkin(CharacterType::Flash_Valentine);
    SharedProfile().SetCharacterType(CharacterType::Flash_Valentine);
    // Brings in a player with the new skin at the old one's place; changing the profile alone does
    // not replace the player.
    Level().RespawnPlayerOnly(false);
    ThePlayer().transform().SetPosition({0, 0, 40});
    int heard = 0;
    Owner listening;
    // The start-run sound is the clip named "rebirth", so that is the name being counted.
    Audio::Started().Add(&listening, [&](const AudioClip& clip) { heard += clip.name() == "rebirth"; });
    for (int run = 0; run < 2; ++run) {
        Input::Device::SetKey(Key::W, true);
        RunSeconds(0.5f);
        Input::Device::SetKey(Key::W, false);
        RunSeconds(0.5f);
        // As when the player object goes back to its pool and comes out again.
        ThePlayer().playerMove->SetEnabled(false);
        ThePlayer().playerMove->SetEnabled(true);
    }
    EXPECT_EQ(heard, 1);
}

TEST_F(PavrelRace, ARivalRestsTwoSecondsAfterJumpingAGap) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return !Level().aiPlayerController->GetActiveBots().empty(); }, 3));
    BotController& bot = *Level().aiPlayerController->GetActiveBots().front();
    const float gap = Layout::Gaps[0];
    // Four metres before the gap, so the rival reaches it after a short run and jumps by itself.
    bot.navAgent->Warp({0, 0, gap - 4});
    // Committed to the finish, the rival does not turn aside for a hiding place or the shop before
    // the gap.
    bot.IsCommittedToFinishLine = true;
    bot.Behaviour().ChangeState(AiState::GoFinishLine);
    ASSERT_TRUE(RunUntil([&] { return bot.AiState == AiState::Jump; }, 5));
    const double jumped = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return bot.AiState != AiState::Jump; }, 6));
    // The Jump state covers the flight and the rest together, so its length is 1 + 2 = 3 s.
    EXPECT_NEAR(Time::Now() - jumped, 1 + 2, 0.1) << "a second in the air, two on the far side";
}

TEST_F(PavrelRace, LeftAloneForTenMinutesRivalsKeepRacingHidingAndRespawning) {
    Enter();
    // Enter has cleared the enemies, and without new ones the rivals would have little reason to
    // hide or die.
    Level().EnemyController->StartSpawning();
    // The log is switched on before the run because finishes are counted from its lines at the
    // end.
    Log::SetEnabled(true);
    const LogCapture log;
    struct Diary {
        Vec3 lastPlace;
        int secondsStill = 0;
    };
    std::map<BotController*, Diary> diaries;
    std::set<AiState> states;
    int deaths = 0;
    for (int second = 0; second < 600; ++second) {
        RunSeconds(1);
        const auto bots = Level().aiPlayerController->GetActiveBots();
        ASSERT_GE(bots.size(), 6u);
        ASSERT_LE(bots.size(), 15u);
        for (const auto& bot : bots) {
            Diary& diary = diaries[&*bot];
            const Vec3 place = bot->transform().position();
            // The exchange returns the place of a second ago and stores the new one in a single
            // step. Less than 0.1 m apart adds a second; any real move starts again at 0.
            diary.secondsStill =
                Distance(place, std::exchange(diary.lastPlace, place)) < 0.1f ? diary.secondsStill + 1 : 0;
            states.insert(bot->AiState);
            // A body at rest soon has seconds on its count, so a death is counted only while the
            // rival has moved since the last look. This keeps one long lie from counting several
            // times.
            if (bot->AiState == AiState::Die && diary.secondsStill == 0) ++deaths;
            // Lying dead lasts at most about five seconds, so thirty without moving means that a
            // rival is caught in some state.
            ASSERT_LT(diary.secondsStill, 30) << "stuck in " << EnumName(bot->AiState);
            ASSERT_GT(place.y, -3) << "fell out of the course";
        }
    }
    for (const AiState state : {AiState::GoFinishLine, AiState::FindHideSpot, AiState::Jump, AiState::GotHit,
                                AiState::Die, AiState::MoveToShop}) {
        EXPECT_TRUE(states.contains(state)) << EnumName(state);
    }
    EXPECT_GT(deaths, 0);
    // The phrase is Vietnamese for "has reached the finish". The count depends on this wording, so
    // a change to the logged text has to be made here too.
    const auto finished = [](const std::string& line) { return line.find("đã về đích") != std::string::npos; };
    EXPECT_GE(std::ranges::count_if(log.lines, finished), 20) << "few rivals reach the finish";
}

}  // namespace
}  // namespace Pavrel
