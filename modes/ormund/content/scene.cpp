#include "art/effects/effects.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "hub/kit/camera/occluder_fade.h"
#include "hub/save/saved.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/content/items.h"
#include "modes/ormund/content/layout.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/upgrade_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/interface/profile/pref_keys.h"
#include "modes/ormund/interface/progress/leaderboard_panel.h"
#include "modes/ormund/world/camera/cameras.h"
#include "modes/ormund/world/effects/effect.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/items/booster_manager.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/ormund/world/map_manager.h"
#include "modes/ormund/world/player/player_loader.h"
#include "modes/ormund/world/portal.h"
#include "modes/ormund/world/tools/scene_tools.h"
#include "modes/ormund/world/zibbit/spawn_zibbit_ratting.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/camera/shake_camera.h"
#include "modes/shared/leaderboard/board_display.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Ormund {

namespace {

using namespace Art::Level;
using namespace Layout;

constexpr Color Lawn = Color::Hex(0x7fd35a), Fence = Color::Hex(0xfff1d6), Trim = Color::Hex(0xe2574c);

/// The world that the save names: the second one is a candy land of its own colours.
GameMode SavedWorld() {
    return Saved::Enum(PlayerPrefKey::GAME_MODE, GameMode::Normal);
}

void AddPortal(Object& map, bool cubeland) {
    Object& gate = Arch(map, Layout::PortalSpot, 0, 7, 7, cubeland ? "BACK TO TOWN" : "TO CUBELAND",
                        cubeland ? Color::Hex(0x7fd35a) : Color::Hex(0xff74c4));
    Zone(gate, "Portal", {0, 0, 0}, {6, 5, 2}).Add<Portal>();
    Prop(map, "crystal", Layout::PortalSpot + Vec3{-5, 0, 0}, {.color = Color::Hex(0xb070ff)});
    Prop(map, "crystal", Layout::PortalSpot + Vec3{5, 0, 0}, {.color = Color::Hex(0xb070ff)});
}

/// The server gate: its private look, and its online look that the profile may ask for.
void AddServerPortal(Object& map) {
    Object& root = map.AddChild("ServerPortal", Layout::ServerPortalSpot);
    auto& portal = Zone(root, "Gate", {}, {5, 5, 2}).Add<PortalPrivateServer>();
    portal.privateServer = root.AddChild("Private");
    Arch(*portal.privateServer, {}, 180, 6, 6.5f, "PRIVATE SERVER", Color::Hex(0x7fd35a), "NO STRANGERS HERE");
    Prop(*portal.privateServer, "crystal", {-4, 0, 0}, {.color = Color::Hex(0x7fd35a)});
    portal.onlineServer = root.AddChild("Online");
    Arch(*portal.onlineServer, {}, 180, 6, 6.5f, "ONLINE SERVER", Color::Hex(0x4fc3f7));
    Prop(*portal.onlineServer, "crystal", {-4, 0, 0}, {.color = Color::Hex(0x4fc3f7)});
}

void AddPlaza(Object& map, bool cubeland) {
    Ground(map, {-PlazaHalfWidth - 30, -PlazaHalfDepth - 30}, {PlazaHalfWidth + 30, PlazaHalfDepth + 30},
           {.color = cubeland ? Color::Hex(0xf6a6d8) : Lawn,
            .pattern = cubeland ? Pattern::Checker : Pattern::Grass,
            .patternStrength = 0.12f});
    const Material stone{.color = Fence, .pattern = Pattern::Bricks, .patternStrength = 0.06f};
    constexpr float Height = 2.4f;
    const Vec3 corners[] = {{-PlazaHalfWidth, 0, -PlazaHalfDepth},
                            {PlazaHalfWidth, 0, -PlazaHalfDepth},
                            {PlazaHalfWidth, 0, PlazaHalfDepth},
                            {-PlazaHalfWidth, 0, PlazaHalfDepth}};
    for (int i = 0; i < 4; ++i) Wall(map, corners[i], corners[(i + 1) % 4], Height, stone, Trim);
    Scatter(map, {-PlazaHalfWidth - 25, 0, PlazaHalfDepth + 4}, {PlazaHalfWidth + 25, 0, PlazaHalfDepth + 25},
            {.kinds = {"tree", "pine", "bush"}, .count = 26, .smallest = 1.4f, .largest = 2.4f});
    Scatter(map, {-PlazaHalfWidth - 25, 0, -PlazaHalfDepth - 25}, {PlazaHalfWidth + 25, 0, -PlazaHalfDepth - 4},
            {.kinds = {"tree", "pine", "bush"}, .count = 26, .smallest = 1.4f, .largest = 2.4f});
    for (const float x : {-52.0f, 0.0f, 52.0f}) {
        Prop(map, "lamp", {x, 0, RoadHalfWidth + 2});
        Prop(map, "lamp", {x, 0, -RoadHalfWidth - 2});
        Prop(map, "flowers", {x + 6, 0, RoadHalfWidth + 3});
        Prop(map, "flowers", {x - 6, 0, -RoadHalfWidth - 3});
    }
    // Far enough that their feet stay beyond the belts of trees: 120 m, 160 m and 90 by 75 m about their middles.
    Prop(map, "mountain", {-40, 0, 215}, {.scale = 3});
    Prop(map, "mountain", {90, 0, 255}, {.scale = 4});
    Prop(map, "hill", {-150, 0, -170}, {.scale = 3});
}

void AddPatrolPoints(Object& map, GameController& root) {
    Object& points = map.AddChild("PatrolPoints");
    for (const Vec3& point : PatrolPoints) root.botPoints.push_back(points.AddChild("Patrol", point));
}

void AddNavigation(Object& map) {
    map.Add<NavSurface>().settings = {
        .layers = LayerMask::Of(Art::Layers::Ground, Art::Layers::Barrier),
        .bounds = Bounds{{-PlazaHalfWidth, -1, -PlazaHalfDepth}, {PlazaHalfWidth, 12, PlazaHalfDepth}}};
}

// What the map carries for whoever builds it: the road's two ends marked, a tag field, a target that feels nothing,
// and the clearing tool, which gathers what the map holds as it is built.
void AddMapTools(Scene& scene) {
    Object& tools = scene.Add("MapTools");
    for (const auto& [name, point] : {std::pair{"RoadStartMarker", RoadStart}, std::pair{"RoadEndMarker", RoadEnd}})
        tools.AddChild(name, point).Add<Sphere>().radius = RoadHalfWidth;
    tools.Add<TagSelectorExample>().selectedTag = Tags::Player;
    tools.Add<TestEnemy>();
    tools.Add<DestroyZibbitInMap>().Validate();
}

GameController& AddManagers(Scene& scene) {
    // The mode's manager outlives its scenes: it is made on the first entry only.
    if (!GameManager::Instance()) scene.Add("OrmundGameManager").Add<GameManager>();
    Object& managers = scene.Add("OrmundManagers");
    auto& pool = managers.Add<ObjectPool>();
    pool.zibbitMonsters = ZibbitTemplate;
    pool.zibbitCubelandMonsters = ZibbitTemplate;
    pool.zibbitModels = ZibbitModelTemplate;
    // The characters come from the loader, in the order of their names, which is that of their types.
    managers.Add<PlayerLoader>().catalogue = PlayerTemplates;
    pool.characters = [&pool](CharacterType type) { return pool.CharacterTemplate(type); };
    pool.bots = BotTemplate;
    pool.bearTraps = [](int) { return BearTrapTemplate(); };
    pool.spikeTraps = [](int) { return SpikeTrapTemplate(); };
    pool.turrets = [](int) { return TurretTemplate(); };
    pool.pets = PetTemplate;
    pool.vehicles = VehicleTemplate;
    pool.botVehicles = BotVehicleTemplate;
    pool.effects = [](EffectType type) -> Template<Component> {
        if (type != EffectType::vfx_Smoke) return {};
        // The puff of a new look or a new ride: one burst that thins out.
        return {"vfx_Smoke", [](Object& root) -> Component& {
                    auto& effect = root.Add<Effect>();
                    effect.effectType = EffectType::vfx_Smoke;
                    effect.particleSystem =
                        Ref<ParticleSystem>(Art::AddEffect(root, "puff"));  // small: it is shown at five times its size
                    return effect;
                }};
    };
    AddStandTemplates(pool);

    Object& object = scene.Add("GameController");
    auto& root = object.Add<GameController>();
    root._houseManager = object.AddChild("HouseManager").Add<HouseManager>();
    root._houseManager->botParent = object.AddChild("Rivals");
    root._houseManager->zibbitBotParent = object.AddChild("HouseZibbits");
    root._zibbitSpawnManager = object.AddChild("ZibbitSpawnManager").Add<ZibbitSpawnManager>();
    root._spawnZibbitRatting = root._zibbitSpawnManager->object().Add<SpawnZibbitRatting>();
    root._posSpawnManager = object.AddChild("PosSpawnManager").Add<PosSpawnManager>();
    root._trapManager = object.AddChild("TrapManager").Add<TrapManager>();
    root._trapManager->points = root._posSpawnManager;
    root._boosterManager = object.AddChild("BoosterManager").Add<BoosterManager>();
    root._boosterManager->points = root._posSpawnManager;
    return root;
}

void AddCameraRig(Scene& scene, GameController& root) {
    auto& rig = scene.Add("CameraRig").Add<Shared::OrbitFollow>();
    root._MainCamera = rig.BuildRig(GameController::OnFootCameraDistance, 22);
    root._CameraController = rig;
    root._ShakeCamera = rig.object().Add<Shared::ShakeCamera>();
    auto& switches = rig.object().Add<CameraController>();
    switches._MainCamera = root._MainCamera;
    switches._FollowPlayer = rig;
    switches._CameraCollider = rig._cameraCollider;
    switches._ShakeCamera = root._ShakeCamera;
    root._cameraRig = switches;
}

LeaderBoardManager& AddBoard(Object& map) {
    // The stand by the road shows the top of the board that the HUD's button opens.
    auto& stand =
        Shared::AddBoardDisplay(map, Layout::Leaderboard, {"Leaderboard", "MOST CUPS", "trophy", Art::Hue::Yellow});
    stand.abbreviatesScores = false;
    auto& board = stand.object().Add<LeaderBoardManager>();
    board.leaderboardPanel = stand;
    return board;
}

void AddInterfaceTiedToBoard(Scene& scene, GameController& root, LeaderBoardManager& board) {
    AddInterface(scene.Add("OrmundInterface"), root);
    if (const auto panel = root._inGamePanel->leaderBoardPanel) {
        panel->leaderboardManager = board;
        board.boardPanel = panel;
        board.leaderboardPanel1 = panel->leaderboardPanel1;
    }
}

}  // namespace

