/*
 * Opens the Quarrow mode as the hub does, then plays it by simulated frames, keys and touches to
 * check its courses, player, runners, pets and HUD. Each test first calls Start, which builds the
 * scene and waits for a player and a map, and then acts on the live managers reached through
 * Level(), Ui(), Game() and Pool(). Those managers, the store and the profiles are shared state,
 * so whatever the mode must find on opening goes into the callback given to Start. Tests that need
 * clear ground build it at the yard. The frame loops count 60 frames to a second.
 */
#include "art/level/terrain.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect.h"
#include "engine/ui/world_text.h"
#include "hub/game_manager.h"
#include "hub/kit/camera/touch_field.h"
#include "modes/quarrow/agents/agent_controller.h"
#include "modes/quarrow/agents/agent_movement.h"
#include "modes/quarrow/agents/agents_manager.h"
#include "modes/quarrow/camera/camera_controller.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/hud/ingame_panel.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/quarrow/levels/level_scene_manager.h"
#include "modes/quarrow/levels/map_controller.h"
#include "modes/quarrow/mode.h"
#include "modes/quarrow/pets/pet_controller.h"
#include "modes/quarrow/player/grappling_hook.h"
#include "modes/quarrow/player/player_controller.h"
#include "modes/quarrow/player/player_movement.h"
#include "modes/quarrow/progress/zibbit_model.h"
#include "modes/quarrow/world/moving_platform.h"
#include "modes/quarrow/world/traps.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "tests/modes/player_test.h"

namespace Quarrow {
namespace {

// Replaces the base fixture's Enter with its own Start, because these tests need the scene
// catalogue and a chance to change the save before the mode opens. The helpers read the managers
// afresh at each call and keep nothing themselves.
class QuarrowCourse : public Shared::PlayerTest {
protected:
    /// The mode as the hub opens it, with its courses in the catalogue, once the first one is being played.
    void Start(const std::function<void()>& beforeOpening = [] {}) {
        // The mode's opening scene joins the further ones in the catalogue, so that every course
        // can be found by name when the level changes or the next one is preloaded.
        const ModeRecord mode = Mode();
        std::vector<SceneRecord> catalogue = mode.furtherScenes;
        catalogue.push_back(mode.scene);
        Scenes::SetCatalogue(catalogue);
        // The services and hub managers get a build of their own, ahead of the mode's scene, so
        // that the callback below has profiles to write to.
        Build([&] {
            AddServices(Scenes::Current());
            AddHubManagers(Scenes::Current());
        });
        // Runs between the two builds: the hub's managers exist, the mode's scene does not. What a
        // test stores or equips here is therefore in place when the mode starts up.
        beforeOpening();
        Build([&] { mode.scene.recipe(Scenes::Current()); });
        // Player() and the tests dereference the player and the map without a check, so nothing
        // may go on before both are there and the level change is over.
        ASSERT_TRUE(RunUntil([] { return Level().Player && Level().currentMap && !Level().IsChangingLevel(); }, 10));
        // The yard's floor: 2 m thick with its centre 1 m down, so its top lies at the yard's own
        // height, y = 0. It reaches 100 m each way from the yard's centre.
        AddBlock({0, -1, 0}, {200, 2, 200});
    }

    // Looks the player up anew at each call. A respawn can put another body in play, so a
    // reference taken before one should be fetched again after it.
    static PlayerController& Player() { return *Level().Player; }

    /// Every course scene holds one map.
    static int LoadedCourses() { return static_cast<int>(Scenes::FindAll<MapController>(Inactive::Include).size()); }

    /// Waits until the course in play is that one, and the one after it has finished loading.
    [[nodiscard]] bool SettleOn(int level) {
        // Course numbers start at 1 and wrap round. Level 1 waits for 1 % count + 1 = 2, and the
        // last level gives count % count + 1 = 1, so the first course is preloaded behind the
        // last.
        const std::string next = qw_LevelSceneManager::GetSceneNameByLevelIndex(level % LevelCount() + 1);
        return RunUntil(
            [&] {
                // All three must hold in the same frame. The right level number alone could be
                // seen while the change is still running or before the following course is ready,
                // and the tests go on to look at both.
                return !Level().IsChangingLevel() && Level().currentLevel == level &&
                       Level().levelSceneManager->PreloadedSceneName() == next;
            },
            10);
    }
};

// Follows one map object through a level change: found switched off in the preloaded scene, it
// must be the very object that becomes the current map.
TEST_F(QuarrowCourse, TheNextCourseWaitsSwitchedOffAndNoCourseIsLoadedTwice) {
    Start([] { Store::SetInt("g_l", 0); });  // nothing sensible stored: the first course, every visit
    ASSERT_TRUE(SettleOn(1));
    const auto preloaded = Scenes::Named("Scn_Q0_Level02");
    ASSERT_TRUE(preloaded);
    const auto waiting = qw_LevelSceneManager::FindMapControllerInScene(*preloaded);
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->object().IsActive()) << "its triggers and its graph must not be live";
    EXPECT_TRUE(Level().currentMap->object().IsActive());

    Level().PlayNextLevel();
    ASSERT_TRUE(SettleOn(2));
    EXPECT_EQ(Level().currentMap, waiting) << "the preloaded course is used, not loaded again";
    EXPECT_TRUE(waiting->object().IsActive());
    EXPECT_FALSE(Scenes::Named("Scn_Q0_Level01"));
    // The count takes in maps that are switched off, so two means course 2 in play and course 3
    // waiting. Course 1 must be gone by now.
    EXPECT_EQ(LoadedCourses(), 2);

