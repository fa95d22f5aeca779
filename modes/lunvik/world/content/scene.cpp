#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "art/level/piece_meshes.h"
#include "art/ui/hues.h"
#include "art/zibbits/zibbit.h"
#include "engine/nav/nav_surface.h"
#include "hub/content/kit.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/panels/index_window.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/world/booster_manager.h"
#include "modes/lunvik/world/boss/boss.h"
#include "modes/lunvik/world/camera/cameras.h"
#include "modes/lunvik/world/chest/mini_event.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/display_models.h"
#include "modes/lunvik/world/effects/arrow_to_target.h"
#include "modes/lunvik/world/effects/floating_label.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/door_lock.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/map_manager.h"
#include "modes/lunvik/world/pet_stand.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/portal.h"
#include "modes/lunvik/world/rides/toy_sled.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "modes/lunvik/world/scrolling_arrow.h"
#include "modes/lunvik/world/sound/audio_manager.h"
#include "modes/lunvik/world/strength_station.h"
#include "modes/lunvik/world/trap_manager.h"
#include "modes/lunvik/world/winter/winter_event.h"
#include "modes/lunvik/world/zibbits/spawner.h"
#include "modes/lunvik/world/zone/zone_steal.h"
#include "modes/ormund/content/items.h"
#include "modes/ormund/world/camera/cameras.h"
#include "modes/ormund/world/player/third_person_move.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Lunvik {
namespace {

using namespace Art;
using namespace Layout;

constexpr int FreeSlots = 6;

void AddLockPads(Object& map, LVHouseManager& home, const GameConfig& config);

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
    controller.guideHome = Shared::AddGuide<ScrollingArrow>(root);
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
    Level::Wall(map, {HalfWidth, FloorY, Back}, {HalfWidth, FloorY, Front}, WallHeight, stone, trim);
}

/// Five bands of points, rarer ones deeper, each a little uneven so that the rows do not look planted.
void AddPointLists(Object& zone, SpawnZibbitManager& spawner) {
    for (int index = 0; const auto& band : PointBands) {
        Object& list = zone.AddChild(fmt::format("PointList{}", index++));
        auto& points = list.Add<ListPointSpawn>();
        for (int row = 0; row < band.rows; ++row) {
            const float z = band.rows == 1 ? band.nearZ : Lerp(band.nearZ, band.farZ, row / float(band.rows - 1));
            for (int column = 0; column < band.columns; ++column) {
                const float x =
                    Lerp(-PointSpread, PointSpread, (column + 0.5f) / float(band.columns)) + (row % 2 ? 2.5f : -2.5f);
                points._botPoints.push_back(list.AddChild(fmt::format("Point{}_{}", row, column), {x, FloorY, z}));
            }
        }
        spawner.listPointSpawns.emplace_back(points);
    }
}

void AddZoneDressing(Object& zone) {
    // The red carpet across the zone's mouth, and signs that say what lies past it.
    Level::Block(zone, "RedCarpet", {0, FloorY + 0.04f, CarpetZ}, {2 * HalfWidth - 2, 0.08f, 3},
                 {.color = Color::Hex(0xd8333f), .pattern = Pattern::Stripes}, Level::Decoration);
    // High enough for a rider on a tiger to pass under, and narrow, so that from where the player starts, on foot or
    // riding, its banner reads whole below the HUD's top row and between the counters and captions of its second.
    Level::Arch(zone, {0, FloorY, ZoneFront - 1}, 0, 8.5f, 4.8f, "SHHH... GIANTS SLEEP", Color::Hex(0xd8333f),
                "YOU MADE IT!");
    Level::Sign(zone, {-20, FloorY, -6}, 0, "Every grab makes a noise ring", Hue::Yellow);
    Level::Sign(zone, {20, FloorY, -6}, 0, "Heavy zibbits slow you down", Hue::Orange);
    Level::Sign(zone, {0, FloorY, -62}, 0, "Rarer zibbits sleep deeper in", Hue::Purple);
    Level::Scatter(zone, {-HalfWidth + 3, FloorY, Back + 3}, {HalfWidth - 3, FloorY, -8},
                   {.kinds = {"rock", "crystal", "toadstool", "bush"}, .count = 22, .smallest = 0.7f, .largest = 1.2f});
}

