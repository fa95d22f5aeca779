/*
 * Assembles the playable scene in code: the templates from which things are spawned later, and the
 * objects that stand in it from the start. A template is a name and a callback that fits out a
 * root object and returns its main component; the game manager's Pooling fields receive them. The
 * player, camera rig, leaderboard stand and managers are built at once and tied together through
 * fields of the GameController. Components are added before the fields that refer to them are set,
 * so the order of lines matters in the builders.
 */
#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/items/item.h"
#include "art/level/level.h"
#include "art/model/model_builder.h"
#include "art/model/shapes.h"
#include "art/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "hub/game_manager.h"
#include "hub/kit/labels.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/reward_panel.h"
#include "modes/glastor/offers/rewards_on_map.h"
#include "modes/glastor/offers/skin_shop.h"
#include "modes/glastor/player/booster_manager.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/progress/leaderboard.h"
#include "modes/glastor/rivals/agent_node.h"
#include "modes/glastor/rivals/ai_player.h"
#include "modes/glastor/rivals/ai_player_manager.h"
#include "modes/glastor/rivals/ally.h"
#include "modes/glastor/rivals/boss.h"
#include "modes/glastor/rivals/wave_game.h"
#include "modes/glastor/weapons/hook.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "modes/glastor/weapons/range_weapon.h"
#include "modes/glastor/world/props.h"
#include "modes/glastor/world/zones.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Glastor {

namespace {

// Metres.
constexpr float BodyRadius = 0.4f;
constexpr float BodyHeight = Art::Character::Height;
// The capsule's straight part ends at BodyHeight - BodyRadius, so this value has to follow if
// either of those changes.
constexpr float LookHeight = 1.5f;  // inside the body, at the top of its straight part: guards aim here
constexpr float CameraDistance = 8;

/// Stronger than the earth's, so that a jump is quick and its arc easy to judge.
constexpr Vec3 CourseGravity{0, -25, 0};

// A drag of 100 pixels turns the view by 20 degrees.
constexpr float LookDegreesPerPixel = 0.2f;  // of drag, at any frame rate

}  // namespace

// The skin is captured by value because the callback runs after this function has returned. The
// character is looked up by the enumerator's own name, so renaming a CharacterType value also
// changes which character is asked for.
Template<Glas_PlayerSkin> SkinTemplate(CharacterType skin) {
    return {"Skin", [skin](Object& root) -> Glas_PlayerSkin& {
                auto& look = root.Add<Glas_PlayerSkin>();
                look.skinType = skin;
                Art::Character& character = Art::AddCharacter(root, EnumName(skin), Art::Moves::Rider);
                look.skinAnimator = character.animator;
                // The three slap holders and the hook's holder are all the same right hand, so
                // whatever is held follows the one hand bone of the animated character.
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
                // The radius is half of the 0.6 model size, so the ball touches things where it
                // appears to. It is a solid collider, not a trigger, and the body added below is
                // left dynamic so that the ball can be thrown and bounce.
                root.Add<SphereCollider>(0.3f);
                auto& thrown = root.Add<ball>();
                thrown.rb = root.Add<Body>();
                thrown.rb->mass = 0.5f;
                return thrown;
            }};
}

Template<MeleeWeapon> SlapTemplate(SlapType slap) {
    // These two have no melee weapon: the hook's gun comes from HookGunTemplate instead. The
    // caller gets an empty template and has to allow for it.
    if (slap == SlapType::None || slap == SlapType::Hook) return {};
    return {"Slap", [slap](Object& root) -> MeleeWeapon& {
                Art::AddItem(root, EnumName(slap));
                auto& weapon = root.Add<MeleeWeapon>();
                // As a trigger, the reach box reports what it overlaps without pushing it away or
                // blocking the one who holds the weapon.
                weapon.col = root.Add<BoxCollider>(Art::WeaponReachSize, Art::WeaponReachCenter).SetTrigger();
                return weapon;
            }};
}