    // A retry, and a next asked for before the preload has finished, each end with one scene of each course.
    Level().RetryCurrentLevel();
    // No frame runs between the retry and this call, so whatever the retry loads over several
    // frames is still on its way. The level must end at 3, not stay at 2.
    Level().PlayNextLevel();
    ASSERT_TRUE(SettleOn(3));
    EXPECT_EQ(LoadedCourses(), 2) << "the course in play and the next one, each once";
}

// Builds a wall with a ladder in the yard and takes the player through the cases in order: climb,
// hold on at the foot, climb again, come down and walk off. Each stage starts from the state the
// one before left.
TEST_F(QuarrowCourse, ALadderLetsGoAtItsFootOnlyToAPushDownAndASpawnForgetsIt) {
    Start();
    Object& wall = NewObject("Wall", Yard + Vec3{0, 0, 10});
    Object& ladder = Art::Level::Ladder(wall, {}, 5, 0, Colors::White);
    auto& rungs = ladder.Add<Ladder>();
    // The ladder part is added by hand here, so its collider has to be wired by hand too, before
    // the frame that follows brings it to life.
    rungs.ladderCollider = ladder.Find<Collider>();
    RunFrames();

    PlayerController& player = Player();
    // Half a metre nearer than the wall's centre, which stands at z = 10. A push along +z from
    // here leads to the rungs, one along -z leads away.
    const Vec3 foot = Yard + Vec3{0, 0, 9.5f};
    Level().cameraController->LookBehindPlayer();
    player.transform().SetRotation({});
    player.Movement->Teleport(foot);
    // More than 1 m in 0.6 s asks for a climb of about 1.7 m/s on average, well beyond what a
    // small hop or settling on the floor would show by chance.
    Hold(Key::W, 0.6f);
    EXPECT_GT(player.transform().position().y - foot.y, 1) << "a push up climbs";
    // At the foot with no push, or a jump, the player holds on, and a push up climbs again.
    player.Movement->Teleport(foot);
    // Three frames with no key come first and a short jump after them, so one check of OnLadder
    // below covers both ways in which the player must not drop off.
    RunFrames(3);
    Hold(Key::Space, 0.1f);
    RunSeconds(1);
    EXPECT_TRUE(player.Movement->OnLadder());
    EXPECT_LT(FlatDistance(player.transform().position(), foot), 0.3f);
    Hold(Key::W, 0.6f);
    EXPECT_GT(player.transform().position().y - foot.y, 1) << "up the rungs, not into the wall";
    // Down at the foot, a push down lets go and walks off.
    Hold(Key::S, 1.5f);
    // The 1.5 s of S have to cover the way down from the last climb as well as the walk. Being
    // more than 2 m off shows that the player really left and did not merely lose the ladder flag.
    EXPECT_FALSE(player.Movement->OnLadder());
    EXPECT_GT(FlatDistance(player.transform().position(), foot), 2);

    // Puts the player on the ladder by a direct call, although it stands well away from it. What
    // ends the state afterwards can then only come from the teleport to the spawn.
    player.Movement->EnterLadder(rungs);
    Level().TeleportPlayerToSpawn();
    EXPECT_FALSE(player.Movement->OnLadder());
}

// Compares the same 0.8 s push with and without a stun, so a difference in distance can only come
// from the stun.
TEST_F(QuarrowCourse, AStunnedPlayerIgnoresTheStickUntilItIsOver) {
    Start();
    PlayerController& player = Player();
    PlayerMovementController& legs = *player.Movement;
    player.transform().SetRotation({});
    Level().cameraController->LookBehindPlayer();
    legs.Teleport(Yard);
    RunFrames(3);

    legs.SetStunned(0);
    EXPECT_FALSE(legs.IsStunned()) << "no time, no stun";
    // The stun of 2 s outlasts the 0.8 s push, so the stick must be dead for the whole of it.
    // About 1.2 s are still left when TurnBackToNormal is called, which shows that the call ends
    // the stun and not the clock.
    legs.SetStunned(2);
    Hold(Key::W, 0.8f);
    EXPECT_LT(FlatDistance(player.transform().position(), Yard), 0.1f);
    legs.TurnBackToNormal();
    Hold(Key::W, 0.8f);
    EXPECT_GT(FlatDistance(player.transform().position(), Yard), 2) << "the stick answers again";

    Object& mark = NewObject("Mark", Yard + Vec3{5, 0, -5});
    mark.SetRotation(Euler(0, 90, 0));
    // The player is over 2 m from the yard's centre by now, and the mark lies on the other side. A
    // single frame must bring it there, so a walk to the mark would not pass.
    legs.ChangeTransformPlayer(mark);
    RunFrames();
    EXPECT_LT(Distance(player.transform().position(), mark.position()), 0.2f);
}

// Equips the hook before the scene is built, so no later change of slap can have set the modes.
// Player, legs and camera each keep a mode of their own, and all three have to agree.
TEST_F(QuarrowCourse, AHookWornBeforeTheStartGivesTheStrafeCameraAndLegs) {
    Start([] {
        // The hook is unlocked as well as worn, so that the profile is in the state a player who
        // owns it would have.
        EquipProfile().SetUnlockSlap(SlapType::Hook);
        EquipProfile().slapEquip = SlapType::Hook;
    });
    EXPECT_EQ(Player().Mode, PlayerMode::Strafe);
    EXPECT_EQ(Player().Movement->MovementMode, PlayerMovementMode::Strafe);
    EXPECT_EQ(Level().cameraController->mode, CameraMode::StrafeTarget);
    EXPECT_TRUE(Level().cameraController->_CameraStrafe->enabled());
}

// Starts a real hook flight and sets off the victory dance in the middle of it. Both want a say in
// whether the movement is enabled, and the dance has to win.
TEST_F(QuarrowCourse, AWinInTheMiddleOfAHookFlightEndsItAndKeepsThePlayerStill) {
    Start([] {
        EquipProfile().SetUnlockSlap(SlapType::Hook);
        EquipProfile().slapEquip = SlapType::Hook;
    });
    PlayerController& player = Player();
    player.Movement->Teleport(Yard);
    player.transform().SetRotation({});
    NewObject("HookWall", Yard + Vec3{0, 0, 30}).Add<BoxCollider>(Vec3{120, 120, 2});  // on the hook's layer
    RunSeconds(1.5f);  // the camera glides after the player
    // The rest of the test needs a shot under way, so it stops here if the hook refuses to fire.
    ASSERT_TRUE(player.GrapplingHook->PrepareToShoot());
    // Long enough for the flight to have begun and short enough for it not to be over. The
    // assertion after it guards that timing, should the hook's speed change.
    RunSeconds(0.4f);
    ASSERT_TRUE(player.GrapplingHook->IsUsingGrapplingHook);
    player.PlayVictoryDance();
    // Three seconds leave time for whatever the flight had still to do. A late end of the hook
    // that switched the movement back on would show up in the second check.
    RunSeconds(3);
    EXPECT_FALSE(player.GrapplingHook->IsUsingGrapplingHook);
    EXPECT_FALSE(player.Movement->enabled()) << "the dance holds the player; the hook must not let it go";
}

// Watches where the rig's motion goes. At rest the root is the animator's own transform, in flight
// it is the player's, and after landing the relay must be off again.
TEST_F(QuarrowCourse, TheRigHandsItsMotionToThePlayerOnlyDuringAHookFlight) {
    Start([] {
        EquipProfile().SetUnlockSlap(SlapType::Hook);
        EquipProfile().slapEquip = SlapType::Hook;
    });
    PlayerController& player = Player();
    const auto redirect = player.Animation->motionRedirect;
    ASSERT_TRUE(redirect) << "the player's rig carries the relay";
    EXPECT_EQ(redirect->MotionRoot().Get(), &player.Animation->animator->transform()) << "root motion is off at rest";
    player.Movement->Teleport(Yard);
    player.transform().SetRotation({});
    NewObject("HookWall", Yard + Vec3{0, 0, 30}).Add<BoxCollider>(Vec3{120, 120, 2});
    RunSeconds(1.5f);
    ASSERT_TRUE(player.GrapplingHook->PrepareToShoot());
    bool relayed = false;
    // The frame of the hand-over is not known beforehand, and the relay may last for part of the
    // flight only. So each frame is looked at, for up to 240 frames or 4 s, and the loop stops at
    // the first sight of it.
    for (int frame = 0; frame < 240 && !relayed; ++frame) {
        RunFrames();
        relayed = redirect->MotionRoot().Get() == &player.transform();
    }
    EXPECT_TRUE(relayed) << "the flight moves the player's root";
    ASSERT_TRUE(RunUntil([&] { return !player.GrapplingHook->IsUsingGrapplingHook; }, 10));
    EXPECT_FALSE(redirect->applyRootMotion);
    // The wall's near face is 29 m off, so 5 m proves a real flight without tying the test to
    // where exactly the player lands.
    EXPECT_GT(player.transform().position().z, Yard.z + 5) << "it flew towards the wall";
}

// Takes the player back while a trap death still holds it. The respawn has to undo all three
// traces of that death: the disabled movement, the pending flag and the dead health.
TEST_F(QuarrowCourse, APlayerTakenBackDuringATrapDeathComesOutWhole) {
    Start();
    PlayerController& player = Player();
    // The mark must come before the health drops, so that the death which follows is taken for a
    // trap death.
    player.MarkDotTrapDeath(true);
    player.Health->SyncHealth(-1);
    RunFrames();
    ASSERT_FALSE(player.Movement->enabled()) << "the trap death holds the player";
    Level().RespawnPlayer(true);
    RunSeconds(2);
    // Fetched again, since the respawn above may have brought out another body than the one that
    // died.
    PlayerController& again = Player();
    EXPECT_TRUE(again.Movement->enabled());
    EXPECT_FALSE(again.isDotTrapDeathPending());
    EXPECT_FALSE(again.Health->isDead);

    // However often it comes back, one rope serves each body.
    for (int i = 0; i < 3; ++i) {
        Level().RespawnPlayer(true);
        RunFrames();
    }
    // Counts ropes that are switched off too, so one left on a pooled body cannot hide. With four
    // respawns behind it, a new rope for each would be well over the two allowed.
    EXPECT_LE(static_cast<int>(Scenes::FindAll<LineRenderer>(Inactive::Include).size()), 2);
}

// Lets the body vanish from the trap without ever walking out of it. The trap must drop it from
// its list all the same, or its ticks would follow the player to the start.
TEST_F(QuarrowCourse, ANewSkinInsideABurningFloorIsNotBurntOutsideIt) {
    Start();
    Object& zone = Art::Level::Zone(NewObject("Hot", Yard), "Hot", {}, {4, 2, 4});
    auto& trap = zone.Add<DOTTrap>();
    RunFrames();
    Player().Movement->Teleport(Yard);
    RunSeconds(0.2f);
    ASSERT_EQ(trap.playerOverlapCount(), 1);
    // Another skin means another body at the respawn, so the trap is left holding an overlap with
    // the old one.
    SkinProfile().SetChoosedSkin(CharacterType::GirlDefault);
    Level().RespawnPlayer(true);  // the new body stands at the start, far from the trap
    RunFrames();
    EXPECT_EQ(trap.playerOverlapCount(), 0);
    const float health = Player().Health->GetCurrentHealth();
    // The test below fits three ticks into 1.2 s, so within 2 s a trap that still held the player
    // would have taken some health.
    RunSeconds(2);
    EXPECT_EQ(Player().Health->GetCurrentHealth(), health);
}

// Lets a trap kill by ticks and follows the death to its end: one OnDie, the fall, then the player
// whole again at the spawn.
TEST_F(QuarrowCourse, ALethalTickKillsOnceAndBringsThePlayerBackAfterItsFall) {
    Start();
    Object& zone = Art::Level::Zone(NewObject("Hot", Yard), "Hot", {}, {4, 2, 4});
    auto& trap = zone.Add<DOTTrap>();
    // With 40 a tick, two ticks leave the player alive and the third kills, 120 in all. The
    // player's full health must lie above 80 and at most at 120 for that count to hold.
    trap.damagePerTick = 40;
    RunFrames();
    int deaths = 0;
    // Counts the calls, since further ticks on a dead player could raise the event again while it
    // still lies in the trap.
    Player().OnDie.Add(&Player(), [&] { ++deaths; });
    Player().Movement->Teleport(Yard);
    RunSeconds(1.2f);  // 40, 40, then the lethal 40
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Player().isDotTrapDeathPending());
    RunFrames(2);
    // This reference is read once more after the player has come back. That works as long as a
    // respawn with the same skin keeps the same body and animator.
    const Animator& animator = *Player().Animation->animator;
    EXPECT_TRUE(animator.IsIn("dead")) << "it falls dead, not only struck";
    RunSeconds(1.5f);
    EXPECT_FALSE(Player().isDotTrapDeathPending());
    EXPECT_FALSE(animator.IsIn("dead")) << "and stands up again at the start";
    EXPECT_NEAR(Distance(Player().transform().position(), Level().currentMap->PlayerSpawnPos->position()), 0, 0.5f);
    EXPECT_EQ(Player().Health->GetCurrentHealth(), Player().Health->MaxHealth());
}