void AddSteal(Object& map, GameControllerZibbit& controller) {
    auto& mapManager = *controller._mapManager;
    Object& zone = Level::Zone(map, "ZoneSteal", {0, FloorY, (ZoneBack + ZoneFront) / 2},
                               {2 * HalfWidth, ZoneHeight, ZoneFront - ZoneBack});
    auto& steal = zone.Add<ZoneSteal>();
    steal.boxCollider = zone.Find<Collider>();
    mapManager.zoneSteal = steal;
    mapManager.RedCarpet = map.AddChild("RedCarpetMark", {0, FloorY, CarpetZ});
    mapManager.bossZone = {{-BossZoneHalfWidth, FloorY - 1, BossZoneBack},
                           {BossZoneHalfWidth, FloorY + 1, BossZoneFront}};

    Object& spawnerRoot = map.AddChild("SpawnZibbitManager");
    auto& spawner = spawnerRoot.Add<SpawnZibbitManager>();
    spawner.parentZibbit = spawnerRoot.AddChild("Zibbits");
    AddPointLists(spawnerRoot, spawner);
    mapManager.spawnZibbitManager = spawner;

    auto& bosses = map.AddChild("SpawnBossManager").Add<SpawnBossManager>();
    for (int look = 0; look < 4; ++look) bosses.listBoss.push_back(BossTemplate(look));
    bosses.bossLayer = Layers::Rival;
    mapManager.spawnBossManager = bosses;
    AddZoneDressing(map);
}

void AddSlot(LVHouseManager& home, const Level::SlotParts& parts, int index) {
    Object& root = *parts.root;
    auto& slot = root.Add<LVSlot>();
    slot.Id = index;
    slot.unlock = index < FreeSlots;
    slot.brPlace = parts.stand;
    slot.tMoney = Level::Label(root, "Money", {0, 4.2f, 0}, "", 0.42f, Hue::Green);
    slot.tMoney->cullDistance = 30;
    slot.tMoney->object().SetActive(false);
    root.Add<BoxCollider>(Vec3{3, 3, 3}, parts.pad->localPosition() + Vec3{0, 1.5f, 0}).SetTrigger();

    Object& step = parts.stand->AddChild("Button");
    step.Add<BoxCollider>(Vec3{2.6f, 3, 2.6f}, Vec3{0, 1.5f, 0}).SetTrigger();
    slot.btnSlot = step.Add<LVBtnSlot>();
    slot.btnSlot->lvSlot = slot;

    Object& pad = *parts.pad;
    pad.Add<BoxCollider>(Vec3{2.2f, 3, 2.2f}, Vec3{0, 1.5f, 0}).SetTrigger();
    pad.Add<LvBtnGetMoney>().lvSlot = slot;

    if (!slot.unlock) {
        auto& ring = Level::ProgressRing(root, parts.pad->localPosition() + Vec3{0, 0.12f, 0}, 2.6f);
        slot.progressReward = AddProgressRing<ProgressReward>(ring);
        slot.progressReward->txtInfoReward =
            Level::Label(ring.object(), "Video", {0, 0, -2.2f}, "WATCH TO OPEN", 0.36f, Hue::Purple);
    }
    home.slots.emplace_back(slot);
}

void AddPlayerHome(Object& map, GameControllerZibbit& controller) {
    const auto house = Level::House(map, "PlayerHome", PlayerHome.position, PlayerHome.yaw, Color::Hex(0x7bd3ff),
                                    Level::Resident::Player, 1);
    auto& homes = map.AddChild("HouseManager").Add<HouseManager>();
    auto& home = house.root->Add<LVHouseManager>();
    homes.LvHouseManager = home;
    controller._mapManager->houseManager = homes;
    home.houseDoor = house.door;
    home.pointOut = map.AddChild("PointOut", PlayerGate + Vec3{0, 0, -4});
    house.nameplate->SetText("YOUR HOME");
    for (int index = 0; index < std::ssize(house.slots); ++index) AddSlot(home, house.slots[index], index);

    Object& arrival = Level::Zone(*house.root, "Arrival", {0, 0, 0}, {18, 6, 20});
    arrival.Add<ZoneTriggerPlayer>();

    Object& expel = house.root->AddChild("Expel");
    auto& trigger = expel.Add<HouseTriggerPlayer>();
    trigger.col = expel.Add<BoxCollider>(Vec3{20, 5, 24}, Vec3{0, 2.5f, 0}).SetTrigger();
    trigger.lVHouseManager = home;
    home.houseTriggerPlayer = trigger;
    AddLockPads(map, home, GameConfig::Load());
}

