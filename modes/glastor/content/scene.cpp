#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/level/level.h"
#include "art/model/model_builder.h"
#include "art/model/shapes.h"
#include "art/sound/sounds.h"
#include "engine/audio/audio_source.h"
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
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/progress/leaderboard.h"
#include "modes/glastor/world/props.h"
#include "modes/glastor/world/zones.h"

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

Template<ball> BallTemplate() {
    return {"Ball", [](Object& root) -> ball& {
                root.SetTag(Tags::Ball).SetLayer(TriggerSphere::BallLayer);
                Art::ModelBuilder model;
                model.Add(Art::Shapes::Ball({0.6f, 0.6f, 0.6f}, 10), {.color = Color::Hex(0xff8a2a)});
                Art::AddModel(root, model.Build());
                root.Add<SphereCollider>(0.3f);
                auto& thrown = root.Add<ball>();
                thrown.rb = root.Add<Body>();
                thrown.rb->mass = 0.5f;
                return thrown;
            }};
}

namespace {

/// The kart, the hands and the plank hold.
void AddGadgets(Object& root, Player& player) {
    auto& car = root.Add<PlayerCar>();
    car.player = player;
    Object& kart = root.AddChild("Kart");
    Art::Level::Block(kart, "KartBody", {0, 0.5f, 0}, {1.4f, 0.5f, 2.2f}, {.color = Color::Hex(0xff4d5a)},
                      Art::Level::Decoration);
    for (const float x : {-0.75f, 0.75f}) {
        for (const float z : {-0.7f, 0.7f}) {
            Art::Level::Drum(kart, "Wheel", {x, 0.45f, z}, 0.5f, 0.45f, {.color = Color::Hex(0x2a2a38)},
                             Art::Level::Decoration);
        }
    }
    car.gCar = kart;
    player.PlayerCar = car;

    auto& carry = root.Add<PlayerCarry>();
    carry.pointOBJ = root.AddChild("PlankHold", {0, 2.3f, 0});
    player.PlayerCarry = carry;

    auto& hold = root.Add<PlayerHold>();
    Object& keyModel = root.AddChild("KeyInHand", {0.45f, 1.1f, 0.35f});
    Art::Level::Block(keyModel, "Key", {0, 0.1f, 0}, {0.12f, 0.2f, 0.45f}, {.color = Color::Hex(0xffd335)},
                      Art::Level::Decoration);
    Object& ballModel = root.AddChild("BallInHand", {0, 2.3f, 0.3f});
    Art::ModelBuilder model;
    model.Add(Art::Shapes::Ball({0.6f, 0.6f, 0.6f}, 10), {.color = Color::Hex(0xff8a2a)});
    Art::AddModel(ballModel, model.Build());
    for (Object* held : {&keyModel, &ballModel}) {
        held->SetActive(false);
        hold.g_holdObjs.push_back(*held);
    }
    player.playerHold = hold;
}

}  // namespace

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

    auto& hum = root.AddChild("Hum").Add<AudioSource>();
    hum.clip = Art::Sound("rumble");
    root.Add<Glas_SoundTrigger>()._audioSource = hum;

    player.boosterManager = root.Add<BoosterManager>();
    player.boosterManager->player = player;
    AddGadgets(root, player);
    player.seat.lock = {&player, [&player](Object&, bool locked) { player.isCannotMove = locked; }};
    return player;
}

namespace {

void AddGameManager(Scene& scene) {
    auto& game = scene.Add("GameManager").Add<GameManager>();
    game.Pooling.playerSkins = SkinTemplate;
    game.Pooling.ball = BallTemplate();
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