// Sends a runner back to its pool while a knock-back still has hold of its body. Whatever the
// knock-back changed must be undone there, or the next runner taken from the pool would start with
// it.
TEST_F(QuarrowCourse, AKnockBackCutShortGivesTheRunnerItsOwnBodyBack) {
    Start();
    AgentsManager& agents = *Level().agentsManager;
    // Runners come out some time after the start, so the list may be empty at first. Taking
    // front() before this wait would be undefined.
    ASSERT_TRUE(RunUntil([&] { return !agents.spawnedAgents().empty(); }, 3));
    AgentController& runner = *agents.spawnedAgents().front();
    runner.OnRecieveDamage(1, SlapType::NormalSlap, Player().transform(), true);
    RunSeconds(0.5f);  // flung: under gravity, solid, its pose frozen for a moment
    const auto body = runner.object().Find<Body>();
    // Confirms that the knock-back is in force. Without it the checks below could pass on a runner
    // that was never flung.
    ASSERT_TRUE(body->useGravity);
    // The three checks after this cover the body, the collider and the animation: no gravity, a
    // trigger again, and normal speed instead of a frozen pose.
    agents.ReturnAgentToPool(runner);
    EXPECT_FALSE(body->useGravity);
    EXPECT_TRUE(runner.Movement->characterCollider->isTrigger());
    EXPECT_EQ(runner.Animation->animator->speed(), 1);
}

// Holds a runner in place while it wants to walk. Time alone must not count as arrival, or a
// blocked runner would head for the node after next and cut across the course.
TEST_F(QuarrowCourse, ARunnerHeldBackKeepsHeadingForItsNodeHoweverLong) {
    Start();
    AgentsManager& agents = *Level().agentsManager;
    ASSERT_TRUE(RunUntil([&] { return !agents.spawnedAgents().empty(); }, 3));
    AgentController& runner = *agents.spawnedAgents().front();
    // IsMoving alone is not enough, as the test needs a node to compare with at the end.
    ASSERT_TRUE(RunUntil([&] { return runner.Movement->IsMoving() && runner.Movement->CurrentNode(); }, 5));
    const Ref<AgentNode> heading = runner.Movement->CurrentNode();
    const Vec3 held = runner.transform().position();
    // 12 * 60 frames are 12 s. The runner is put back before each frame, so it never gets further
    // than one frame's step from where it was held.
    for (int frame = 0; frame < 12 * 60; ++frame) {  // longer than any leg could take without coming nearer
        runner.transform().SetPosition(held);
        RunFrames(1);
    }
    EXPECT_EQ(runner.Movement->CurrentNode(), heading) << "the leg is not counted as reached";
    EXPECT_TRUE(runner.Movement->IsMoving());
}