// Kind is the component really added, while the callback returns it as a ballShot, so Kind must be
// ballShot or derive from it. That lets plain shots and rockets share one builder and differ in
// type, name and size.
template <class Kind>
Template<ballShot> ShotTemplate(const char* name, Vec3 size) {
    return {name, [size](Object& root) -> ballShot& {
                Art::ModelBuilder model;
                model.Add(Art::Shapes::Ball(size, 8), {.color = Colors::White});
                auto& shot = root.Add<Kind>();
                shot.mat = Art::AddModel(root, model.Build());
                shot.colors = {Color::Hex(0xff8a2a), Color::Hex(0x3fb0ff), Color::Hex(0xff74c4), Color::Hex(0xffd335)};
                // The radius does not follow the size argument. For the 0.4 shot it reaches
                // slightly past the model's 0.2 half width; for the rocket it covers the middle of
                // a model whose half length is 0.4.
                root.Add<SphereCollider>(0.25f).SetTrigger();
                // A kinematic body is moved by code and not by forces, so the course's strong
                // gravity does not bend the flight.
                root.Add<Body>().SetKinematic();
                return shot;
            }};
}

Template<Glas_grablingHook> HookGunTemplate() {
    return {"HookGun", [](Object& root) -> Glas_grablingHook& {
                Object& model = Art::AddItem(root, "Hook");
                auto& gun = root.Add<Glas_grablingHook>();
                root.Add<RangeWeapon>();
                gun.startPoint = model.FindChild("Muzzle");
                // FindChild gives nothing when the item's model has no Muzzle. Falling back to the
                // root keeps startPoint, and hookpPoint copied from it below, pointing at a real
                // object.
                if (!gun.startPoint) gun.startPoint = root;
                gun.hookpPoint = gun.startPoint;
                return gun;
            }};
}

namespace {

/// The hook's controller and its rope; the gun itself comes with the slap.
void AddHook(Object& root, Player& player) {
    // The mover is added first because the controller below keeps a reference to it. Both also
    // refer back to the player, and the player gets the finished controller at the end.
    auto& mover = root.Add<GlastorHookMover>();
    mover.player = player;
    auto& hook = root.Add<PlayerHookController>();
    hook._playerController = player;
    hook.mover = mover;
    hook.cooldown = 1;
    hook.pullSpeed = 25;
    hook.arriveDistance = 1;
    hook.missHoldsPose = true;  // the shooting pose lasts as long as the rope is out
    hook.shotKeepsPull = true;
    // The rope's end carries both the hook head and the line, so switching this one object on or
    // off shows or hides them together. It starts hidden.
    Object& end = root.AddChild("Rope").SetActive(false);
    Art::AddItem(end, "HookHead");
    hook.lineRenderer = end.Add<LineRenderer>();
    hook.lineRenderer->points.resize(2);
    hook.aimHeight = 0.65f;  // a little above the middle, over the player's head
    // A slower throw than a frame, so that the coil and the wave can be seen.
    hook.rope.ropeThrowSpeed = 5;
    hook.rope.ropeRadius = 0.08f;
    // Comes after the line renderer and the rope values are set; a further rope setting belongs
    // above this call.
    hook.ApplyRope();
    player.playerHook = hook;
}

/// The kart, the hands and the plank hold.
void AddGadgets(Object& root, Player& player) {
    auto& car = root.Add<PlayerCar>();
    car.player = player;
    Object& kart = root.AddChild("Kart");
    Art::Level::Block(kart, "KartBody", {0, 0.5f, 0}, {1.4f, 0.5f, 2.2f}, {.color = Color::Hex(0xff4d5a)},
                      Art::Level::Decoration);
    // The two loops give four wheels, at x ±0.75 and z ±0.7. The kart body is 1.4 wide, so 0.75
    // puts the wheel centres just outside its sides at 0.7.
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
    // The list's order is the order here: the key becomes entry 0 and the ball entry 1. Both
    // models are built in advance and hidden, so holding something is a matter of switching one
    // on.
    for (Object* held : {&keyModel, &ballModel}) {
        held->SetActive(false);
        hold.g_holdObjs.push_back(*held);
    }
    player.playerHold = hold;
}

}  // namespace