constexpr Color RivalColors[] = {Color::Hex(0xff8fb1), Color::Hex(0xb48cff), Color::Hex(0x8ef0a8)};

/// A rival's home: eight slots behind a gate that its owner locks from deep inside.
LvBotHome& AddRivalHome(Object& map, HouseManager& homes, int index) {
    const Spot& spot = RivalHomes[index];
    const auto house = Level::House(map, fmt::format("RivalHome{}", index), spot.position, spot.yaw, RivalColors[index],
                                    Level::Resident::Rival, 1);
    Object& root = *house.root;
    auto& home = root.Add<LvBotHome>();
    home.houseDoor = house.door;
    home.pointBotSpawns = root.AddChild("Spawn", {0, 0, -2});
    home.lockPoint = root.AddChild("LockPoint", {0, 0, -9});
    home.pointDropSteal = root.AddChild("Drop", {0, 0, -4});
    home.pointOut = root.AddChild("Out", {0, 0, 17});

    Object& gate = root.AddChild("Gate", {0, 0, 12.2f});
    Level::Block(gate, "Bars", {0, 4, 0}, {11, 4, 0.5f}, {.color = Color::Hex(0xff3b30), .pattern = Pattern::Stripes},
                 Level::Decoration);
    home.gate = gate;
    home.lockDoor = gate;
    home.textTime = Level::Label(root, "LockTime", {0, 6.5f, 12.5f}, "", 0.9f);
    home.textGate = Level::Label(root, "Owner", {0, 8, 12.5f}, "", 0.7f, RivalColors[index]);
    AddFloatingLabel(*home.textTime);
    AddFloatingLabel(*home.textGate);
    house.nameplate->SetText("");

    Object& guard = root.AddChild("Intruders");
    auto& trigger = guard.Add<HouseTrigger>();
    trigger.col = guard.Add<BoxCollider>(Vec3{20, 5, 23}, Vec3{0, 2.5f, 0}).SetTrigger();
    trigger.botHome = home;
    home.houseTrigger = trigger;

    constexpr int RivalSlots = 8;
    for (int slotIndex = 0; slotIndex < RivalSlots && slotIndex < std::ssize(house.slots); ++slotIndex) {
        const auto& parts = house.slots[slotIndex];
        auto& slot = parts.root->Add<LvSlotBot>();
        slot.pointZibbit = parts.stand;
        slot.btnSlot = parts.root->AddChild("Button", {0, 0, 1.6f});
        slot.home = home;
        parts.root->Add<BoxCollider>(Vec3{2.6f, 3, 2.6f}, Vec3{0, 1.5f, 0.8f}).SetTrigger();
        home.slotBots.emplace_back(slot);
    }
    homes.listHomeBot.emplace_back(home);
    return home;
}

void AddRivals(Object& map, GameControllerZibbit& controller) {
    auto& homes = *controller._mapManager->houseManager;
    auto& bots = map.AddChild("SpawnBotManager").Add<SpawnBotManager>();
    for (int index = 0; index < std::ssize(RivalHomes); ++index)
        bots.pointBotSpawns.emplace_back(AddRivalHome(map, homes, index));
    bots.countBot = static_cast<int>(std::ssize(RivalHomes));
    controller._mapManager->spawnBotManager = bots;
    controller._mapManager->botArea = {{-HalfWidth + 4, FloorY - 1, Back + 4}, {HalfWidth - 4, FloorY + 1, Front - 4}};
}