// The scene is built in two: the recipe makes the managers, the camera, the plaza with its road and the houses, and
// hands the props, the stands and all that comes after them to a piece of its own. A load beside play builds that
// piece in the next frame, together with the first tiles of the mesh, so that neither frame stalls and the scene is
// whole after as many frames as before; a load at once builds it in place. Everything is made in the same order
// either way.
void BuildScene(Scene& scene) {
    LayerNames::Set(Layout::OwnDoorLayer, "OrOwnDoor");
    Physics::SetLayersCollide(Layout::OwnDoorLayer, Art::Layers::Player, false);
    auto& root = AddManagers(scene);
    AddCameraRig(scene, root);

    Object& map = scene.Add("Map");
    const bool cubeland = SavedWorld() == GameMode::Cubeland;
    map.Add<Environment>(Art::Level::Sky(cubeland ? "candy" : Layout::Sky));
    AddPlaza(map, cubeland);
    AddPortal(map, cubeland);
    AddServerPortal(map);
    root._mapManager = AddRoad(map, *root._zibbitSpawnManager);
    AddHouses(map, *root._houseManager);

    scene.AddPart([&scene, &map, &root] {
        AddProps(map, root);
        AddPatrolPoints(map, root);
        AddPickupPoints(map, *root._posSpawnManager);
        AddMapStands(map, root);
        AddChests(map, root);
        AddDisplayModels(map, root);
        auto& board = AddBoard(map);
        Common::MarkSeeThrough(map, {"Lintel", "UpperFront", "Floor2"});
        AddNavigation(map);

        AddInterfaceTiedToBoard(scene, root, board);
        for (const auto& pad : map.FindAllInChildren<UpgradePad>()) pad->panel = root._upgradePanel;
        AddMapTools(scene);
    });
}

}  // namespace Ormund