// Fits out the given root as the player and returns its main component. Player is added first
// because the parts that follow keep a reference back to it, and the finished parts are then
// stored in its fields. The Skin child is left empty here; a character is put into it separately.
Player& AddPlayer(Object& root) {
    root.SetTag(Tags::Player).SetLayer(Art::Layers::Player);
    auto& player = root.Add<Player>();
    // The capsule is centred at half its height, which puts its lower end at the root's origin.
    // The root's position is therefore where the feet are, and the child offsets below are heights
    // above the ground.
    player.collider = root.Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3{0, BodyHeight / 2, 0});
    player.rb = root.Add<Body>();
    // Without this a collision could tip the capsule over; turning is left to code.
    player.rb->freezeRotation = true;
    root.Add<DropShadow>();
    player.skinContainer = root.AddChild("Skin");
    player.pointLookAt = root.AddChild("LookAt", {0, LookHeight, 0});
    player.playerAnimator = root.Add<PlayerAnimator>();
    player.effRespawn = Art::AddEffect(root, "spawn");

    auto& move = root.Add<PlayerMove>();
    move.player = player;
    // At 0.5 ahead it lies just beyond the 0.4 body radius, in front of the capsule and not inside
    // it.
    move.boxForward = root.AddChild("BoxForward", {0, 1, 0.5f});
    // Each entry names a child object, the field of PlayerMove that will refer to it, and its
    // volume. The field is passed as a pointer so that the loop can fill it in. Running and
    // climbing share one clip and differ in loudness.
    for (auto [name, sound, volume] :
         {std::tuple{"RunSound", &move.sfxRun, 0.6f}, {"ClimbSound", &move.sfxClimb, 0.4f}}) {
        Object& holder = root.AddChild(name);
        auto& loop = holder.Add<AudioSource>();
        loop.clip = Art::Sound("footsteps");
        // With playOnEnable, switching the holder on starts the looping sound and switching it off
        // stops it, so movement code needs no separate play and stop calls.
        loop.loop = loop.playOnEnable = true;
        loop.volume = volume;
        holder.SetActive(false);
        *sound = holder;
    }
    player.playerMove = move;

    auto& health = root.Add<PlayerHealth>();
    health.Player = player;
    player.PlayerHealth = health;

    auto& hum = root.AddChild("Hum").Add<AudioSource>();
    hum.clip = Art::Sound("rumble");
    root.Add<Glas_SoundTrigger>()._audioSource = hum;

    auto& weapon = root.Add<PlayerWeapon>();
    player.PlayerWeapon = weapon;
    auto& coils = root.Add<glas_CoilController>();
    player.coilController = coils;
    AddHook(root, player);
    root.Add<PlayerShot>();
    root.Add<PlayerTargeting>();

    player.boosterManager = root.Add<BoosterManager>();
    player.boosterManager->player = player;
    auto& jetpack = root.Add<PlayerJetpack>();
    jetpack.player = player;
    Object& pack = root.AddChild("Jetpack", {0, 1.3f, -0.35f});
    Art::Level::Block(pack, "Tank", {0, 0.45f, 0}, {0.7f, 0.9f, 0.35f}, {.color = Color::Hex(0x9aa4b8)},
                      Art::Level::Decoration);
    Art::Level::Drum(pack, "Nozzle", {0, 0, -0.05f}, 0.3f, 0.2f, {.color = Color::Hex(0xff8a2a)},
                     Art::Level::Decoration);
    jetpack.g_jetpack = pack;
    AddGadgets(root, player);
    // Both the key and the callback hold the player's address, so the seat's lock must not be used
    // after the player is gone. Locking sets isCannotMove and unlocking clears it, whatever the
    // flag held before.
    player.seat.lock = {&player, [&player](Object&, bool locked) { player.isCannotMove = locked; }};
    return player;
}

// A bot is driven through a dynamic body, unlike an ally, which has a kinematic one and a nav
// agent. It therefore falls and jumps under the course's gravity.
Template<AIPlayer> BotTemplate() {
    return {"Bot", [](Object& root) -> AIPlayer& {
                root.SetTag(Tags::EnemyBot).SetLayer(Art::Layers::Rival);
                root.Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3{0, BodyHeight / 2, 0});
                auto& bot = root.Add<AIPlayer>();
                bot.rb = root.Add<Body>();
                bot.rb->freezeRotation = true;
                bot.skinHandler = root.Add<AllySkinHandler>();
                bot.skinHandler->skinContainer = root.AddChild("Skin");
                bot.animator = root.Add<AIPlayerAnimator>();
                bot.Weapon = root.Add<PlayerWeapon>();
                // Bots and allies carry the same PlayerWeapon component as the player. Clearing
                // this flag marks the wielder as someone else, and the skin handler set next
                // stands in for the player's own skin.
                bot.Weapon->isPlayerWeapon = false;
                bot.Weapon->skinHandler = bot.skinHandler;
                // Quicker and springier than the defaults, so that they clear the course's gaps and ladders.
                bot.moveSpeed = 6;
                bot.jumpForce = 11;
                bot.stopDistance = 0.4f;
                return bot;
            }};
}