/// The home's two lock pads before its door: the free one, and the one that locks for five times as long after a
/// video.
void AddLockPads(Object& map, LVHouseManager& home, const GameConfig& config) {
    Object& door = map.AddChild("LockedDoor", PlayerGate + Vec3{0, 0, 1});
    Level::Block(door, "Bars", {0, 4.5f, 0}, {12, 4.5f, 0.5f},
                 {.color = Color::Hex(0x42c8ff), .pattern = Pattern::Stripes}, Level::Decoration);
    const auto add = [&](const char* name, Vec3 at, const char* label, Color color, bool isAds) -> DoorLock& {
        // Each pad stands in a holder of its own, which the video lock hides with the free pad in it.
        Object& holder = map.AddChild(fmt::format("{}Pad", name));
        const auto pad =
            Level::Pad(holder, name, at,
                       {.color = color, .label = label, .icon = Icon(isAds ? "video" : "lock"), .diameter = 3.2f});
        auto& lock = pad.root->Add<DoorLock>();
        lock.lockHouseTimerTxt = pad.label;
        lock.door = door;
        lock.isLockReward = isAds;
        lock.placement = "";
        lock.settings = {.lockDurationSeconds = config.lockDurationSeconds,
                         .rateLockNormal = config.rateLockNormal,
                         .rateLockReward = config.rateLockReward};
        lock.sphereCollider = pad.trigger;
        lock.LVHouseManager = home;
        lock.video = isAds ? pad.emblem->object() : Ref<Object>{};
        return lock;
    };
    auto& free = add("LockFree", PlayerGate + Vec3{-8, 0, -3}, "LOCK", Hue::Blue, false);
    auto& video = add("LockVideo", PlayerGate + Vec3{8, 0, -3}, "LOCK x5", Hue::Purple, true);
    video.g_lockDefault = free;
    door.SetActive(false);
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
    Object& eyes = stand.AddChild("PreviewCamera", eye, LookRotation(target + Vec3{2.2f, 0, 0} - eye));
    auto& camera = eyes.Add<Camera>();
    camera.isMain = false;
    camera.depth = 5;
    camera.fieldOfView = 40;
    eyes.SetActive(false);
    preview.cameraModel = eyes;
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
    Object& eyes = stand.AddChild("ShowcaseCamera", eye, LookRotation(target + Vec3{-2.2f, 0, 0} - eye));
    auto& camera = eyes.Add<Camera>();
    camera.isMain = false;
    camera.depth = 5;
    camera.fieldOfView = 40;
    eyes.SetActive(false);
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
    Level::Prop(small, "pine", {}, {.scale = 0.9f, .color = Color::Hex(0x3fbf6e)});
    auto& tree = small.Add<SmallChristmasTree>();
    tree.textEvent = Level::Label(small, "EventTime", {0, 4.2f, 0}, "", 0.45f);
    tree.textEvent->cullDistance = 40;
    cycle.smallTree = tree;
}