// Gives a runner a small graph of two nodes joined by a dynamic jump, then moves the far node to
// decide when the jump is possible.
TEST_F(QuarrowCourse, ARunnerWaitingForAMovingDeckIdlesAndJumpsAsItTakesOff) {
    Start();
    AgentsManager& agents = *Level().agentsManager;
    ASSERT_TRUE(RunUntil([&] { return !agents.spawnedAgents().empty(); }, 3));
    AgentController& runner = *agents.spawnedAgents().front();
    // Drops the route the runner had on the course, so that only the two nodes made here steer it.
    runner.Movement->ResetMovementState();
    const Vec3 at = runner.transform().position();
    // The deck starts 12 m off, out of reach, and is later set down 5 m off, within reach. The
    // test holds for any reach between the two.
    auto& deck = NewObject("Deck", at + Vec3{12, 0, 0}).Add<AgentNode>();
    auto& edge = NewObject("Edge", at).Add<AgentNode>();
    // The edge is the node to start from and the deck is where its one connection leads.
    // DynamicJump makes the runner wait for its target to come near instead of leaping at once.
    edge.connections.push_back({.destinationNode = deck, .traversalType = NodeTraversalType::DynamicJump});
    runner.Movement->StartMovement(edge);
    RunFrames(3);
    ASSERT_TRUE(runner.Movement->WaitsToLeap()) << "the deck is out of reach";
    const CharacterHumanoidAnimation& pose = *runner.Animation;
    EXPECT_EQ(pose.currentState(), CharacterState::Idle) << "waiting, it stands";
    // The pose is checked after 3 frames and again a second later, as a jump that began early or
    // looped would show only with time.
    RunSeconds(1);
    EXPECT_EQ(pose.currentState(), CharacterState::Idle);
    deck.transform().SetPosition(at + Vec3{5, 0, 0});  // the deck comes near
    RunFrames(2);
    EXPECT_FALSE(runner.Movement->WaitsToLeap());
    EXPECT_EQ(pose.currentState(), CharacterState::Jump) << "the jump starts with the take-off";
}

// Stands a runner on a sliding deck and measures its distance from a node fixed to that deck, so
// the measure moves along with the deck.
TEST_F(QuarrowCourse, ARunnerThatWaitsOnASlidingDeckRidesIt) {
    Start();
    AgentsManager& agents = *Level().agentsManager;
    ASSERT_TRUE(RunUntil([&] { return !agents.spawnedAgents().empty(); }, 3));
    AgentController& runner = *agents.spawnedAgents().front();
    runner.Movement->ResetMovementState();
    Collider& deck = AddBlock({0, 1.5f, 20}, {4, 1, 4});  // its top 2 m over the yard
    auto& slide = deck.object().Add<DynamicPlatform>();
    // At speed 2 the offset of 6 takes 3 s. The loop below lasts 150 frames or 2.5 s, in which the
    // deck covers about 5 m, so the check for more than 4 m fits.
    slide.positionOffset = {6, 0, 0};
    slide.speed = 2;
    // Half a metre above the centre of a deck 1 m thick is its upper face. As a child of the deck,
    // the node slides with it.
    auto& node = deck.object().AddChild("Node", {0, 0.5f, 0}).Add<AgentNode>();
    // Shortest and longest wait are both 3 s, which leaves nothing to chance. The runner is thus
    // still waiting when the 2.5 s of the loop are over.
    node.nodeSetting.waitTime = {3, 3};
    runner.Movement->TeleportTo(node.position(), runner.transform().rotation());
    runner.Movement->StartMovement(node);
    float farthest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        // Keeps the worst distance of all the frames, so a runner that slips and is pulled back
        // later still fails.
        farthest = std::max(farthest, Distance(runner.transform().position(), node.position()));
    }
    EXPECT_GT(FlatDistance(node.position(), Yard + Vec3{0, 2, 20}), 4) << "the deck has slid on";
    EXPECT_LT(farthest, 0.2f) << "the runner stands on it all the while";
}

// The course fixture with a course number as its parameter, so every listed course is run and
// reported as a test of its own.
class QuarrowDecks : public QuarrowCourse, public ::testing::WithParamInterface<int> {};

// Left to the runners, a course with sliding decks: a runner that waits for a deck and misses it waits again, and
// nobody floats clean over a deck's whole gap, a leap no player could make. On the courses where a turntable comes
// before a deck, runners carried round the disc while they waited used to give up on the deck and sail 12 to 19 m
// across to the floor beyond it.
TEST_P(QuarrowDecks, RunnersCrossEveryDeckByWayOfTheDeck) {
    Start([] { Store::SetInt("g_l", GetParam()); });
    ASSERT_EQ(Level().currentLevel, GetParam());
    // A deck and the stretch of z it covers. The edges start the wrong way round, at plus and
    // minus infinity, so the first frame's bounds replace both.
    struct Span {
        Collider* deck;
        float nearEdge = Infinity, farEdge = -Infinity;  // along the way, over all of its travel
    };
    std::vector<Span> decks;
    for (const auto& platform : Level().currentMap->object().FindAllInChildren<DynamicPlatform>()) {
        // Platforms of other movement types are left out, as they do not slide across a gap and
        // have no near and far end of travel.
        if (platform->movementType == MovementType::Position)
            decks.push_back({&*platform->object().FindInChildren<Collider>()});
    }
    ASSERT_FALSE(decks.empty());
    struct Leap {
        Vec3 from, to;
    };
    // What was known of a runner in the frame before: whether it was in the air, and where it took
    // off.
    struct Watch {
        bool inFlight = false;
        Vec3 from;
    };
    std::vector<Leap> leaps;
    std::map<AgentController*, Watch> watched;
    AgentsManager& agents = *Level().agentsManager;
    // 240 * 60 frames are 4 minutes of play, enough for many runners to cross. The leaps are only
    // gathered here and judged afterwards, because the spans go on growing until each deck has
    // shown its full travel.
    for (int frame = 0; frame < 240 * 60; ++frame) {
        RunFrames();
        for (Span& span : decks) {
            const Bounds box = span.deck->bounds();
            span.nearEdge = std::min(span.nearEdge, box.min.z);
            span.farEdge = std::max(span.farEdge, box.max.z);
        }
        // Rebuilt every frame from the runners now out. One that has gone back to the pool drops
        // off the list, so if the same object comes out again it is not credited with a leap from
        // its former place.
        std::map<AgentController*, Watch> still;
        for (const auto& runner : agents.spawnedAgents()) {
            if (!runner) continue;
            // A runner seen for the first time gets a fresh entry here, not in flight.
            Watch watch = watched[&*runner];
            const Vec3 at = runner->transform().position();
            // A runner that waits for a deck can already count as jumping while it still stands on
            // the edge. Without the second condition the take-off would be noted too early and the
            // wait taken for a flight.
            const bool inFlight = runner->Movement->IsJumping() && !runner->Movement->WaitsToLeap();
            // Take-off and landing are the changes of this flag. For frames that read no, yes,
            // yes, no, the second gives `from`, and the fourth stores the leap with the position
            // it has then.
            if (inFlight && !watch.inFlight) watch.from = at;
            if (!inFlight && watch.inFlight) leaps.push_back({watch.from, at});
            watch.inFlight = inFlight;
            still[&*runner] = watch;
        }
        watched = std::move(still);
    }
    // Guards against an empty pass: with few or no leaps gathered, the loop below would have
    // nothing to find fault with.
    ASSERT_GT(leaps.size(), 20u);
    for (const Leap& leap : leaps) {
        for (const Span& span : decks) {
            // Courses run towards larger z. For a deck travelling between z 10 and 16, a leap from
            // 8 to 18 fails, while one from 8 to 12 lands on the way and passes, as does one from
            // 12 to 18.
            EXPECT_FALSE(leap.from.z < span.nearEdge && leap.to.z > span.farEdge)
                << "a runner leapt " << FlatDistance(leap.from, leap.to) << " m from z " << leap.from.z << " to z "
                << leap.to.z << ", over the whole of the deck between z " << span.nearEdge << " and " << span.farEdge;
        }
    }
}

// Course numbers. Each one listed must have at least one platform that slides, or the test stops
// at its check for an empty list.
INSTANTIATE_TEST_SUITE_P(CoursesWithDecks, QuarrowDecks, ::testing::Values(4, 7, 9, 10, 11));