Template<AllyPlayer> AllyTemplate() {
    return {"Ally", [](Object& root) -> AllyPlayer& {
                root.SetTag(Tags::Ally).SetLayer(Art::Layers::Rival);
                root.Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3{0, BodyHeight / 2, 0});
                auto& ally = root.Add<AllyPlayer>();
                // Kinematic, so that gravity and knocks do not work against the nav agent that
                // steers the ally.
                ally.rb = root.Add<Body>().SetKinematic();
                ally.rb->freezeRotation = true;
                ally.navAgent = root.Add<NavAgent>();
                ally.navAgent->speed = 4;
                ally.AllyOutFit = root.Add<AllySkinHandler>();
                ally.AllyOutFit->skinContainer = root.AddChild("Skin");
                ally.playerAnimator = root.Add<AIPlayerAnimator>();
                ally.PlayerWeapon = root.Add<PlayerWeapon>();
                ally.PlayerWeapon->isPlayerWeapon = false;
                ally.PlayerWeapon->skinHandler = ally.AllyOutFit;
                ally.AllyWeapon = root.Add<AllyWeapon>();
                // AllyWeapon works through the PlayerWeapon made above, so that one has to exist
                // and be stored first.
                ally.AllyWeapon->weaponController = ally.PlayerWeapon;
                Object& marker = root.AddChild("TargetLockIn", {0, 2.5f, 0});
                Art::Level::Label(marker, "LockIn", {}, "▼", 0.6f, Color::Hex(0xff5560));
                // SetActive returns the object itself, which lets the marker be hidden and stored
                // in one step.
                ally.TargetLockIn = marker.SetActive(false);
                return ally;
            }};
}

namespace {

// Turns an effect type into the recipe for its template. A type that is not in the table, such as
// one newly added to the enum, falls back to "hit" and so shows a plain hit instead of nothing.
// The table is static, so it is built once, on the first call.
Shared::EffectRecipe EffectOf(EffectType type) {
    static const std::map<EffectType, std::string> names{{EffectType::Normal, "hit"},
                                                         {EffectType::FreezeHit, "freeze"},
                                                         {EffectType::FreezeExplosive, "freeze_burst"},
                                                         {EffectType::RootHit, "root"},
                                                         {EffectType::RootExplosive, "root_burst"},
                                                         {EffectType::EnergyPull, "energy"},
                                                         {EffectType::EnergyExplosive, "energy_burst"},
                                                         {EffectType::BlackHolePull, "black_hole"},
                                                         {EffectType::BlackHoleExplosive, "black_hole_burst"},
                                                         {EffectType::NukeStun, "stun"},
                                                         {EffectType::Hit_White, "hit_white"}};
    const auto name = names.find(type);
    // Each effect goes back to its pool ten seconds after it was spawned, and is gone from sight at that moment.
    return {.name = name == names.end() ? "hit" : name->second, .seconds = 10, .clearParticle = true};
}

void AddGameManager(Scene& scene) {
    auto& game = scene.Add("GameManager").Add<GameManager>();
    // Skins, slaps and effects come in kinds, so these fields take a function that is called with
    // the kind wanted. The other fields take a ready template.
    game.Pooling.playerSkins = SkinTemplate;
    game.Pooling.ball = BallTemplate();
    // Two fields differ only in the case of their letters: aiPlayer makes the rival bot, and
    // AIPlayer on the next line makes the ally. Swapping them by mistake is easy.
    game.Pooling.aiPlayer = BotTemplate();
    game.Pooling.AIPlayer = AllyTemplate();
    game.Pooling.MeleeWeapons = SlapTemplate;
    game.Pooling.hookGun = HookGunTemplate();
    game.Pooling.ballShot = ShotTemplate<ballShot>("Shot", {0.4f, 0.4f, 0.4f});
    game.Pooling.roket = ShotTemplate<roket>("Rocket", {0.3f, 0.3f, 0.8f});
    game.Pooling.cashPanel = CashPanelTemplate();
    game.Pooling.shopSkinPanel = SkinShopTemplate();
    game.Pooling.effects = [](EffectType type) {
        // None has to be caught here, since EffectOf would turn it into the fallback "hit" and
        // show an effect where none was asked for.
        return type == EffectType::None ? Template<Effect>{} : Shared::EffectTemplate<Effect>(EffectOf(type));
    };
}

CameraController& AddCameraRig(Scene& scene) {
    Object& root = scene.Add("CameraRig");
    auto& controller = root.Add<CameraController>();
    controller.rig = root.Add<Shared::OrbitFollow>();
    controller.rig->smooth_speed = 1;  // on the player at every frame: no easing behind a runner
    // The drag in pixels already covers the whole frame, so multiplying by the frame's time as
    // well would make the turn depend on the frame rate.
    controller.rig->turnByFrameTime = false;
    controller.rig->speedRotate = LookDegreesPerPixel;
    controller.rig->minY = -20;
    controller.rig->maxY = 60;
    // BuildRig creates the camera that the lines below hang things on, so it has to run before
    // them; the rig's settings are made before it.
    controller.camera = controller.rig->BuildRig(CameraDistance, controller.pitch);
    controller.view = root.Add<Shared::FirstPersonView>();
    controller.view->camera = controller.camera;
    controller.camera->object().parent()->Add<cam_lose>();  // the pivot: the rig moves its root and arm
    // As a child of the camera this point moves and turns with the view, staying a little below
    // its centre and 0.6 ahead.
    controller.pointHandle = controller.camera->object().AddChild("PointHandle", {0, -0.3f, 0.6f});
    return controller;
}

}  // namespace

