#include "art/layers.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "hub/game_manager.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/mode.h"
#include "modes/glastor/player/booster_manager.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/rivals/agent_node.h"
#include "modes/glastor/rivals/ai_player.h"
#include "modes/glastor/weapons/hook.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "modes/glastor/world/props.h"
#include "tests/modes/glastor/glastor_test.h"

namespace Glastor {
namespace {

using FaultsTest = GlastorPlayerTest;

// A shot fired while a pull runs leaves that pull going until the new rope catches, so the player keeps flying
// along, gravity off; the pull that takes over gives back the gravity that it found, and the movement's own step
// brings it back once the player is free. A miss holds the shooting pose while its rope is out, and a shot in the
// cooldown is refused and said to be.
TEST_F(FaultsTest, ASecondShotLeavesThePullRunningAndAMissHoldsThePose) {
    Player& player = ThePlayer();
    EquipProfile().slapEquip = SlapType::Hook;
    player.SetInfo();
    RunFrames(2);
    ASSERT_TRUE(player.hookgun);
    PlayerHookController& hook = *player.playerHook;
    const Vec3 start{300, 10, 0};
    Object& wall = NewObject("Wall", start + Vec3{0, 0, 31});
    wall.SetLayer(Art::Layers::Ground);
    wall.Add<BoxCollider>(Vec3{40, 40, 1});
    auto& eye = NewObject("Eye", start + Vec3{0, 1, -2}).Add<Camera>();
    hook.mainCamera = eye;
    player.transform().SetPosition(start);
    player.rb->SetVelocity({});

    ASSERT_TRUE(hook.Shoot());
    RunSeconds(0.5f);
    {
        const LogCapture log;
        EXPECT_FALSE(hook.Shoot());
        EXPECT_TRUE(log.Has("Cooldown")) << "the refusal is logged";
    }
    RunSeconds(0.55f);
    ASSERT_TRUE(player.IsExternallyControlled) << "the first pull still runs";
    ASSERT_TRUE(hook.Shoot());
    const float firedAt = player.transform().position().z;
    RunSeconds(0.15f);  // the second rope is still in the air
    EXPECT_TRUE(player.IsExternallyControlled);
    EXPECT_FALSE(player.rb->useGravity);
    EXPECT_GT(player.transform().position().z, firedAt + 2) << "the first pull carries the player on";
    EXPECT_TRUE(RunUntil([&] { return !player.IsExternallyControlled; }, 3));
    EXPECT_FALSE(player.rb->useGravity) << "the gravity that the second pull found";
    RunFrames(2);
    EXPECT_TRUE(player.rb->useGravity);

    RunSeconds(1.5f);
    eye.transform().SetRotation(LookRotation(Axis::Back));  // nothing to catch that way
    const auto animator = player.playerAnimator->animator;
    ASSERT_TRUE(animator);
    ASSERT_TRUE(hook.Shoot());
    RunSeconds(0.1f);
    EXPECT_TRUE(animator->GetBool(AnimatorParameters::IS_HOOK)) << "the rope is still out";
    EXPECT_TRUE(player.isHook);
    RunSeconds(0.4f);
    EXPECT_FALSE(animator->GetBool(AnimatorParameters::IS_HOOK));
    EXPECT_FALSE(player.isHook);
}

// A thrown ball that lands nowhere would stay out of its pool for ever, and every throw would make another.
TEST_F(FaultsTest, AThrownBallGoesBackToItsPool) {
    ThePlayer();
    const auto thrown = Game().Pooling.InstantiateBall({0, 30, 0});
    ASSERT_TRUE(thrown);
    thrown->Throw({0, 1, 1});
    RunSeconds(thrown->lifetime - 1);
    EXPECT_TRUE(thrown->object().IsActive());
    RunSeconds(1.5f);
    EXPECT_FALSE(thrown->object().IsActive());
    const auto again = Game().Pooling.InstantiateBall({0, 30, 0});
    EXPECT_EQ(again.Get(), thrown.Get()) << "the next throw takes the same ball";
}

TEST_F(FaultsTest, ADropWithNoPlankInHandDoesNothing) {
    Player& player = ThePlayer();
    ASSERT_TRUE(player.PlayerCarry);
    player.PlayerCarry->DropWood();
    EXPECT_FALSE(player.PlayerCarry->isHoldWood);
    EXPECT_FALSE(player.PlayerCarry->wood);
}

// Each hit of a stun brings its own recovery: the first to end frees the bot, and a later one cuts short the step
// that the bot has begun since. A black hole leaves gravity off, and the bot drifts on up.
TEST_F(FaultsTest, EachHitRecoversAndABlackHoleLeavesTheBotAdrift) {
    ThePlayer();
    Object& at = NewObject("Node", {300, 0, 0});
    auto& node = at.Add<AgentNode>();
    node.minWaitTime = node.maxWaitTime = 1;
    auto& far = NewObject("Far", {300, 0, 200}).Add<AgentNode>();
    node.connections.push_back({.destinationNode = far, .traversalType = NodeTraversalType::Walk});
    const auto bot = Game().Pooling.InstantiateAIPlayer();
    ASSERT_TRUE(bot);
    bot->transform().SetPosition(at.position());
    bot->SetInfo(node);
    bot->TakeDamage(EffectType::BlackHolePull);  // six seconds
    const float lifted = bot->transform().position().y;
    RunSeconds(1);
    bot->TakeDamage(EffectType::FreezeHit);  // two seconds from now
    RunSeconds(1.5f);
    EXPECT_EQ(bot->currentState, AIState::Stunned);
    RunSeconds(2);  // freed at three seconds, and on its walk a second later
    EXPECT_EQ(bot->currentState, AIState::Moving);
    EXPECT_FALSE(bot->rb->useGravity);
    EXPECT_GT(bot->transform().position().y, lifted + 1) << "adrift";
    RunSeconds(1.7f);  // the black hole's recovery, at six seconds
    EXPECT_EQ(bot->currentState, AIState::Idle);
}

// The eyes of a duel or the wave game have no hook; the hook's controls come back with the view behind the player.
TEST_F(FaultsTest, TheHookControlsLeaveWithTheFirstPersonViewAndComeBackAfter) {
    ThePlayer();
    EquipProfile().slapEquip = SlapType::Hook;
    InGamePanel& hud = *Ui().InGamePanel;
    hud.UpdateAttackButtons(SlapType::Hook);
    ASSERT_TRUE(hud.HookModeHolder->activeSelf());
    CameraController& camera = *CameraController::Instance();
    camera.ChangeCamType(CamType::first_person);
    EXPECT_FALSE(hud.HookModeHolder->activeSelf());
    camera.ChangeCamType(CamType::third_person);
    EXPECT_TRUE(hud.HookModeHolder->activeSelf());
    EXPECT_FALSE(hud.btnMeleeAttack->activeSelf());
}

// A freeze stops the figure for two seconds. A slap that lands meanwhile takes over the lock, and the figure must
// still move again when that lock ends.
TEST_F(FaultsTest, AHitDuringAFreezeStillThawsTheFigure) {
    Player& player = ThePlayer();
    player.SetInfo();
    const auto animator = player.playerAnimator->animator;
    ASSERT_TRUE(animator);
    player.TakeDamage(EffectType::FreezeHit);
    EXPECT_EQ(animator->speed(), 0);
    RunSeconds(0.5f);
    player.TakeDamage(EffectType::Normal);
    RunSeconds(1);
    EXPECT_FALSE(player.isCannotMove);
    EXPECT_EQ(animator->speed(), 1);
}

// An enemy bot shows a slap in its skin's hand, one at a time however often the pool hands it out again, and the
// slap's hit volume stays shut.
TEST_F(FaultsTest, ABotHoldsOneSlapThatNeverHits) {
    ThePlayer();
    Object& at = NewObject("Node", {300, 0, 0});
    auto& node = at.Add<AgentNode>();
    node.minWaitTime = node.maxWaitTime = 100;
    const auto bot = Game().Pooling.InstantiateAIPlayer();
    ASSERT_TRUE(bot);
    for (int round = 0; round < 3; ++round) {
        bot->SetInfo(node);
        ASSERT_TRUE(bot->skinHandler->currentSkinInstance);
        ASSERT_TRUE(bot->Weapon->currentMeleeScript) << "round " << round;
        EXPECT_TRUE(bot->Weapon->currentWeaponGo->IsWithin(bot->skinHandler->currentSkinInstance->object()));
        EXPECT_EQ(bot->object().FindAllInChildren<MeleeWeapon>().size(), 1u);
        EXPECT_FALSE(bot->Weapon->currentMeleeScript->col->enabled());
        Game().Pooling.DestroyAIPlayer(bot->object());
        ASSERT_EQ(Game().Pooling.InstantiateAIPlayer().Get(), bot.Get());
    }
}

// A jump adds one upward impulse to the motion that the body has: made while falling it lifts less. One press of
// Space is one jump, even where a second one in the air is allowed.
TEST_F(FaultsTest, AJumpAddsOneImpulseToTheFallAndSpaceJumpsOnce) {
    Player& player = ThePlayer();
    player.SetInfo();
    PlayerMove& move = *player.playerMove;
    player.rb->SetVelocity({0, -5, 0});
    move.Jump(true, 1, 0);
    EXPECT_NEAR(player.rb->velocity().y, move.jumpForce() / player.rb->mass - 5, 1e-3);

    move.playerConfig->jumpState = JumpState::Double;
    Ui().InGamePanel->Show();
    RunFrames(2);
    player.isJumping = false;
    player.jumpCount = 0;
    player.rb->SetVelocity({});
    Input::Device::SetKey(Key::Space, true);
    RunFrames(1);
    Input::Device::SetKey(Key::Space, false);
    RunFrames(4);
    EXPECT_EQ(player.jumpCount, 1);
}

// Gravity stays off for as long as the jetpack flies: with no arrow held it hovers where it is.
TEST_F(FaultsTest, TheJetpackHoversWithGravityOff) {
    Player& player = ThePlayer();
    player.SetInfo();
    auto& jetpack = player.object().Get<PlayerJetpack>();
    RunFrames(2);
    player.transform().SetPosition({0, 40, 0});
    player.rb->SetVelocity({});
    jetpack.ActiveJetpack();
    RunSeconds(1);
    EXPECT_FALSE(player.rb->useGravity);
    EXPECT_NEAR(player.transform().position().y, 40, 0.05f);
    jetpack.DisableJetpack();
    RunFrames(2);
    EXPECT_TRUE(player.rb->useGravity);
}

// A player who dies in mid-air falls: the body stays under physics through the three seconds before the checkpoint.
TEST_F(FaultsTest, APlayerWhoDiesInTheAirFalls) {
    Player& player = ThePlayer();
    player.SetInfo();
    RunFrames(2);
    player.transform().SetPosition({0, 50, 0});
    player.rb->SetVelocity({0, 4, 0});
    player.Die();
    RunSeconds(1.5f);
    EXPECT_TRUE(player.rb->useGravity);
    EXPECT_LT(player.transform().position().y, 45);
}

// An effect goes back to its pool ten seconds of real time after it was spawned, paused or not, and an effect that
// rode on a bot sent back to its pool does not play again when the bot comes back.
TEST_F(FaultsTest, AnEffectGoesBackInRealTimeAndDoesNotComeBackWithItsCarrier) {
    ThePlayer();
    Object& bot = NewObject("Bot", {300, 0, 0});
    Game().Pooling.InstantiateEffect(EffectType::Normal, bot.position(), bot);
    ASSERT_EQ(bot.FindAllInChildren<Effect>().size(), 1u);
    const Ref<Effect> effect = bot.FindAllInChildren<Effect>()[0];
    EXPECT_EQ(effect->EffectType, EffectType::Normal);
    RunSeconds(1);
    bot.SetActive(false);
    RunSeconds(2);
    bot.SetActive(true);
    RunFrames(1);
    for (const auto& particles : effect->object().FindAllInChildren<ParticleSystem>())
        EXPECT_FALSE(particles->IsAlive()) << "the old hit is over";
    Time::SetScale(0);
    RunSeconds(7.5f);
    Time::SetScale(1);
    EXPECT_TRUE(bot.FindAllInChildren<Effect>().empty()) << "back in its pool, on time though the game stood still";
    Game().Pooling.InstantiateEffect(EffectType::Normal, bot.position(), bot);
    ASSERT_EQ(bot.FindAllInChildren<Effect>().size(), 1u);
    RunFrames(1);
    EXPECT_TRUE(bot.FindAllInChildren<Effect>()[0]->particleSystem->IsPlaying()) << "a new hit plays";
}

// The stars of a stun that a rival's slap leaves on the player are gone ten seconds of real time after the hit,
// though the game stood still: not half a second on, fading out.
TEST_F(FaultsTest, AStunsStarsAreGoneWhenTheirTenSecondsAreOut) {
    Player& player = ThePlayer();
    player.TakeDamage(EffectType::NukeStun);
    RunFrames(1);
    ASSERT_EQ(player.object().FindAllInChildren<Effect>().size(), 1u);
    Time::SetScale(0);
    RunSeconds(9.8f);
    EXPECT_EQ(player.object().FindAllInChildren<Effect>().size(), 1u) << "gone before its time";
    RunSeconds(0.4f);
    Time::SetScale(1);
    EXPECT_TRUE(player.object().FindAllInChildren<Effect>().empty()) << "the stars outlived their ten seconds";
}

// What a hit leaves on a figure stands upright on it: a stun's stars turn above the player's head, not behind its
// feet on their side.
TEST_F(FaultsTest, AStunsStarsTurnAboveTheHead) {
    Player& player = ThePlayer();
    RunFrames(2);
    player.TakeDamage(EffectType::NukeStun);
    RunFrames(1);
    const auto effects = player.object().FindAllInChildren<Effect>();
    ASSERT_EQ(effects.size(), 1u);
    const auto stars = effects[0]->particleSystem;
    const Vec3 at = player.transform().InverseTransformPoint(stars->transform().position());
    EXPECT_GT(at.y, 1.5f) << "not above the head";
    EXPECT_LT(std::abs(at.x) + std::abs(at.z), 0.01f) << "off to a side";
    EXPECT_GT(Dot(stars->transform().up(), player.transform().up()), 0.99f) << "tipped over";
}

}  // namespace
}  // namespace Glastor