/// Pads by the right-hand wall with skins of the hub on them, and one with a slap, each for videos.
void AddOffers(Object& map, ObjectPool& pool, GameControllerZibbit& controller) {
    Object& root = map.AddChild("Offers");
    root.Add<LvRewardHandle>();
    pool.skinOffers = Shared::SkinOfferTemplate<OutfitOnMap>;
    auto& skins = root.Add<SkinOfferManager>();
    skins.pool = &pool.skinOffers;
    for (const float z : {2.0f, 9.0f, 16.0f}) skins.spawnPoints.push_back(root.AddChild("SkinPoint", {36, FloorY, z}));
    Shared::AddOffer<SlapRewardOnMap>(root, {SlapType::InfinitySlap}, {-22, FloorY, 9});

    auto& pets = root.AddChild("PetManager").Add<PetManager>();
    controller._petManager = pets;
    for (int index = 0; const PetType type : {PetType::Bunny, PetType::FlamingCorgy, PetType::Boneca}) {
        auto& stand = Ormund::StandTemplate({.label = EnumName(type),
                                             .icon = Icon("heart"),
                                             .color = Color::Hex(0xff74c4),
                                             .placement = fmt::format("watch_ads_pet_{}", EnumName(type)),
                                             .prize = [type](Object& prize) { Ormund::PetPrize(prize, type); }})
                          .Instantiate({.position = PetStands[index++], .parent = root});
        stand.object().SetName(fmt::format("Pet{}", EnumName(type)));
        auto& pet = root.AddChild("PetStand").Add<PetStand>();
        pet.type = type;
        pet.stand = stand;
        pets.petOnMaps.emplace_back(pet);
    }

    // The rides that videos unlock; the two below are held from the start.
    auto& rides = root.AddChild("VehicleManager").Add<VehicleManager>();
    controller._vehicleManager = rides;
    using enum VehicleType;
    for (int index = 0; const VehicleType type : {FlyingCarpet, CandyCar, MagicBroom, BlackDragon}) {
        auto& stand = Ormund::StandTemplate({.label = EnumName(type),
                                             .icon = Icon("run"),
                                             .color = Color::Hex(0x8c7bff),
                                             .placement = fmt::format("watch_ads_vehicle_{}", EnumName(type)),
                                             .prize = [type](Object& prize) { Ormund::VehiclePrize(prize, type); }})
                          .Instantiate({.position = RideStands[index++], .parent = root});
        stand.object().SetName(fmt::format("Ride{}", EnumName(type)));
        auto& ride = root.AddChild("VehicleVideoStand").Add<VehicleVideoStand>();
        ride.type = type;
        ride.stand = stand;
        rides.vehicleOnMaps.emplace_back(ride);
    }

    // The rides held from the start: their pads need no video.
    for (const auto& [type, at] : {std::pair{VehicleType::Tiger, Vec3{-36, FloorY, 2}},
                                   std::pair{VehicleType::ThunderDragon, Vec3{-3, FloorY, 23}}}) {
        auto& garage = Ormund::StandTemplate({.label = fmt::format("RIDE: {}", EnumName(type)),
                                              .icon = Icon("run"),
                                              .color = Color::Hex(0x8c7bff),
                                              .needsVideo = false,
                                              .prize = [type](Object& prize) { Ormund::VehiclePrize(prize, type); }})
                           .Instantiate({.position = at, .parent = root});
        auto& ride = root.AddChild("VehicleStand").Add<VehicleStand>();
        ride.type = type;
        ride.stand = garage;
    }

    // One of the mode's own outfits, for its videos.
    constexpr CharacterType Outfit = CharacterType::MuscleBoy;
    auto& dress =
        Ormund::StandTemplate(
            {.label = EnumName(Outfit),
             .icon = Icon("skin"),
             .color = Color::Hex(0xff9ad5),
             .placement = SkinOnMap::Placement(Outfit),
             .prize = [](Object& prize) { AddCharacter(prize, EnumName(Outfit)).transform().SetLocalScale(0.6f); }})
            .Instantiate({.position = {29, FloorY, 15}, .parent = root});
    auto& outfit = root.AddChild("SkinStand").Add<SkinOnMap>();
    outfit.characterType = Outfit;
    outfit.stand = dress;
    root.AddChild("SkinManager").Add<SkinManager>().skinOnMaps = {outfit};

    for (const auto& [type, at] : {std::pair{BoosterType::Shield, Vec3{-15.5f, FloorY, 45}},
                                   std::pair{BoosterType::MagicKey, Vec3{15.5f, FloorY, 45}}}) {
        const bool shield = type == BoosterType::Shield;
        auto& pickup = Ormund::StandTemplate({.label = shield ? "SHIELD" : "MAGIC KEY",
                                              .icon = Icon(shield ? "shield" : "lock"),
                                              .color = shield ? Color::Hex(0x4fc3f7) : Color::Hex(0xffd23f),
                                              .placement = fmt::format("watch_ads_booster_{}", EnumName(type))})
                           .Instantiate({.position = at, .parent = root});
        auto& booster = root.AddChild("BoosterStand").Add<BoosterStand>();
        booster.type = type;
        booster.stand = pickup;
    }
    Level::Sign(map, {38, FloorY, 22}, 180, "New looks for videos", Hue::Purple, {4, 1.8f});
}

/// The trap manager, and a stand of each trap kind on the player's side of the homes.
void AddTraps(Object& map, GameControllerZibbit& controller) {
    auto& traps = controller.object().AddChild("TrapManager").Add<TrapManager>();
    controller.trapManager = traps;
    Object& root = map.AddChild("TrapStands");
    for (int index = 0; const WeaponType type : traps.traps) {
        const char* label = type == WeaponType::BearTrap    ? "BEAR TRAP"
                            : type == WeaponType::SpikeTrap ? "SPIKE TRAP"
                                                            : "TURRET";
        auto& stand = Ormund::StandTemplate({.label = label,
                                             .icon = Icon("box"),
                                             .color = Color::Hex(0xff9a2e),
                                             .placement = fmt::format("watch_ads_trap_{}", EnumName(type))})
                          .Instantiate({.position = TrapStands[index++], .parent = root});
        stand.object().SetName(fmt::format("{}Stand", EnumName(type)));
        auto& reward = root.AddChild(fmt::format("{}Reward", EnumName(type))).Add<TrapReward>();
        reward.weaponType = type;
        reward.stand = stand;
        ++traps.trapCount;
    }
}