// Builds the whole scene, from the shared services to the interface. The scene is made current
// first, so that code which asks for the current scene while the rest is being built finds this
// one.
void BuildScene(Scene& scene) {
    Scenes::SetCurrent(scene);
    Physics::SetGravity(CourseGravity);
    AddGameManager(scene);

    Object& controllerObject = scene.Add("GameController");
    auto& level = controllerObject.Add<GameController>();
    level.environment = scene.Add("Sky").Add<Environment>(Art::Level::Sky("meadow"));
    level.glasLeaderBoardManager = controllerObject.Add<Glas_LeaderBoardManager>();
    // The stand beside every chapter's start, where all six courses begin.
    // Far enough ahead to stand clear of the HUD's menu buttons at the start, far enough aside to pass by small, and
    // turned towards the player.
    constexpr Vec3 StandAt{-21, 0, 47};
    constexpr float StandYaw = 155;  // degrees: facing back down the course
    Object& stand = scene.Add("LeaderboardStand");
    Object& plinth = Art::Level::Block(stand, "Plinth", StandAt, {6, 1.5f, 2}, {.color = Color::Hex(0x6f7d8c)});
    // The plinth and the board are turned from the one constant, here to 155 - 90 = 65 degrees, so
    // a change to StandYaw turns both together.
    plinth.SetRotation(Yaw(StandYaw - 90));
    const Shared::BoardLook look{"Leaderboard", "MOST CHECKPOINTS", "trophy", Color::Hex(0xffb020)};
    auto& board = Shared::AddBoardDisplay(stand, {StandAt, StandYaw}, look, 0);
    // From a chapter high above the start, such as the coaster's, the title stands at the screen's top where the HUD's
    // buttons lie, and there it gives way to them.
    Common::LabelLayout::GivesWay(*board.object().parent());
    level.glasLeaderBoardManager->leaderboardPanel = board;
    // The number of rows is taken from the manager, so the board has as many as the manager counts
    // on. That is why the manager is added before the stand.
    Shared::AddBoardRows(board, look, level.glasLeaderBoardManager->RowCount());
    level.aiPlayerManager = controllerObject.AddChild("AIPlayerManager").Add<AIPlayerManager>();
    level.aiPathProvider = controllerObject.AddChild("AIPathProvider").Add<AIPathProvider>();
    // The mode's answer to the hub's reward panel, which is the only one that shows a won item.
    Object& rewards = controllerObject.AddChild("RewardHandler");
    rewards.Add<Glas_RewardHandler>();
    rewards.Add<RewardPanel>();
    level.AllyManager = controllerObject.AddChild("AllyManager").Add<AllyManager>();

    Object& playerObject = scene.Add("Player");
    level.Player = AddPlayer(playerObject);
    // The player is switched off only once fully built and stored in the level, so it has to be
    // activated before it can be played.
    playerObject.SetActive(false);

    level.cameraController = AddCameraRig(scene);
    // Left to the end, when the player, the camera and the managers are in place.
    AddInterface(scene);
}

}  // namespace Glastor