// Leaves the course to its runners for 150 s and looks once a second. Checking the peak from both
// sides pins it to exactly six, so a spawner that stops early fails as surely as one that goes
// over.
TEST_F(QuarrowCourse, RunnersKeepComingAndFinishingButNeverPassTheCeiling) {
    Start();
    AgentsManager& agents = *Level().agentsManager;
    // Set right after the start, before the runners have had time to fill the course. Six is one
    // more than the first five, so reaching it takes the later pace as well.
    agents.agentCeiling = 6;
    int most = 0;
    bool someoneDanced = false;
    for (int second = 0; second < 150; ++second) {
        RunSeconds(1);
        most = std::max(most, static_cast<int>(agents.spawnedAgents().size()));
        // An entry can be empty, hence the check before use. The flag only ever turns on, so a
        // dance seen in any one second is enough.
        for (const auto& runner : agents.spawnedAgents()) someoneDanced |= runner && runner->isVictoryActive();
    }
    EXPECT_LE(most, 6);
    EXPECT_GE(most, 6) << "the pace goes on past the first five";
    EXPECT_TRUE(someoneDanced) << "left alone, runners reach the finish";
}

// Runs each debug action twice over: first with no mode open, where it must pass without effect,
// then in the running mode.
TEST_F(QuarrowCourse, TheDebugOptionsActOnlyInTheMode) {
    const ModeRecord mode = Mode();
    // A name that is not found fails the test but still returns a function that does nothing, so
    // the calls below can go on and report the other names.
    const auto action = [&](std::string_view name) {
        const auto found = std::ranges::find(mode.debugActions, name, &DebugAction::name);
        EXPECT_NE(found, mode.debugActions.end()) << name;
        return found == mode.debugActions.end() ? std::function<void()>([] {}) : found->run;
    };
    for (const auto* name : {"SpawnAgent", "GoToNextQuarrowMap", "GoToPreviousQuarrowMap"}) action(name)();  // nothing

    Start();
    AgentsManager& agents = *Level().agentsManager;
    // No frame runs between this count and the next one, so the spawner cannot add a runner of its
    // own and the difference is the action's alone.
    const auto before = agents.spawnedAgents().size();
    action("SpawnAgent")();
    EXPECT_EQ(agents.spawnedAgents().size(), before + 1);
    // Each change is awaited before the next is asked for, as SettleOn also waits for the preload
    // that follows it.
    action("GoToNextQuarrowMap")();
    ASSERT_TRUE(SettleOn(2));
    action("GoToPreviousQuarrowMap")();
    ASSERT_TRUE(SettleOn(1));
    action("GoToPreviousQuarrowMap")();  // there is none before the first
    RunFrames();
    EXPECT_EQ(Level().currentLevel, 1);
}

TEST_F(QuarrowCourse, TheCashCounterShowsAnyGoldTheSaveCanHold) {
    Start();
    IngamePanel& hud = *Scenes::Find<IngamePanel>();
    ASSERT_TRUE(hud.monneyText);
    // Gold is kept up to the largest float, past any whole-number type.
    for (const float gold : {1234.7f, 1e19f, std::numeric_limits<float>::max()}) {
        Game().PlayerProfile->Gold = gold;
        hud.SetInfo();
        const std::string shown = hud.monneyText->text();
        EXPECT_TRUE(shown.starts_with("$") && shown.size() > 2) << shown;
        // Qi is the last suffix, so even the largest float keeps it and merely gets more digits in
        // front.
        if (gold > 1e18f) EXPECT_TRUE(shown.ends_with("Qi")) << shown;
    }
    // 1234.7 / 1000 is 1.2347, shown with two decimals as 1.23 and the suffix K.
    Game().PlayerProfile->Gold = 1234.7f;
    hud.SetInfo();
    EXPECT_EQ(hud.monneyText->text(), "$1.23K");
}

// Times the cool-down by the HUD's own attackDuration, so the test keeps its meaning if that
// length is changed.
TEST_F(QuarrowCourse, TheAttackWaitsForItsSweepAndASlapChangeCutsItShort) {
    Start();
    IngamePanel& hud = *Scenes::Find<IngamePanel>();
    ASSERT_TRUE(hud.weaponCoolDownFillImage);
    Image& sweep = *hud.weaponCoolDownFillImage;
    // DeltaAngle brings the angle into the range around zero, so a clockwise turn reads as
    // negative instead of as something near 360.
    const auto turn = [&] { return DeltaAngle(0, EulerAngles(sweep.transform().localRotation()).z); };

    hud.OnAttack();
    EXPECT_TRUE(Player().isAttacking());
    RunSeconds(hud.attackDuration / 2);
    hud.OnAttack();  // within the sweep: nothing, and the sweep goes on where it was
    EXPECT_TRUE(hud.isAttacking());
    EXPECT_NEAR(sweep.fill(), 0.5f, 0.05f);
    // Half-way the turn is close to 180 degrees, where the sign can flip between one frame and the
    // next. That is why only its size is compared.
    EXPECT_NEAR(std::abs(turn()), 180, 10) << "the sweep turns one circle over the cool-down";
    RunSeconds(hud.attackDuration / 2 + 0.1f);
    EXPECT_FALSE(hud.isAttacking());
    EXPECT_NEAR(turn(), 0, 0.01f);

    hud.OnAttack();
    RunSeconds(hud.attackDuration / 4);
    // A quarter of the way the turn is about -90 degrees. The limit of -45 leaves room for the
    // frame step and still fails for a sweep that runs the other way.
    EXPECT_LT(turn(), -45) << "clockwise";
    hud.UpdateAttackButtons(SlapType::NormalSlap);
    EXPECT_FALSE(hud.isAttacking()) << "a new slap can be used at once";
    EXPECT_NEAR(turn(), 0, 0.01f);
    EXPECT_EQ(sweep.fill(), 0);
}

// Keeps two fingers down, one on the stick and one dragging the camera, while panels open over the
// course. The fingers are not lifted, so letting go has to come from the panels.
TEST_F(QuarrowCourse, APanelOpenedMidRunLetsGoOfTheStickAndTheCameraDrag) {
    Start();
    UIMainManager& ui = *UIMainManager::Instance();
    ASSERT_TRUE(ui.joystickMove && ui._TouchField && ui.ingamePanel);
    const Vec2 stick = ui.joystickMove->RestPixel();
    Input::Device::FingerDown(1, stick);
    // The press needs a frame of its own before the move, so that the stick takes hold of the
    // finger at its rest point.
    RunFrames();
    // One whole radius away from rest is full deflection, which gives the check for more than 0.5
    // plenty of room.
    Input::Device::FingerMove(1, stick + Vec2{0, -ui.joystickMove->RadiusInPixels()});
    Input::Device::FingerDown(2, {900, 300});
    RunFrames();
    Input::Device::FingerMove(2, {960, 300});
    RunFrames();
    ASSERT_GT(Length(ui.joystickMove->axes()), 0.5f);
    ASSERT_TRUE(ui._TouchField->Pressed);

    // Both ways of opening a panel are tried through a pointer to the member function, the second
    // with the fingers still down from before.
    for (const auto open : {&IngamePanel::ShowIndex, &IngamePanel::ShowSkinShop}) {
        ((*ui.ingamePanel).*open)();
        RunFrames();
        EXPECT_EQ(ui.joystickMove->axes(), Vec2{0});
        EXPECT_FALSE(ui._TouchField->Pressed);
        EXPECT_EQ(ui._TouchField->TouchDist, Vec2{0}) << "a drag left running would spin the camera";
    }
    // The input device is shared by everything that reads it, so the fingers are lifted here and
    // not left pressed after the test.
    Input::Device::ReleaseAll();
}