/// A chest of that kind, shut, with its ring for the video chests.
TreasureChestReward& AddChest(Object& parent, ChestType type) {
    constexpr Level::Options Loose{.isStatic = false, .solid = false};
    const Color wood = Color::Hex(0x7a4a2a);
    const Color trim = Color::Hex(type == ChestType::Golden   ? 0xffc93c
                                  : type == ChestType::Silver ? 0xcfe3ff
                                                              : 0x9b6a3f);
    Object& root = parent.AddChild(fmt::format("{}Chest", EnumName(type)));
    auto& chest = root.Add<TreasureChestReward>();
    chest.chestType = type;
    root.Add<BoxCollider>(Vec3{3, 2, 3}, Vec3{0, 1, 0}).SetTrigger();
    Level::Block(root, "Box", {0, 0.5f, 0}, {1.8f, 1, 1.2f}, {.color = wood, .pattern = Pattern::Planks}, Loose);
    Level::Block(root, "Band", {0, 0.52f, 0}, {1.9f, 0.2f, 1.25f}, {.color = trim, .gloss = 0.7f}, Loose);
    chest.lid = root.AddChild("Lid", {0, 1, -0.6f});
    Level::Block(*chest.lid, "Top", {0, 0.22f, 0.6f}, {1.85f, 0.45f, 1.25f}, {.color = trim, .gloss = 0.7f}, Loose);
    Level::Label(root, "Name", {0, 2.4f, 0}, fmt::format("{} CHEST", EnumName(type)), 0.5f, trim.Lighter(0.3f));
    auto& ring = Level::ProgressRing(root, {0, 0.05f, 0}, 3.4f, Hue::Yellow);
    Level::Label(ring.object(), "Video", {0, 0, -2.2f}, "WATCH TO OPEN", 0.36f, Hue::Purple);
    chest.progressReward = AddProgressRing<ProgressReward>(ring);
    chest.isPlayer = [](Collider& other) { return other.HasTag(Tags::Player); };
    // A player knocked out of the ring does not lose the fill.
    chest.keepsFilling = [] {
        const auto controller = GameControllerZibbit::Instance();
        if (!controller || !controller->_pThirdPersonController) return false;
        const auto& action = controller->PlayerAction();
        return action.IsHit || action.IsStunned;
    };
    return chest;
}

/// The three chests, one shown at a time at one of their places between the zone and the homes.
void AddChests(Object& map, GameControllerZibbit& controller) {
    auto& manager = map.AddChild("Chests").Add<MiniEventManager>();
    controller._mapManager->miniEventManager = manager;
    manager.treasureChests = {AddChest(manager.object(), ChestType::Golden),
                              AddChest(manager.object(), ChestType::Silver),
                              AddChest(manager.object(), ChestType::Wooden)};
    for (const Vec3& place : ChestPlaces)
        manager.posTreasureChests.push_back(manager.object().AddChild("Place", place));
    for (const auto& chest : manager.treasureChests) chest->object().SetActive(false);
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
    Level::Sign(map, StrengthStation.position + Vec3{-4.5f, 0, -1}, 0, "Stronger = carry heavy zibbits faster",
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

}  // namespace

void BuildScene(Scene& scene) {
    ObjectPool* pool = nullptr;
    auto& controller = AddRoots(scene, pool);
    Object& map = scene.Add("Map");
    map.Add<Environment>(Level::Sky("candy"));
    controller._mapManager = map.Add<MapManager>();
    AddGroundAndWalls(map);
    AddSteal(map, controller);
    AddPlayerHome(map, controller);
    AddRivals(map, controller);
    AddStrengthStation(map);
    AddTurntable(map, controller);
    AddUpgradeShowcase(map, controller);
    AddWinter(map);
    AddPortal(map);
    AddChests(map, controller);
    AddOffers(map, *pool, controller);
    AddTraps(map, controller);
    Common::MarkSeeThrough(map, Common::CrownedProps);
    AddNavigation(map);

    auto& ui = AddInterface(scene.Add("Interface"));
    ui.snowShop->event = map.FindChild("EventChristmas")->Find<EventChristmas>();
    controller._mapManager->miniEventManager->panel = ui.chestPanel;
    Object& showcaseStand = *map.FindChild("ShowcaseTurntable");
    ui.showcaseCloseUp->turntable = showcaseStand.Find<RenderModelManager>();
    ui.showcaseCloseUp->cameraModel = showcaseStand.FindChild("ShowcaseCamera");
    auto& rig = scene.Add("CameraRig", PlayerSpawn.position, Yaw(PlayerSpawn.yaw)).Add<Shared::OrbitFollow>();
    Camera& mainCamera = rig.BuildRig(10, 18);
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
