#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "art/level/piece_meshes.h"
#include "art/ui/hues.h"
#include "art/zibbits/zibbit.h"
#include "engine/nav/nav_surface.h"
#include "hub/content/kit.h"
#include "hub/kit/camera/camera_clearance.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/index_window.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/world/booster_manager.h"
#include "modes/lunvik/world/camera/cameras.h"
#include "modes/lunvik/world/chest/mini_event.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/display_models.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/map_manager.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/portal.h"
#include "modes/lunvik/world/rides/toy_sled.h"
#include "modes/lunvik/world/sound/audio_manager.h"
#include "modes/lunvik/world/strength_station.h"
#include "modes/lunvik/world/winter/winter_event.h"
#include "modes/shared/camera/look_cameras.h"
#include "modes/shared/guide/arrow_to_target.h"
#include "modes/shared/houses/items.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/walker/third_person_move.h"

namespace Lunvik {
namespace {

using namespace Art;
using namespace Layout;

// Red, as the warning that a rival is carrying off a zibbit.
constexpr Color Alarm = Color::Hex(0xff3b30);

ArrowToTarget& AddThiefArrow(Object& root) {
    Object& object = root.AddChild("ThiefArrow");
    auto& arrow = object.Add<ArrowToTarget>();
    auto& line = AddGuideArrow(object, Alarm);
    line.liesFlat = false;
    line.SetWidth(0.6f);
    arrow.line = line;
    arrow.arrowHeadPrefab = {"ThiefArrowHead", [](Object& head) {
                                 const auto mesh = Level::CachedMesh("thief arrow head", [](ModelBuilder& builder) {
                                     builder.Add(Shapes::Cone({1, 1.4f, 1}, 10), {.turn = {90, 0, 0}, .color = Alarm});
                                 });
                                 Level::Show(head, mesh, {.unlit = true},
                                             {.isStatic = false, .solid = false, .castsShadow = false});
                             }};
    return arrow;
}
constexpr Color Moss = Color::Hex(0x5f8f5a), NightGrass = Color::Hex(0x3f6b52);

GameControllerZibbit& AddRoots(Scene& scene, ObjectPool*& pool) {
    Object& managers = scene.Add("GameManager");
    managers.Add<GameManager02>();
    pool = &managers.Add<ObjectPool>();
    AddTemplates(*pool);
    AddAudioManager(managers);

    Object& root = scene.Add("GameController");
    auto& controller = root.Add<GameControllerZibbit>();
    controller.pointSpawnPlayer = root.AddChild("PointSpawnPlayer", PlayerSpawn.position, Yaw(PlayerSpawn.yaw));
    controller.gatePlayer = root.AddChild("GatePlayer", PlayerGate);
    controller.boosterManager = root.Add<BoosterManager>();
    // Free places for booster pickups between the homes and the zone; nothing places one there yet.
    auto& places = root.AddChild("PosSpawnManager").Add<Ormund::PosSpawnManager>();
    for (const Vec3& at : {Vec3{-24, FloorY, 32}, Vec3{24, FloorY, 32}, Vec3{-6, FloorY, 17}, Vec3{6, FloorY, 26},
                           Vec3{-13, FloorY, 31}, Vec3{13, FloorY, 31}})
        places.spawnPoints.push_back(root.AddChild("BoosterPoint", at));
    controller._posSpawnManager = places;
    auto& guideHome = Shared::AddGuide(root);
    guideHome.deltaDistance = 1.5f;  // arrows to the metre
    controller.guideHome = guideHome;
    controller.thiefArrow = AddThiefArrow(root);
    controller.homeDoor = root.AddChild("HomeDoor", PlayerGate + Vec3{0, 0, 4});
    return controller;
}

void AddGroundAndWalls(Object& map) {
    Level::Ground(map, {-HalfWidth, Back}, {HalfWidth, ZoneFront}, {.color = NightGrass, .pattern = Pattern::Grass},
                  FloorY);
    Level::Ground(map, {-HalfWidth, ZoneFront}, {HalfWidth, Front},
                  {.color = Moss, .pattern = Pattern::Tiles, .patternSize = 6}, FloorY);
    const Material stone{.color = Color::Hex(0x8a7fb8), .pattern = Pattern::Bricks};
    const Color trim = Color::Hex(0xf5d76e);
    Level::Wall(map, {-HalfWidth, FloorY, Back}, {HalfWidth, FloorY, Back}, WallHeight, stone, trim);
    Level::Wall(map, {-HalfWidth, FloorY, Front}, {HalfWidth, FloorY, Front}, WallHeight, stone, trim);
    Level::Wall(map, {-HalfWidth, FloorY, Back}, {-HalfWidth, FloorY, Front}, WallHeight, stone, trim);
    // The right-hand wall has the way into the street of road houses.
    Level::Wall(map, {HalfWidth, FloorY, Back}, {HalfWidth, FloorY, Street::GapFrom}, WallHeight, stone, trim);
    Level::Wall(map, {HalfWidth, FloorY, Street::GapTo}, {HalfWidth, FloorY, Front}, WallHeight, stone, trim);
}

/// The index's turntable, where the last zibbit picked out in the index stands.
void AddTurntable(Object& map, GameControllerZibbit& controller) {
    Object& stand = map.AddChild("IndexTurntable", IndexStand.position);
    Level::Drum(stand, "Plinth", {0, 0.6f, 0}, 3.2f, 0.6f,
                {.color = Color::Hex(0x4f7cff), .pattern = Pattern::Stripes});
    Object& top = stand.AddChild("Top", {0, 0.6f, 0});
    controller.pointModel = top;
    controller.modelZibbitIndex = top;

    // The close-up: a camera before the model's face, which looks towards the zone, off to its side so that the
    // model stands clear of the list.
    auto& preview = stand.Add<ModelZibbitPreview>();
    preview.vtRotate = {0, 180, 0};
    const Vec3 eye{2.2f, 3.4f, -6.2f}, target{0, 1.9f, 0};
    preview.cameraModel = Shared::AddCloseUpCamera(stand, "PreviewCamera", eye, target + Vec3{2.2f, 0, 0});
    controller.modelZibbitPreview = preview;

    Object& pad = map.AddChild("CloseUpPad", IndexStand.position + Vec3{-3.2f, 0, -2.6f});
    Level::Drum(pad, "Plate", {0, 0.06f, 0}, 2.2f, 0.12f, {.color = Color::Hex(0x4f7cff), .pattern = Pattern::Stripes});
    pad.Add<BoxCollider>(Vec3{2.2f, 3, 2.2f}, Vec3{0, 1.5f, 0}).SetTrigger();
    pad.Add<CloseUpIndexPad>().ring =
        AddProgressRing<ProgressReward>(Level::ProgressRing(pad, {0, 0.14f, 0}, 2, Hue::Blue));
    Level::Label(pad, "Label", {0, 0.3f, -1.5f}, "CLOSE-UP", 0.4f, Hue::Blue);
    Level::Sign(map, IndexStand.position + Vec3{4.5f, 0, -1}, 0, "Your index: every zibbit you bring home", Hue::Blue,
                {4, 1.8f});
}

/// The first zibbit that the player's base level asks for, or none past the last level.
std::optional<ZibbitType> NextBaseLevelZibbit() {
    const auto manager = GameManager02::Instance();
    if (!manager) return std::nullopt;
    const int level = manager->PlayerProfile().upgradeBaseLevelProfiles.houseLevel;
    for (const auto& row : manager->tables.rawUpgradeData.rawUpgrades) {
        if (row.BaseLevel == level && row.ZibbitType != ZibbitType{}) return row.ZibbitType;
    }
    return std::nullopt;
}

/// The pedestal on the way out where a model of the zibbit that the next base level asks for stands, with its video
/// ring. Its last video takes it away, and the pedestal's next round puts up the kind asked for by then.
void AddUpgradeShowcase(Object& map, GameControllerZibbit& controller) {
    Object& showcase = map.AddChild("SpawnZibbitForUpgrade", UpgradeShowcase.position);
    Level::Drum(showcase, "Plinth", {0, 0.4f, 0}, 2.6f, 0.4f,
                {.color = Color::Hex(0x9b6bff), .pattern = Pattern::Stripes});
    Level::Label(showcase, "Label", {0, 6.2f, 0}, "NEXT BASE LEVEL", 0.42f, Hue::Purple);
    auto& spawner = showcase.Add<SpawnZibbitForUpgrade>();
    spawner.posSpawn = showcase.AddChild("PosSpawn", {0, 0.4f, 0});
    spawner.nextKind = NextBaseLevelZibbit;
    controller._spawnZibbitForUpgrade = spawner;

    Object& pad = map.AddChild("ShowcaseCloseUpPad", UpgradeShowcase.position + Vec3{2.8f, 0, 2.4f});
    Level::Drum(pad, "Plate", {0, 0.06f, 0}, 2.2f, 0.12f, {.color = Color::Hex(0x9b6bff), .pattern = Pattern::Stripes});
    pad.Add<BoxCollider>(Vec3{2.2f, 3, 2.2f}, Vec3{0, 1.5f, 0}).SetTrigger();
    pad.Add<ShowcaseCloseUpPad>().ring =
        AddProgressRing<ProgressReward>(Level::ProgressRing(pad, {0, 0.14f, 0}, 2, Hue::Purple));
    Level::Label(pad, "Label", {0, 0.3f, -1.5f}, "LOOK CLOSER", 0.4f, Hue::Purple);

    // The close-up's turntable stands behind the homes, outside the walls, facing away from the map so that the sky is
    // behind it; a swipe turns it while the close-up is open.
    Object& stand = map.AddChild("ShowcaseTurntable", {0, FloorY, 90}, Yaw(180));
    Level::Drum(stand, "Plinth", {0, 0.6f, 0}, 3.2f, 0.6f, {.color = Color::Hex(0x9b6bff), .pattern = Pattern::Stripes},
                Level::Decoration);
    auto& turntable = stand.Add<RenderModelManager>();
    turntable.modelParent = stand.AddChild("Top", {0, 0.6f, 0});
    turntable.SetEnabled(false);
    const Vec3 eye{-2.2f, 3.4f, 6.2f}, target{0, 1.9f, 0};
    Shared::AddCloseUpCamera(stand, "ShowcaseCamera", eye, target + Vec3{-2.2f, 0, 0});
}

/// The winter dress of the home side, on the same floor: snow on the ground, pines and snowmen, drifts to gather, the
/// great tree, and the figure that walks among them. The small tree by the path counts down to it.
void AddWinter(Object& map) {
    auto& cycle = map.AddChild("EventChristmas").Add<EventChristmas>();
    Object& winter = map.AddChild("WinterMap");
    cycle.winterMap = winter;

    Level::Block(winter, "SnowCover", {0, FloorY + 0.03f, 34}, {2 * HalfWidth - 1, 0.06f, 68},
                 {.color = Color::Hex(0xf4fbff), .pattern = Pattern::Speckle, .patternSize = 3}, Level::Decoration);
    Level::Scatter(winter, {-HalfWidth + 3, FloorY, 62}, {HalfWidth - 3, FloorY, 66},
                   {.kinds = {"pine", "snowman"}, .count = 12, .color = Color::Hex(0xe8f6ff)});
    for (const float x : {-HalfWidth + 2.5f, HalfWidth - 2.5f}) {
        Level::Scatter(winter, {x, FloorY, 2}, {x, FloorY, 60}, {.kinds = {"pine", "snowman"}, .count = 6});
    }
    Object& great = winter.AddChild("ChristmasTree", {21, FloorY, 22});
    Level::Prop(great, "pine", {}, {.scale = 3.2f, .color = Color::Hex(0x2f9e5b)});
    Level::Prop(great, "crystal", {0, 9.6f, 0}, {.scale = 0.9f, .color = Hue::Yellow, .solid = false});
    great.Add<SphereCollider>(4.0f, Vec3{0, 1, 0}).SetTrigger();
    great.Add<ChristmasTree>();

    constexpr Vec3 Drifts[] = {{-22, 0, 3}, {22, 0, 3}, {-24, 0, 14}, {27, 0, 12},
                               {-8, 0, 25}, {8, 0, 26}, {-17, 0, 29}, {16, 0, 29}};
    for (int index = 0; const Vec3& at : Drifts) {
        Object& drift = winter.AddChild(fmt::format("Snow{}", index++), {at.x, FloorY, at.z});
        Level::Drum(drift, "Drift", {0, 0.35f, 0}, 2.2f, 0.35f, {.color = Colors::White}, Level::Decoration);
        Level::Label(drift, "Flake", {0, 1.6f, 0}, "+1 SNOW", 0.45f, Color::Hex(0x9be7ff)).cullDistance = 30;
        drift.Add<SphereCollider>(1.3f, Vec3{0, 0.5f, 0}).SetTrigger();
        drift.Add<Snow>().posSnow = drift;
    }

    Object& figure = map.AddChild("Satan", {0, FloorY, 18});
    Character& model = AddCharacter(figure, std::string(SpecialGuardSkin), Moves::Guard);
    model.transform().SetLocalScale(1.3f);
    auto& satan = figure.Add<SatanController>();
    satan.animator = model.animator;
    satan.agent = figure.Add<NavAgent>();
    satan.agent->speed = 2.5f;
    satan.agent->stoppingDistance = 0.3f;
    satan.map = map;
    for (const Vec3& at : {Vec3{-20, 0, 8}, Vec3{20, 0, 8}, Vec3{-12, 0, 24}, Vec3{14, 0, 20}, Vec3{0, 0, 16}}) {
        satan.points.emplace_back(figure.parent()->AddChild("SatanPoint", {at.x, FloorY, at.z}));
    }
    cycle.satanController = satan;

    Object& small = map.AddChild("SmallChristmasTree", {-13, FloorY, 21});
    Level::Prop(small, "pine", {}, {.scale = 0.55f, .color = Color::Hex(0x3fbf6e)});
    auto& tree = small.Add<SmallChristmasTree>();
    tree.textEvent = Level::Label(small, "EventTime", {0, 5.2f, 0}, "", 0.45f);
    tree.textEvent->cullDistance = 40;
    cycle.smallTree = tree;
}

/// The portal between the servers, near the zone on the right.
void AddPortal(Object& map) {
    Object& portal = map.AddChild("Portal", {27, FloorY, 5});
    Level::Arch(portal, {}, 0, 6, 7, "SERVERS", Hue::Purple);
    Level::Zone(portal, "Gate", {}, {3, 5, 2}).Add<PortalPrivateServer>();
}

void AddStrengthStation(Object& map) {
    const auto pad = Level::Pad(map, "StrengthStation", StrengthStation.position,
                                {.color = Hue::Orange, .label = "STRENGTH", .icon = Icon("attack"), .diameter = 5});
    pad.root->Add<PowerLassoWorld>();
    // The way in says it over the pad's name, in a label that gives way to the HUD: a board by the way in stood under
    // the buttons at the screen's edge. The board says it to those who come out with a load.
    constexpr float HintReach = 18;  // metres from the camera: from farther off it would only flicker at the edge
    Level::Label(*pad.root, "Hint", {0, 4.7f, 0}, "Stronger = carry\nheavy zibbits faster", 0.42f, Hue::Orange)
        .cullDistance = HintReach;
    Level::Sign(map, StrengthStation.position + Vec3{-4.5f, 0, -1}, 180, "Stronger = carry heavy zibbits faster",
                Hue::Orange, {4, 1.8f});
}

void AddNavigation(Object& map) {
    map.Add<NavSurface>().settings = {.layers = LayerMask::Of(Layers::Ground, Layers::Barrier),
                                      .bounds = Bounds{{-HalfWidth, FloorY - 1, Back}, {HalfWidth, FloorY + 4, Front}}};
}

/// A toy sled in the open strip behind the homes, steered from its pad, with the rig trailing it while it runs.
void AddToySled(Object& map, Shared::OrbitFollow& rig) {
    constexpr Vec3 PadAt{10, FloorY, 64}, SledAt{16, FloorY, 63};
    Object& sledRoot = map.AddChild("ToySled", SledAt, Yaw(90));
    sledRoot.SetLayer(Art::Layers::Default);
    auto& move = sledRoot.Add<Ormund::pThirdPersonMove>();
    move._controller = sledRoot.Add<CharacterController>(0.8f, 1);
    move._controller->stepOffset = 0.05f;
    move._PlayerConfig.MoveSpeed = 9;
    move._PlayerConfig.RotationSmoothTime = 0.3f;
    move._PlayerConfig.SpeedChangeRate = 2.5f;
    const Material red{.color = Color::Hex(0xe53935), .gloss = 0.6f};
    Level::Block(sledRoot, "Seat", {0, 0.55f, 0}, {0.7f, 0.18f, 1.2f}, red, Level::Decoration);
    Level::Block(sledRoot, "Back", {0, 0.95f, -1}, {0.7f, 0.3f, 0.12f}, red, Level::Decoration);
    for (const float x : {-0.6f, 0.6f}) {
        Level::Block(sledRoot, "Runner", {x, 0.12f, 0.1f}, {0.07f, 0.07f, 1.5f}, {.color = Color::Hex(0xffd54f)},
                     Level::Decoration);
        Level::Block(sledRoot, "Strut", {x, 0.3f, 0}, {0.06f, 0.2f, 0.06f}, {.color = Color::Hex(0xffd54f)},
                     Level::Decoration);
    }

    auto& follow = rig.object().Add<Ormund::CameraFollow>();
    follow.target = sledRoot;
    follow.offset = {0, 4, -7};
    follow.followSpeed = 4;

    const auto pad = Level::Pad(map, "SledPad", PadAt, {.color = Hue::Blue, .label = "TOY SLED", .diameter = 3.2f});
    auto& toy = pad.root->Add<ToySled>();
    toy.sled = move;
    toy.follow = follow;
    toy.label = Level::Label(sledRoot, "Time", {0, 2.4f, 0}, "", 0.5f);
}

/// The signs stand beside the ways that the player runs and rides along, where the camera trailing him passes behind
/// them. Their posts, thin as they are, would pull it in close, and a rider on a tiger would lose his ride below the
/// screen's bottom; their boards, which stop nothing, would stand in front of him. So the camera passes through a sign
/// as it does under the zone's arch, and the sign fades while it is in the way; its posts still stop those on foot, on
/// rides and on the navigation mesh, as unseen walls do.
void LetTheCameraPastSigns(Object& map) {
    Common::MarkSeeThrough(map, {"Sign"});
    for (const auto& marked : map.FindAllInChildren<Common::SeeThrough>()) {
        if (marked->object().name() != "Sign") continue;
        for (const auto& post : marked->object().FindAllInChildren<Collider>())
            post->object().SetLayer(Layers::Barrier);
    }
}

}  // namespace

constexpr float WallRoom = 1.5f;  // metres from the camera to a wall beside it, where there is room

void BuildScene(Scene& scene) {
    ObjectPool* pool = nullptr;
    auto& controller = AddRoots(scene, pool);
    Object& map = scene.Add("Map");
    map.Add<Environment>(Level::Sky("candy"));
    controller._mapManager = map.Add<MapManager>();
    AddGroundAndWalls(map);
    AddZone(map, controller);
    AddHomes(map, controller);
    AddStrengthStation(map);
    AddTurntable(map, controller);
    AddUpgradeShowcase(map, controller);
    AddWinter(map);
    AddPortal(map);
    AddChests(map, controller);
    AddOffers(map, *pool, controller);
    AddTraps(map, controller);
    AddStreet(map, controller);
    Common::MarkSeeThrough(map, Common::CrownedProps);
    LetTheCameraPastSigns(map);
    AddNavigation(map);

    auto& ui = AddInterface(scene.Add("Interface"));
    ui.snowShop->event = map.FindChild("EventChristmas")->Find<EventChristmas>();
    controller._mapManager->miniEventManager->panel = ui.chestPanel;
    Object& showcaseStand = *map.FindChild("ShowcaseTurntable");
    ui.showcaseCloseUp->turntable = showcaseStand.Find<RenderModelManager>();
    ui.showcaseCloseUp->cameraModel = showcaseStand.FindChild("ShowcaseCamera");
    auto& rig = scene.Add("CameraRig", PlayerSpawn.position, Yaw(PlayerSpawn.yaw)).Add<Shared::OrbitFollow>();
    Camera& mainCamera = rig.BuildRig(10, 18);
    // The homes and the yard's walls stand close beside the ways the player runs and rides along.
    mainCamera.object().Find<Common::CameraClearance>()->sideRoom = WallRoom;
    controller.followPlayer = rig;
    controller._shakeCamera = rig.object().Add<Shared::ShakeCamera>();
    auto& switches = rig.object().Add<CameraController>();
    switches._MainCamera = mainCamera;
    switches._FollowPlayer = rig;
    switches._CameraCollider = rig._cameraCollider;
    switches._ShakeCamera = controller._shakeCamera;
    controller._CameraController = switches;
    AddLookout(map, switches, {-14, FloorY, 64}, {-16, FloorY + 22, 66});
    AddToySled(map, rig);
}

void BuildPicture(Object& root) {
    Character& giant = AddCharacter(root, GuardSkin(12), Moves::Guard);
    giant.transform().SetLocalScale(1.6f);
    giant.object().SetLocalPosition({0, 0, -1.5f});
    AddZibbit(root.AddChild("Left", {-1.6f, 0, 1}), ZibbitLook::Parse("TimCheese_Golden"));
    AddZibbit(root.AddChild("Right", {1.6f, 0, 1}), ZibbitLook::Parse("BrBrBrPatapim"));
}

}  // namespace Lunvik