// Drops the player beside the course and follows player and camera until it is back at the spawn.
TEST_F(QuarrowCourse, AFallIsWatchedFromTheCourseAndBringsThePlayerStraightBack) {
    Start();
    const MapController& map = *Level().currentMap;
    const Transform& rig = Level().cameraController->transform();
    const Vec3 spawn = map.PlayerSpawnPos->position();
    // Three metres under the lowest floor, so the player is already below the course when the
    // first frame runs and no long fall has to be waited for.
    Player().Movement->Teleport({20, map.lowestFloor - 3, 20});  // off the side, under the course
    float lowestRig = Infinity;
    bool back = false;
    for (int frame = 0; frame < 60 && !back; ++frame) {
        RunFrames(1);
        // The lowest point over the whole fall is kept, because the camera is back up by the time
        // the loop ends. The small tolerance in the check is for rounding.
        lowestRig = std::min(lowestRig, rig.position().y);
        back = Distance(Player().transform().position(), spawn) < 0.5f;
    }
    EXPECT_TRUE(back) << "within a second of dropping under the course";
    EXPECT_GE(lowestRig, map.lowestFloor - 1e-3f) << "the camera stays by the course";
    EXPECT_FALSE(Player().isDotTrapDeathPending()) << "no burn to stand through in the sky";
    EXPECT_EQ(Player().Health->GetCurrentHealth(), Player().Health->MaxHealth());
}

// Counts the click sounds that follow each press, so a button that plays one by itself and another
// through its handler would read 2.
TEST_F(QuarrowCourse, ASkinCardClicksOnceForEachTapAndTheMenuNotAtAll) {
    Start();
    UIMainManager& ui = *UIMainManager::Instance();
    int clicks = 0;
    // Other sounds may start in the same frames, so only the clip named click adds to the count.
    Audio::Started().Add(&owner, [&](const AudioClip& clip) { clicks += clip.name() == "click"; });
    const auto pressed = [&](Object& holder) {
        const auto button = holder.FindInChildren<Button>();
        // This lambda returns a number, and gtest's ASSERT macros can only leave a function that
        // returns nothing. An exception ends the test as a failure instead.
        if (!button) throw std::logic_error("no button");
        clicks = 0;
        button->Press();
        RunFrames(3);
        return clicks;
    };
    Object& menu = *ui.ingamePanel->object().FindChild("Skins");
    EXPECT_EQ(pressed(menu), 0) << "the menu opens the shop without a click";
    // The return type is spelled out because plain deduction would drop the reference and try to
    // copy the object.
    const auto card = [&](CharacterType skin) -> Object& {
        for (const auto& each : ui.shopSkinPanel->skinItems)
            if (each->type == skin) return each->object();
        throw std::logic_error("no such card");
    };
    // The order matters: this tap puts the skin on, and the same card tapped again on the next
    // line finds it worn.
    EXPECT_EQ(pressed(card(CharacterType::GirlDefault)), 1) << "an owned skin, worn by the tap";
    EXPECT_EQ(pressed(card(CharacterType::GirlDefault)), 1) << "the worn one, taken off by the tap";
    EXPECT_EQ(pressed(card(CharacterType::Adventurer)), 1) << "a skin behind a video";
}

// Checks the pet in its three situations: near its owner, left behind out of reach, and called.
TEST_F(QuarrowCourse, TheStartPetKeepsByThePlayerAndWaitsWhenLeftBehind) {
    Start();
    ASSERT_EQ(Level().currentMap->pets.size(), 1u);
    PetController& pet = *Level().currentMap->pets[0];
    EXPECT_EQ(pet.owner.Get(), &Player().transform());
    ASSERT_TRUE(pet.rawPet) << "its kind has a row";
    EXPECT_EQ(pet.rawPet->PetType, pet.petType);
    // Four looks spread over 6 s, since a pet that wanders off slowly could still be near at any
    // one moment.
    for (int i = 0; i < 4; ++i) {
        RunSeconds(1.5f);
        EXPECT_LT(Distance(pet.transform().position(), Player().transform().position()), 8.0f)
            << "it potters about within the square around its owner";
    }

    // Left behind, it waits on its floor for the player to come back.
    const Vec3 before = pet.transform().position();
    // The yard is some 500 m from the course, with no floor in between that the pet could follow
    // across.
    Player().Movement->Teleport(Yard);
    RunSeconds(3);
    const Vec3 at = pet.transform().position();
    EXPECT_LT(Distance(at, before), 0.5f);
    // The height is checked apart from the distance, so a pet that sinks through or drops off its
    // floor is named as such.
    EXPECT_NEAR(at.y, 0, 0.3f);

    pet.OnPet();  // called, it comes to where its owner stands
    EXPECT_LT(FlatDistance(pet.transform().position(), Player().transform().position()), 0.3f);
}

// Puts the pet first in front of the player and then to his side, and reads the opacity of its
// name each time.
TEST_F(QuarrowCourse, ThePetsNameGivesWayWhereItWouldLieAcrossThePlayer) {
    Start();
    PetController& pet = *Level().currentMap->pets[0];
    const auto name = pet.object().FindInChildren<WorldText>();
    ASSERT_TRUE(name);
    Level().cameraController->LookBehindPlayer();
    pet.OnPet();  // at the player's feet, as at the start: its name stands across his chest
    // Without its agent the pet cannot walk off while the name has its half second to fade, nor
    // leave the place it is given further down.
    pet.agent->SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_EQ(name->alpha(), 0);

    const Transform& player = Player().transform();
    // 4 m to the side and 2 m ahead put the pet about 4.5 m away, so on the screen its name stands
    // beside the player.
    pet.transform().SetPosition(player.position() + player.right() * 4.0f + player.forward() * 2.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(name->alpha(), 1) << "clear of him, it is read again";
}

TEST_F(QuarrowCourse, TheRopeIsAsWideAsItsRadius) {
    Start();
    const GrapplingHookController& hook = *Player().GrapplingHook;
    const auto line = hook.rope.Line();
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(line->startWidth, hook.rope.ropeRadius);
    EXPECT_FLOAT_EQ(line->endWidth, hook.rope.ropeRadius);
    EXPECT_FLOAT_EQ(hook.rope.ropeRadius, 0.025f);
}

// Compares areas in screen pixels on a list of screen sizes, because the notice is laid out on the
// screen while the title and the player stand in the world and shift with the shape of the view.
TEST_F(QuarrowCourse, TheStartNoticeLeavesTheTitleThePlayerAndTheButtonsInSight) {
    Start();
    // The size in force is kept so it can be put back at the end, as the screen is shared state.
    const int wide = Screen::Width(), high = Screen::Height();
    for (const auto [width, height] : Screens) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        // Layout and camera have to follow the new size before any pixel is read.
        RunFrames(2);
        ASSERT_TRUE(Ui().notEnoughMoneyPanel->IsVisible());
        const Area notice = Rect::Of(*Ui().notEnoughMoneyPanel->object().FindChild("Notice")).ScreenArea();

        const auto letterings = Scenes::FindAll<WorldText>();
        const auto title =
            std::ranges::find_if(letterings, [](const auto& text) { return text->text() == "COURSE 1"; });
        ASSERT_NE(title, letterings.end());
        const Transform& at = (*title)->transform();
        const Vec2 half = (*title)->box / 2.0f;
        // An inverted area, so the first corner sets all four sides.
        Area seen{Vec2(Infinity), Vec2(-Infinity)};
        // The title can be seen at a slant, so its four corners are projected one by one and the
        // upright box around them is taken.
        for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            const Vec3 point =
                Camera::Main()->WorldToScreenPoint(at.TransformPoint(Vec3{corner.x * half.x, corner.y * half.y, 0}));
            // A point behind the camera would still give pixel coordinates, but false ones.
            ASSERT_GT(point.z, 0);
            seen = {glm::min(seen.min, Vec2(point)), glm::max(seen.max, Vec2(point))};
        }
        EXPECT_FALSE(seen.Overlaps(notice)) << "the title runs " << seen.min.y << ".." << seen.max.y
                                            << " and the notice " << notice.min.y << ".." << notice.max.y;

        // The player, feet to head and a little room each side, and every button of the HUD.
        const Transform& body = Player().transform();
        // Two opposite points are enough for the player: the feet 0.6 m to the left, and the
        // height of the head 0.6 m to the right.
        Area player{Vec2(Infinity), Vec2(-Infinity)};
        for (const Vec3& point : {body.position() - body.right() * 0.6f,
                                  body.position() + body.right() * 0.6f + Axis::Up * Art::Character::Height}) {
            const Vec3 on = Camera::Main()->WorldToScreenPoint(point);
            player = {glm::min(player.min, Vec2(on)), glm::max(player.max, Vec2(on))};
        }
        EXPECT_FALSE(player.Overlaps(notice)) << "the notice lies over the player";
        for (const auto& button : Ui().ingamePanel->object().FindAllInChildren<Button>()) {
            const Area area = Rect::Of(button->object()).ScreenArea();
            EXPECT_FALSE(area.Overlaps(notice)) << "the notice lies over " << button->object().name();
        }
        const Vec2 stick = Ui().joystickMove->RestPixel();
        const float reach = Ui().joystickMove->RadiusInPixels();
        EXPECT_FALSE((Area{stick - reach, stick + reach}.Overlaps(notice))) << "nor over the stick";
    }
    Screen::SetSize(wide, high);
}

