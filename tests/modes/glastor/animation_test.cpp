#include "art/characters/character.h"
#include "hub/game_manager.h"
#include "modes/glastor/mode.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/rivals/ai_player.h"
#include "tests/modes/mode_test.h"

namespace Glastor {
namespace {

using AnimationTest = Engine::EngineTest;

// Each of the player's calls has a pose of its own on the mode's figures, and the seated, driving and hanging ones
// hold until the figure is told to stand again.
TEST_F(AnimationTest, EveryCallOfThePlayersAnimatorShowsItsOwnPose) {
    Art::Character& figure = Art::AddCharacter(NewObject(), "Default", Art::Moves::Rider);
    PlayerAnimator& player = figure.object().Add<PlayerAnimator>();
    player.animator = figure.animator;
    const Animator& animator = *figure.animator;

    struct Case {
        std::string_view state;
        std::function<void()> start, stop;
        float look = 1.5f;  // seconds after the start; longer than any swing, for a pose that holds
    };
    const auto swingEnds = [this] { RunSeconds(1); };
    const std::vector<Case> cases{
        {"sit", [&] { player.SitDown(); }, [&] { player.SetIdle(); }},
        {"drive", [&] { player.Driving(); }, [&] { player.SetIdle(); }},
        {"hang", [&] { player.ClimbRongRoc(); }, [&] { player.SetIdle(); }},
        {"fly", [&] { player.Fly(true); }, [&] { player.Fly(false); }},
        {"jetpack", [&] { player.Jetpack(true); }, [&] { player.Jetpack(false); }},
        {"hook", [&] { player.ShootHook(true); }, [&] { player.ShootHook(false); }},
        {"carry", [&] { player.OnBall(true); }, [&] { player.OnBall(false); }},
        {"climb", [&] { player.ClimpingUp(true); }, [&] { player.ClimpingUp(false); }},
        {"run", [&] { player.Moving(true); }, [&] { player.Moving(false); }},
        {"sword", [&] { player.OnSwordAttack(true); }, swingEnds, 0.2f},
        {"attack", [&] { player.OnAttackMelee(); }, swingEnds, 0.2f},
        {"dead", [&] { player.Die(); }, [&] { player.SetIdle(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.state);
        test.start();
        RunSeconds(test.look);
        EXPECT_TRUE(animator.IsIn(test.state));
        test.stop();
        RunFrames(2);
        EXPECT_FALSE(animator.IsIn(test.state));
        EXPECT_TRUE(animator.IsIn("idle"));
    }
}

// A bot's slap is a flag: the swing goes on while it is held, and stops with it.
TEST_F(AnimationTest, ABotSwingsForAsLongAsItsAttackFlagIsUp) {
    Art::Character& figure = Art::AddCharacter(NewObject(), "Default", Art::Moves::Rider);
    AIPlayerAnimator& bot = figure.object().Add<AIPlayerAnimator>();
    bot.animator = figure.animator;
    bot.OnAttackMelee(true);
    RunSeconds(2);
    EXPECT_TRUE(figure.animator->IsIn("attack"));
    bot.OnAttackMelee(false);
    RunSeconds(1);
    EXPECT_FALSE(figure.animator->IsIn("attack"));
}

using FootstepsTest = Common::ModeTest;

// The steps sound while the player runs on the ground and climbs, never in a kart, and never with the sound off.
TEST_F(FootstepsTest, StepsSoundWhileRunningOrClimbingWithTheSoundOn) {
    Open(RuskelMode());
    const auto player = Scenes::Find<Player>(Inactive::Include);
    ASSERT_TRUE(player);
    player->object().SetActive(true);
    RunFrames();  // it starts
    PlayerConfig config;
    PlayerMove& move = *player->playerMove;
    move.playerConfig = &config;
    player->isCannotMove = true;  // the probes rest: the flags below stand as set

    struct Case {
        bool sound, grounded, moving, ladder, driving;
        bool run, climb;
    };
    const Case cases[] = {
        {true, true, true, false, false, true, false},   {true, true, false, false, false, false, false},
        {true, false, true, false, false, false, false}, {true, true, true, false, true, false, false},
        {true, false, true, true, false, false, true},   {true, false, false, true, false, false, false},
        {false, true, true, true, false, false, false},
    };
    for (const Case& test : cases) {
        Hub().settingData.IsSoundOn = test.sound;
        player->isGrounded = test.grounded;
        player->isMoving = test.moving;
        move.isHitLadder = test.ladder;
        player->PlayerCar->IsDriving = test.driving;
        RunFrames(2);
        SCOPED_TRACE(testing::Message() << "case " << &test - cases);
        EXPECT_EQ(move.sfxRun->IsActive(), test.run);
        EXPECT_EQ(move.sfxClimb->IsActive(), test.climb);
    }
}

}  // namespace
}  // namespace Glastor
