#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/level/scenery.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "hub/game_manager.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/player/booster_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/progress/leaderboard.h"

namespace Glastor {

namespace {

// Metres.
constexpr float BodyRadius = 0.4f;
constexpr float BodyHeight = Art::Character::Height;
constexpr float LookHeight = 2.2f;
constexpr float CameraDistance = 8;

/// Stronger than the earth's, so that a jump is quick and its arc easy to judge.
constexpr Vec3 CourseGravity{0, -25, 0};

}  // namespace

Template<Glas_PlayerSkin> SkinTemplate(CharacterType skin) {
    return {"Skin", [skin](Object& root) -> Glas_PlayerSkin& {
                auto& look = root.Add<Glas_PlayerSkin>();
                look.skinType = skin;
                Art::Character& character = Art::AddCharacter(root, EnumName(skin), Art::Moves::Runner);
                look.skinAnimator = character.animator;
                look.NormalSlapHolder = character.rightHand;
                look.CosmicSlapHolder = character.rightHand;
                look.InfinitySlapHolder = character.rightHand;
                look.HookHolder = character.rightHand;
                return look;
            }};
}

Player& AddPlayer(Object& root) {
    root.SetTag(Tags::Player).SetLayer(Art::Layers::Player);
    auto& player = root.Add<Player>();
    player.collider = root.Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3{0, BodyHeight / 2, 0});
    player.rb = root.Add<Body>();
    player.rb->freezeRotation = true;
    root.Add<DropShadow>();
    player.skinContainer = root.AddChild("Skin");
    player.pointLookAt = root.AddChild("LookAt", {0, LookHeight, 0});
    player.playerAnimator = root.Add<PlayerAnimator>();
    player.effRespawn = Art::AddEffect(root, "spawn");

    auto& move = root.Add<PlayerMove>();
    move.player = player;
    move.boxForward = root.AddChild("BoxForward", {0, 1, 0.5f});
    player.playerMove = move;

    auto& health = root.Add<PlayerHealth>();
    health.Player = player;
    player.PlayerHealth = health;

    root.Add<BoosterManager>().player = player;
    player.seat.lock = {&player, [&player](Object&, bool locked) { player.isCannotMove = locked; }};
    return player;
}

namespace {

void AddGameManager(Scene& scene) {
    auto& game = scene.Add("GameManager").Add<GameManager>();
    game.Pooling.playerSkins = SkinTemplate;
}

CameraController& AddCameraRig(Scene& scene) {
    Object& root = scene.Add("CameraRig");
    auto& controller = root.Add<CameraController>();
    controller.rig = root.Add<Shared::OrbitFollow>();
    controller.rig->minY = -20;
    controller.rig->maxY = 60;
    controller.camera = controller.rig->BuildRig(CameraDistance, controller.pitch);
    controller.view = root.Add<Shared::FirstPersonView>();
    controller.view->camera = controller.camera;
    controller.pointHandle = controller.camera->object().AddChild("PointHandle", {0, -0.3f, 0.6f});
    return controller;
}

}  // namespace

void BuildScene(Scene& scene) {
    Scenes::SetCurrent(scene);
    Physics::SetGravity(CourseGravity);
    AddGameManager(scene);

    Object& controllerObject = scene.Add("GameController");
    auto& level = controllerObject.Add<GameController>();
    level.environment = scene.Add("Sky").Add<Environment>(Art::Level::Sky("meadow"));
    level.glasLeaderBoardManager = controllerObject.Add<Glas_LeaderBoardManager>();

    Object& playerObject = scene.Add("Player");
    level.Player = AddPlayer(playerObject);
    playerObject.SetActive(false);

    level.cameraController = AddCameraRig(scene);
    AddInterface(scene);
}

}  // namespace Glastor