// Runs the same countdown twice, first ad-free and then not. The first pass must leave gold and
// row index alone, so the second starts from row 0 with the gold unchanged.
TEST_F(QuarrowCourse, TheAdBreakCountsDownAndPaysOnlyWithoutTheAdFreeState) {
    Start();
    AdbrekPanel& panel = *Ui().adbrekPanel;
    ASSERT_FALSE(Game().rawInterData.rawInterDatas.empty());
    const int bonus = Game().rawInterData.rawInterDatas.front().CashBonus;
    for (const bool adFree : {true, false}) {
        SharedProfile().IsRemoveAds = adFree;
        // A short interval in place of the real one. The look at 2.3 s falls just after it, and
        // the one at 5.6 s after the panel has closed and paid.
        panel.showInterval = 2;
        panel.currentDataIndex = 0;
        panel.StartCooldown();
        const float gold = Game().PlayerProfile->Gold;
        RunSeconds(2.3f);
        EXPECT_EQ(panel.IsVisible(), !adFree);
        if (!adFree) EXPECT_EQ(panel.txtValue->text(), fmt::format("x{}", bonus));
        RunSeconds(3.3f);
        EXPECT_FALSE(panel.IsVisible());
        EXPECT_EQ(Game().PlayerProfile->Gold, adFree ? gold : gold + static_cast<float>(bonus));
        // A paid break moves on to the next row, one that never showed does not.
        EXPECT_EQ(panel.currentDataIndex, adFree ? 0 : 1);
    }
    panel.KillAllTweens();
}

// Goes from the ad-free state to the other on the same board, so the first half also shows that
// SetInfo left nothing behind for the second.
TEST_F(QuarrowCourse, TheBonusBoardStaysUnwiredWhenAdFreeAndItsRowsWrap) {
    Start();
    AdsBonusRewardPanel& board = *Ui().adsBonusRewardPanel;
    board.SetInfo();  // the ad-free state: nothing is armed or wired
    // Fires the button's event directly. With nothing wired to it, neither the slot counter nor
    // the time scale may move.
    board.btnGetBonus->onClick();
    EXPECT_EQ(board.countInter, 0);
    EXPECT_EQ(Time::Scale(), 1);

    SharedProfile().IsRemoveAds = false;
    board.SetInfo();
    const float gold = Game().PlayerProfile->Gold;
    int paid = 0;
    // One claim for each slot, adding up the awards as they come. After the last the counter has
    // to be back at 0, and the gold must have grown by exactly that sum.
    for (const auto& slot : board.listSlotBonus) {
        paid += slot->award;
        board.ClickGetAward();
    }
    EXPECT_EQ(board.countInter, 0) << "after the last slot the first one is next";
    EXPECT_TRUE(board.listSlotBonus.front()->arrow->activeSelf());
    EXPECT_EQ(Game().PlayerProfile->Gold, gold + static_cast<float>(paid));

    // Ten finished videos fill the board: ads are skipped, the offer to remove them closes, and
    // every line turns green.
    for (int video = 0; video < 10; ++video) board.OnCompleteRewardVideo();
    EXPECT_TRUE(board.isSkipInter);
    EXPECT_FALSE(board.btnRemoveAds->interactable());
    EXPECT_FALSE(board.boardRemoveAds->activeSelf());
    for (const auto& line : board.listLines) EXPECT_EQ(line->color(), (Color{0, 1, 0, 1}));
    board.StopCrtShowInterPopup();
    SharedProfile().IsRemoveAds = true;
}

// Tries both ways out of the panel in order. Closing must leave no lasting mark, or the second
// SetInfo could not show it again.
TEST_F(QuarrowCourse, RatingFiveStarsIsForGoodAndClosingLeavesFourLit) {
    Start();
    RatingPanel& rating = *Ui().ratingPanel;
    const auto lit = [&] { return std::ranges::count_if(rating.star, [](const auto& s) { return s->activeSelf(); }); };
    rating.SetInfo();
    RunSeconds(0.5f);
    ASSERT_TRUE(rating.IsVisible());
    rating.Close();
    // Read at once, while the panel is still on its way out. Only after 0.7 s must it be gone.
    EXPECT_EQ(lit(), 4);
    RunSeconds(0.7f);
    EXPECT_FALSE(rating.IsVisible());

    rating.SetInfo();
    RunSeconds(0.5f);
    rating.FiveStar();
    EXPECT_EQ(lit(), 5);
    RunSeconds(0.7f);
    EXPECT_FALSE(rating.IsVisible());
    EXPECT_EQ(Store::GetInt(RatingPanel::IS_RATE_5_STAR), 1);
    // With the five stars stored, asking for the panel again must not bring it up.
    rating.SetInfo();
    RunSeconds(0.5f);
    EXPECT_FALSE(rating.IsVisible());
}

// The last argument is empty, so the sequence has no target to follow and has to keep to the given
// point for both effects.
TEST_F(QuarrowCourse, AHitWithNoOneToFollowStillBurstsAfterItsDelay) {
    Start();
    const auto shown = [](DamageEffectType type) {
        // Effects are told apart by their object's name, which has to contain the type's name as
        // fmt prints it.
        return std::ranges::count_if(Scenes::FindAll<Effect>(), [&](const Ref<Effect>& effect) {
            return effect->object().name().find(fmt::format("{}", type)) != std::string::npos;
        });
    };
    Pool().SpawnEffectSequence(DamageEffectType::FreezeHit, DamageEffectType::FreezeExplosive, Yard, 0.5f, {});
    EXPECT_EQ(shown(DamageEffectType::FreezeHit), 1);
    EXPECT_EQ(shown(DamageEffectType::FreezeExplosive), 0) << "the burst waits for its delay";
    // A little more than the delay of 0.5 s, so the burst has started but is not yet likely to be
    // over.
    RunSeconds(0.6f);
    EXPECT_EQ(shown(DamageEffectType::FreezeExplosive), 1);
}

