/*
 * Turns the steps that threaten the player into geometry, trigger volumes and the components that
 * run them. For the fights, the bodies and the player's zone are made first, and the AI component
 * is then given references to them. Pieces are placed from `at`, the top of the course where the
 * step begins, except in the two strips that lay their floor first and measure back from its end.
 * `at` has to move equally with or without a root, since a rootless builder walks the earlier maps
 * to find where this one starts; only AddWaves leaves it in place.
 */
#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/level/level.h"
#include "art/model/model_builder.h"
#include "art/model/shapes.h"
#include "art/ui/hues.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "modes/glastor/content/course.h"
#include "modes/glastor/rivals/boss.h"
#include "modes/glastor/rivals/guard.h"
#include "modes/glastor/rivals/wave_game.h"
#include "modes/glastor/world/obstacles.h"
#include "modes/glastor/world/zones.h"

namespace Glastor::Course {

namespace Kit = Art::Level;
namespace Hue = Art::Hue;

// The floor comes first, so `at` is already at the far end and each row is placed at `z - length`
// from it. Rows begin 4 metres in and stop more than a metre short of the end: a length of 12
// gives rows at 4, 7 and 10.
void CourseBuilder::AddSpikes(float length) {
    AddFloor(length);
    if (!root) return;
    for (float z = 4; z < length - 1; z += 3) {
        for (const float side : {-1.0f, 1.0f}) {
            Object& spikes = root->AddChild("Spikes", at + Vec3{side * 2.6f, 0, z - length});
            Art::ModelBuilder model;
            for (int i = 0; i < 3; ++i) {
                model.Add(Art::Shapes::Box({0.35f, 0.9f, 0.35f}, 0.1f),
                          {.at = {(i - 1) * 0.6f, 0.45f, 0}, .color = Color::Hex(0xd0d4e0)});
            }
            Art::AddModel(spikes, model.Build());
            // A trigger 1.8 wide, centred 2.6 out, covers 1.7 to 3.5 metres on its side, which
            // leaves a clear lane 3.4 metres wide.
            spikes.Add<BoxCollider>(Vec3{1.8f, 0.9f, 0.6f}, Vec3{0, 0.45f, 0}).SetTrigger();
            spikes.Add<trap>().DisableMesh = true;
            spikes.SetLayer(Art::Layers::Hazard);
        }
    }
    Sign("MIND THE SPIKES", -length + 1);
}

void CourseBuilder::AddCrushers(float length) {
    AddFloor(length);
    if (!root) return;
    for (const float side : {-1.0f, 1.0f}) {
        Object& crusher = root->AddChild("Crusher", at + Vec3{side * 2.4f, 4, -length / 2});
        Kit::Block(crusher, "Ram", {0, 0, 0}, {2.4f, 1.2f, 2.4f}, {.color = Hue::Red, .pattern = Pattern::Stripes},
                   Kit::Movable);
        // The ram hangs down from the object's origin, so the trigger is centred half its height
        // below. It is 0.1 metres narrower than the ram on each side, so the block's rim alone
        // does not count as a hit.
        crusher.Add<BoxCollider>(Vec3{2.2f, 1.2f, 2.2f}, Vec3{0, -0.6f, 0}).SetTrigger();
        crusher.Add<trap>();
        auto& ram = crusher.Add<trapSap>();
        ram.posStart = crusher.localPosition();
        // The origin ends at 4 - 2.8 = 1.2 metres, and as the ram is 1.2 thick, its underside then
        // just meets the floor.
        ram.posEnd = crusher.localPosition() + Vec3{0, -2.8f, 0};
        crusher.SetLayer(Art::Layers::Hazard);
    }
}

// The yard is a slab of its own, 16 metres wide where the course has 8, so `at` is advanced by
// hand, outside the root check.
void CourseBuilder::AddYard(float length) {
    constexpr float YardWidth = 16;
    if (root) {
        Kit::Block(*root, "Yard", at + Vec3{0, 0, length / 2}, {YardWidth, SlabDepth, length}, Paint());
        Object& guard = root->AddChild("Guard", at + Vec3{-5, 0, length - 3});
        Art::Character& body = Art::AddCharacter(guard, Art::GuardSkin(4), Art::Moves::Rider);
        guard.SetTag(Tags::Bot).SetLayer(Art::Layers::Rival);
        auto& agent = guard.Add<NavAgent>();
        agent.speed = 3;
        auto& teacher = guard.Add<TeacherAI>();
        teacher.agent = agent;
        teacher.teacherAnimator = guard.Add<TeacherAnimator>();
        teacher.teacherAnimator->animator = body.animator;
        // The rounds form a rectangle 3 metres in from the slab's edges, and the guard is placed
        // on the last corner.
        for (const Vec3& corner : {Vec3{-5, 0, 3}, Vec3{5, 0, 3}, Vec3{5, 0, length - 3}, Vec3{-5, 0, length - 3}})
            teacher.points.push_back(root->AddChild("PatrolPoint", at + corner));
        Object& watch = AddVolume(*root, "GuardZone", at, {YardWidth, 4, length});
        // The volume was made at the start of the step; moving it on by half the length makes it
        // cover the yard from end to end.
        watch.SetLocalPosition(at + Vec3{0, 0, length / 2});
        teacher.triggerPlayer = watch.Add<TriggerPlayer>();
        // The guard can be shot down: it carries a target for the player's shots.
        auto& chef = guard.Add<Chef>();
        chef.teacher = teacher;
        // Both components get the same zone, so they agree on whether the player is in the yard.
        chef.triggerPlayer = teacher.triggerPlayer;
        chef.g_game = guard;
        // The guard itself is tagged as a bot, so the enemy tag goes on a child with its own
        // collider.
        Object& mark = guard.AddChild("ChefTarget");
        mark.SetTag(Tags::Enemy);
        mark.Add<CapsuleCollider>(0.6f, 3, Vec3{0, 1.5f, 0}).SetTrigger();
        Kit::Label(guard, "GuardLabel", {0, 2.6f, 0}, "GUARD", 0.6f, Hue::Red);
        Sign("DON'T GET CAUGHT", 1);
    }
    at.z += length;
}

// Nothing here moves `at`: the deck stands beside the way, and the next step is laid from the same
// spot and runs past it.
void CourseBuilder::AddWaves() {
    constexpr float Side = 14;  // metres from the way to the deck's middle
    // The next scenery goes on the far side of the way, out of the deck's view.
    if (decorations % 2 == 0) ++decorations;
    if (root) {
        const Vec3 deck = at + Vec3{Side, 0, 6};
        Kit::Block(*root, "Bridge", at + Vec3{Width / 2 + 1.5f, 0, 6}, {3, SlabDepth, 3}, Paint());
        Kit::Block(*root, "Deck", deck, {12, SlabDepth, 12}, {.color = look.accent, .pattern = Pattern::Dots});
        Object& game = AddVolume(*root, "WaveGame", deck, {10, 3, 10});
        auto& waves = game.Add<MiniGameGrummy>();
        waves.boxCollider = game.Find<BoxCollider>();
        // Measured from the deck's middle, these lie on the side away from the bridge, so the
        // waves start across the deck from a player coming over it.
        for (const Vec3& corner : {Vec3{5, 0, -3}, Vec3{5, 0, 3}, Vec3{5.5f, 0, 0}})
            waves.pointSpawnEnemys.push_back(game.AddChild("EnemySpawn", corner));
        // The recipe captures nothing, so an enemy can be made from it long after this builder is
        // gone.
        waves.ai = Template<GrummyAI>{"WaveEnemy", [](Object& enemy) -> GrummyAI& {
                                          enemy.SetTag(Tags::Enemy);
                                          Art::ModelBuilder model;
                                          model.Add(Art::Shapes::Ball({1.4f, 1.6f, 1.4f}, 10),
                                                    {.at = {0, 1.2f, 0}, .color = Hue::Purple});
                                          model.Add(Art::Shapes::Ball({0.35f, 0.35f, 0.2f}, 6),
                                                    {.at = {-0.3f, 1.5f, 0.65f}, .color = Colors::White});
                                          model.Add(Art::Shapes::Ball({0.35f, 0.35f, 0.2f}, 6),
                                                    {.at = {0.3f, 1.5f, 0.65f}, .color = Colors::White});
                                          Object& look = enemy.AddChild("Body");
                                          Art::AddModel(look, model.Build());
                                          // The solid capsule is 4 metres tall although the body
                                          // ends at about 2, and it stays put while the body bobs,
                                          // since only `look` hovers.
                                          enemy.Add<CapsuleCollider>(0.8f, 4, Vec3{0, 2, 0});
                                          Object& touch = enemy.AddChild("Touch");
                                          // The hurting sphere reaches 1.1 metres out and the
                                          // solid capsule only 0.8, so a player meets the sphere
                                          // before the capsule stops them.
                                          touch.Add<SphereCollider>(1.1f, Vec3{0, 1.2f, 0}).SetTrigger();
                                          touch.Add<trap>();
                                          Kit::Hover(look, 0, 0.3f);
                                          return enemy.Add<GrummyAI>();
                                      }};
        // Ladder, lookout and label hang on one object, so that the wave game holds the whole
        // prize by a single reference.
        Object& up = root->AddChild("WaveLadder", deck + Vec3{0, 0, 5.7f});
        Kit::Ladder(up, {0, 0, 0}, 6, 0, Hue::Yellow);
        Kit::Block(up, "Lookout", {0, 6, 1.6f}, {4, 0.6f, 3}, {.color = Hue::Yellow});
        Kit::Label(up, "LookoutLabel", {0, 7.5f, 1.6f}, "YOU BEAT THE WAVES!", 0.6f, Hue::Yellow);
        waves.ladder = up;
        // Over the bridge, where it calls the player across, and behind them once the waves come.
        Kit::Label(*root, "WaveLabel", at + Vec3{Width / 2 + 1.5f, 3, 6}, "WAVE GAME", 0.8f, look.accent);
        Sign("WAVE GAME →", -1);  // before the bridge: seen on the way, and out of the deck's view
    }
}

void CourseBuilder::AddRobotArena(float length) {
    if (root) {
        Kit::Block(*root, "RobotYard", at + Vec3{0, 0, length / 2}, {Width + 6, SlabDepth, length},
                   {.color = look.edge, .pattern = Pattern::Tiles, .patternSize = 3});
        Object& robot = root->AddChild("Robot", at + Vec3{4, 0, length - 3});
        Object& legs = robot.AddChild("Legs");
        Kit::Block(legs, "Base", {0, 1.2f, 0}, {2, 1.2f, 2}, {.color = Colors::Gray}, Kit::Movable);
        // The torso is separate from the legs so that it can turn alone, and the muzzles are its
        // children so that they turn with it.
        Object& torso = robot.AddChild("Torso", {0, 1.4f, 0});
        Kit::Block(torso, "Body", {0, 1.6f, 0}, {2.4f, 1.6f, 1.6f}, {.color = look.accent, .pattern = Pattern::Studs},
                   Kit::Movable);
        robot.SetTag(Tags::Enemy);
        robot.Add<CapsuleCollider>(1.2f, 4, Vec3{0, 2, 0}).SetTrigger();
        auto& mech = robot.Add<RobotAI>();
        mech.agent = robot.Add<NavAgent>();
        mech.agent->speed = 2;
        mech.bone = torso;
        // At 1.3 out and 0.9 ahead, the muzzles sit just clear of the body, which reaches 1.2 and
        // 0.8, so rockets start outside it.
        for (const float side : {-1.0f, 1.0f})
            mech.shotPoints.push_back(torso.AddChild("Muzzle", {side * 1.3f, 1.2f, 0.9f}));
        for (const Vec3& corner : {Vec3{4, 0, 3}, Vec3{4, 0, length - 3}, Vec3{-4, 0, length - 3}})
            mech.points.push_back(root->AddChild("RobotPoint", at + corner));
        Object& zone = AddVolume(*root, "RobotZone", at, {Width + 6, 6, length});
        zone.SetLocalPosition(at + Vec3{0, 0, length / 2});
        mech.triggerPlayer = zone.Add<TriggerPlayer>();
        mech.g_game = robot;
        mech.health = 12;
        mech.label = Kit::Label(robot, "RobotLabel", {0, 4.6f, 0}, "ROBOT", 0.7f, Hue::Red).object();
        Sign("ROCKETS!", 1);
    }
    AddFloor(0);
    at.z += length;
}

void CourseBuilder::AddArena(float length) {
    if (root) {
        Kit::Block(*root, "ArenaFloor", at + Vec3{0, 0, length / 2}, {Width + 6, SlabDepth, length},
                   {.color = look.edge, .pattern = Pattern::Tiles, .patternSize = 3});
        // The course runs along +Z, so the half turn makes the boss face a player coming in.
        Object& boss = root->AddChild("Boss", at + Vec3{3, 0, length - 2}, Yaw(180));
        Object& model = boss.AddChild("Model");
        // Only the model is scaled: the collider, muzzle and label belong to the boss itself and
        // keep their sizes in plain metres.
        model.SetLocalScale(1.8f);
        Art::AddCharacter(model, Art::GuardSkin(12), Art::Moves::Rider);
        boss.SetTag(Tags::Enemy);
        boss.Add<CapsuleCollider>(1, 6, Vec3{0, 3, 0});  // tall, so that shots from the eyes find it
        auto& fight = boss.Add<TeacherXeAI>();
        fight.point = boss.AddChild("Muzzle", {0, 2.5f, 0.8f});
        Object& zone = AddVolume(*root, "ArenaZone", at, {Width + 6, 6, length});
        zone.SetLocalPosition(at + Vec3{0, 0, length / 2});
        fight.triggerPlayer = zone.Add<TriggerPlayer>();
        Object& fall = boss.AddChild("Defeated", {0, 4, 0});
        Art::AddEffect(fall, "confetti");
        fight.eff = fall.SetActive(false);
        fight.g_game = boss;
        fight.label = Kit::Label(boss, "BossLabel", {0, 6.4f, 0}, "BOSS BOT", 0.8f, Hue::Red).object();
        Sign("DUEL!", 1);
    }
    AddFloor(0);
    at.z += length;
}

}  // namespace Glastor::Course
