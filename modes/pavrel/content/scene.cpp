#include "art/characters/character.h"
#include "art/level/level.h"
#include "engine/render/environment.h"
#include "engine/render/portrait.h"
#include "hub/game_manager.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/pavrel/content/content.h"
#include "modes/pavrel/content/layout.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/offers/map_offers.h"
#include "modes/pavrel/offers/reward_handler.h"
#include "modes/pavrel/pool.h"
#include "modes/pavrel/rivals/bot_controller.h"
#include "modes/pavrel/rivals/camera_distance_culling.h"
#include "modes/pavrel/world/enemies.h"

namespace Pavrel {

namespace {

Pz_GameController& AddManagers(Scene& scene) {
    Object& managers = scene.Add("PavrelManager");
    auto& game = managers.Add<pz_GameManager>();
    game.Pool = managers.Add<Pool>();
    AddTemplates(*game.Pool);
    AddRivalTemplates(*game.Pool);

    Object& root = scene.Add("PavrelLevel");
    auto& level = root.Add<Pz_GameController>();
    level.EnemyController = root.AddChild("Enemies").Add<pz_EnemyController>();
    level.aiPlayerController = root.AddChild("RivalSpawner").Add<pz_AIPlayerController>();
    level.BotHolder = root.AddChild("Rivals");
    level.EnemyHolder = root.AddChild("EnemyHolder");
    level.SkinRewardHolder = root.AddChild("Outfits");
    level.PlayerHolder = root.AddChild("PlayerHolder");
    root.AddChild("RewardHandler").Add<pz_RewardHandler>();
    level.skinMapManager = root.AddChild("SkinsOnMap").Add<pz_SkinMapManager>();
    return level;
}

/// Behind and above, looking down the lane, so that an enemy is seen coming from far away.
pz_FollowPlayer& AddCamera(Scene& scene) {
    const auto& start = Layout::PlayerStart;
    auto& rig = AddFollowRig(scene.Add("CameraRig", start.position, Euler(18, start.yaw, 0)));
    rig.minY = 5;
    rig.CameraCollider().dis_max = 11;
    // Rivals far down the lane are specks: they need not be drawn.
    auto& culling = rig.cam->object().Add<CameraDistanceCulling>();
    culling.layerName = "Rival";
    culling.hideDistance = 140;
    return rig;
}

}  // namespace

void BuildScene(Scene& scene) {
    Scenes::SetCurrent(scene);
    auto& level = AddManagers(scene);
    level.followPlayer = AddCamera(scene);

    Object& sky = scene.Add("Sky");
    level.sky = sky.Add<Environment>(Art::Level::Sky("meadow"));

    // World1's course is part of the scene. It is built switched on, so that its walls and navigation mesh are made
    // while the scene loads; the race hides it as it wakes, before the course's own components do, and shows it when
    // the race starts, so that the course registers then.
    Object& world1 = scene.Add("MapWorld1");
    AddCourse(world1, WordType::World1);
    level.mapWorld1Container = world1;

    AddInterface(scene.Add("PavrelInterface"), level);
}

/// A runner dashing down the lane, towards us, with a huge enemy close behind.
void BuildPicture(Object& root) {
    Art::Level::Ground(root, {-40, -40}, {40, 40}, {.color = Color::Hex(0x7fdc4f), .pattern = Pattern::Grass});
    for (const float z : {-6.0f, 0.0f}) {
        Art::Level::Block(root, "Stripe", {0, 0.01f, z}, {0.5f, 0.02f, 3}, {.color = Colors::White},
                          Art::Level::Decoration);
    }
    Object& enemy = root.AddChild("Enemy", {-0.6f, 0, -3.5f}, Yaw(180));  // the model runs towards -Z
    AddEnemyModel(enemy, EnemyType::Enemy1).SetLocalScale(2.6f);
    Object& runner = root.AddChild("Runner", {1.1f, 0, 1.5f}, Yaw(-10));
    runner.SetLocalScale(1.2f);
    Art::AddCharacter(runner, EnumName(CharacterType::Default), Art::Moves::Runner);
    Art::Level::Prop(root, "tree", {-6, 0, -9});
    Art::Level::Prop(root, "toadstool", {5, 0, -7});
}

PortraitSettings PictureView() {
    return {.yaw = 6,
            .pitch = 10,
            .fieldOfView = 40,
            .frame = Bounds{{-4, 0, -3}, {4, 7, 2}},
            .atmosphere = Art::Level::Sky("meadow")};
}

}  // namespace Pavrel