// Kills the runner with the very slap that starts a two-part effect. The runner is switched off at
// once, so the second part must not depend on it.
TEST_F(QuarrowCourse, ALethalSlapStillBurstsWhereTheRunnerStood) {
    Start();
    const auto shown = [](DamageEffectType type) {
        return std::ranges::count_if(Scenes::FindAll<Effect>(), [&](const Ref<Effect>& effect) {
            return effect->object().name().find(fmt::format("{}", type)) != std::string::npos;
        });
    };
    AgentsManager& agents = *Level().agentsManager;
    ASSERT_TRUE(RunUntil([&] { return !agents.spawnedAgents().empty(); }, 3));
    AgentController& runner = *agents.spawnedAgents().front();
    // Taken before the slap, because the runner's place means nothing once it is back in its pool.
    const Vec3 stood = runner.transform().position();
    // One point of health against a damage of 10 makes the slap lethal.
    runner.Health->SyncHealth(1);
    runner.OnRecieveDamage(10, SlapType::CosmicSlap, Player().transform(), true);
    ASSERT_FALSE(runner.object().IsActive()) << "the slap took it";
    ASSERT_EQ(shown(DamageEffectType::BlackHolePull), 1);
    for (const auto& effect : Scenes::FindAll<Effect>())
        if (effect->object().name().find("BlackHole") != std::string::npos)
            EXPECT_LT(Distance(effect->transform().position(), stood + Axis::Up), 0.1f);
    RunSeconds(2);
    EXPECT_EQ(shown(DamageEffectType::BlackHoleExplosive), 1);
}

// Follows a revealed model from its pool and back: one is out at once, high over the player after
// half a second, and none is left after two.
TEST_F(QuarrowCourse, AFoundZibbitHopsOverThePlayerWithItsNameAndGoesBack) {
    Start();
    const auto& row = Game().GetRawQWZibbits().at(1);
    const auto models = [] { return Scenes::FindAll<ZibbitModel>().size(); };
    RevealFoundZibbit(row.ZibbitType, Player().transform());
    ASSERT_EQ(models(), 1u);
    const ZibbitModel& model = *Scenes::FindAll<ZibbitModel>().front();
    EXPECT_EQ(model.txtInfoReward->text(), row.Name);
    RunSeconds(0.5f);
    EXPECT_GT(model.transform().position().y, Player().transform().position().y + 2);
    RunSeconds(1.5f);
    EXPECT_EQ(models(), 0u) << "back in its pool";
}

// Tests the flights in a fixed order, as each part relies on the earlier flights having ended and
// on the callback having been used up.
TEST_F(QuarrowCourse, CupsFlyOverAWonCourseAndSayOnceWhenTheyAreIn) {
    Start();
    auto& flights = *ParticleImageController::Instance();
    Ui().completeLevelPanel->OpenPanel();
    EXPECT_TRUE(flights.cupEffect->particleImageDollaAttaction->IsPlaying());
    int done = 0;
    // The callback comes with an owner, here the controller itself. It must run when the flight is
    // in, and be forgotten before the next one.
    flights.PlayCashAttaction({&flights, [&done] { ++done; }});
    RunSeconds(3);
    EXPECT_EQ(done, 1);
    flights.PlayCashAttaction();  // a later flight calls nothing that went before
    RunSeconds(3);
    EXPECT_EQ(done, 1);

    // Banknotes fly into the counter for a gain, as the bonus of an ad break pays it, and not for a spend.
    ASSERT_FALSE(flights.cashEffect->particleImageDollaAttaction->IsPlaying());
    // The spend comes first. If it did start a flight, the gain after it could not be told apart.
    Game().PlayerProfile->ChangeGold(-10);
    RunFrames(2);
    EXPECT_FALSE(flights.cashEffect->particleImageDollaAttaction->IsPlaying());
    Game().PlayerProfile->ChangeGold(500);
    RunFrames(2);
    EXPECT_TRUE(flights.cashEffect->particleImageDollaAttaction->IsPlaying());
}

// Gives the body a speed along all three axes first, so anything kept from it would show in the
// result.
TEST_F(QuarrowCourse, AShoveSetsARunnersSpeedWhateverItWasAndWhateverItWeighs) {
    Start();
    ASSERT_TRUE(RunUntil([] { return !Scenes::FindAll<AgentController>().empty(); }, 5));
    AgentController& agent = *Scenes::FindAll<AgentController>().front();
    AgentMovement& legs = *agent.object().Find<AgentMovement>();
    Body& body = *agent.object().Find<Body>();
    body.SetVelocity({3, -4, 5});
    // The direction times the force gives z = 2 * 3 = 6, and the lift gives y = 1.5. Made a unit,
    // the direction would give z = 3; added to the old speed, the result would be (3, -2.5, 11).
    legs.ApplyKnockback({0, 0, 2}, 3, 1.5f);
    EXPECT_TRUE(IsNear(body.velocity(), {0, 1.5f, 6})) << "the direction is not made a unit, and the old speed goes";
}

// Checks the node list on two courses in turn, each time with the following course loaded but
// switched off.
TEST_F(QuarrowCourse, EachCourseListsEveryWayPointOfItsGraph) {
    Start([] { Store::SetInt("g_l", 0); });
    // A runner that comes out finds the nearest of the played course's, and never one of the course that waits.
    const auto check = [] {
        const auto lists = Scenes::FindAll<AgentNodeController>();
        ASSERT_EQ(lists.size(), 1u) << "the course being played, and not the one waiting switched off";
        const auto& nodes = lists.front()->Nodes();
        EXPECT_EQ(nodes.size(), Scenes::FindAll<AgentNode>().size());
        EXPECT_GT(nodes.size(), 10u);
        // Asked from its own place, each node must find itself, so no two nodes of a course may
        // share a position.
        for (const auto& node : nodes) EXPECT_EQ(FindNearestNode(node->position()), node);
        // Goes through the nodes of the waiting course. Even from exactly where one of them
        // stands, the search has to return a node of the course in play.
        int waiting = 0;
        for (const auto& node : Scenes::FindAll<AgentNode>(Inactive::Include)) {
            if (node->object().IsActive()) continue;
            ++waiting;
            EXPECT_NE(std::ranges::find(nodes, FindNearestNode(node->position())), nodes.end());
        }
        // Makes sure the waiting course was really loaded, as the loop would otherwise have
        // checked nothing.
        EXPECT_GT(waiting, 10);
    };
    ASSERT_TRUE(SettleOn(1));
    check();
    Level().PlayNextLevel();
    ASSERT_TRUE(SettleOn(2));
    check();
}

// Walks the whole enumeration, so a skin added later without a player in the pool fails here by
// name.
TEST_F(QuarrowCourse, EverySkinHasItsPlayer) {
    Start();
    for (const CharacterType skin : EnumValues<CharacterType>())
        EXPECT_TRUE(Pool().Players.Has(skin)) << fmt::format("{}", skin);
}

}  // namespace
}  // namespace Quarrow
