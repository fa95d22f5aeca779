#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/items/item.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/environment.h"
#include "hub/content/kit.h"
#include "modes/lunvik/interface/data/game_config.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/houses/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/player/weapon.h"
#include "modes/lunvik/world/road/road_street.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/tree_bots/bot_controller.h"
#include "modes/shared/rivals/body_trigger.h"

namespace Lunvik {
namespace {

using namespace Art;
using namespace Layout;
using namespace Layout::Street;

// Frost and ice: the street wears the winter dress of the home side.
constexpr Color Snow = Color::Hex(0xeef7ff), Ice = Color::Hex(0x7fd6ff), Frost = Color::Hex(0xb9e8ff);
constexpr Color PlayerWalls = Color::Hex(0x7bd3ff), RivalWalls = Color::Hex(0xc9a6ff);

// The house, in its own frame: the door at +z.
constexpr float HouseHalfWidth = 7, HouseHalfDepth = 10, DoorWidth = 8;
constexpr float Floor2Line = -4.4f;  // the rope before the upper floor's slots, at the back

/// A see-through field in the doorway while a lock runs. The player's own lets him through: it is the house's
/// trigger that throws rivals out.
Object& AddBarrier(Object& parent, std::string name, Vec3 top, Vec3 size, bool solid) {
    const Material field{.color = Color::Hex(0xff4d4d).WithAlpha(0.45f),
                         .emission = Color::Hex(0x5a0d0d),
                         .pattern = Pattern::Stripes,
                         .patternSize = 1.5f,
                         .patternStrength = 0.3f};
    Object& barrier = Level::Block(parent, std::move(name), top, size, field,
                                   {.isStatic = false, .solid = solid, .castsShadow = false});
    barrier.Add<NavIgnore>();
    return barrier;
}

Ref<Slot> AddSlot(Object& floor, House& house, Vec3 at, float yaw, bool isPlayers) {
    const auto parts = Level::Slot(floor, "Slot", at, yaw, isPlayers ? Color::Hex(0xffe08a) : Frost,
                                   isPlayers ? Level::Resident::Player : Level::Resident::Rival);
    auto& slot = parts.root->Add<Slot>();
    slot._house = house;
    slot._zibbitPos = parts.stand;
    slot._button = parts.pad;
    parts.pad->Add<BoxCollider>(Vec3{2.4f, 2, 2.2f}, Axis::Up).SetTrigger();
    auto& button = parts.pad->Add<SlotButton>();
    button.slot = slot;
    slot._slotButton = button;
    slot.moneyTxt = Level::Label(*parts.pad, "Money", {0, 1.1f, 0}, "", 0.42f);
    slot.moneyTxt->cullDistance = 30;
    slot.moneyTxt->object().SetActive(false);
    return slot;
}

/// A lock's pad: the free one says how long it lasts, the video one fills its ring first.
Ref<LockBase> AddLockPad(Object& parent, House& house, Vec3 at, bool isLockReward) {
    const auto pad = Level::Pad(parent, isLockReward ? "VideoLock" : "Lock", at,
                                {.color = isLockReward ? Hue::Orange : Hue::Blue,
                                 .label = isLockReward ? "LOCK x5" : "LOCK DOORS",
                                 .icon = Icon(isLockReward ? "video" : "lock"),
                                 .diameter = 2.6f,
                                 .labelHeight = 2.8f});
    auto& lock = pad.root->Add<LockBase>();
    lock.house = house;
    lock.isLockReward = isLockReward;
    lock.lockBaseButton = pad.root;
    lock.keyObject = pad.emblem->object();
    lock.lockHouseTimerTxt = Level::Label(*pad.root, "Timer", {0, 1.9f, 0}, "", 0.45f, Hue::Yellow);
    if (isLockReward) {
        lock.progressReward = AddProgressRing<ProgressReward>(*pad.ring);
    } else {
        lock.textFree = Level::Label(*pad.root, "Free", {0, 1.3f, 0}, "FREE", 0.4f, Hue::Green).object();
    }
    pad.root->Add<LockBaseButton>().lockBase = lock;
    return lock;
}

FloorManager& AddFloor(Object& root, House& house, FloorType type, bool isPlayers) {
    const bool upper = type == FloorType::Floor2;
    Object& object = root.AddChild(upper ? "Floor2" : "Floor1");
    auto& floor = object.Add<FloorManager>();
    floor.floorType = type;
    floor.house = house;
    if (upper) {
        for (const float x : {-3.5f, 3.5f})
            floor.floorSlots.push_back(AddSlot(object, house, {x, 0, -7.8f}, 0, isPlayers));
        floor.houseDoor = AddBarrier(root, "Door2", {0, 1.6f, Floor2Line}, {2 * HouseHalfWidth - 1, 1.6f, 0.25f}, true)
                              .Add<HouseDoor>();
        Level::Label(floor.houseDoor->object(), "Closed", {0, 0.6f, 0.3f}, "FLOOR 2", 0.5f, Hue::Red);
        return floor;
    }
    for (const float z : {4.6f, 0.9f, -2.8f}) {
        floor.floorSlots.push_back(AddSlot(object, house, {-HouseHalfWidth + 1.8f, 0, z}, 90, isPlayers));
        floor.floorSlots.push_back(AddSlot(object, house, {HouseHalfWidth - 1.8f, 0, z}, -90, isPlayers));
    }
    floor.houseDoor =
        AddBarrier(root, "Door1", {0, 3, HouseHalfDepth + 0.3f}, {DoorWidth, 3, 0.3f}, !isPlayers).Add<HouseDoor>();
    floor.lockBase = AddLockPad(root, house, {-5.2f, 0.05f, HouseHalfDepth - 1.4f}, false);
    floor.lockBaseReward = AddLockPad(root, house, {5.2f, 0.05f, HouseHalfDepth - 1.4f}, true);
    return floor;
}

Ref<House> AddRoadHouse(Object& street, const Spot& spot, int id, bool isPlayers) {
    Object& root = street.AddChild(isPlayers ? "YourRoadHouse" : "RivalRoadHouse", spot.position, Yaw(spot.yaw));
    Level::Lodge(root, "Walls", {}, 0,
                 {.wall = isPlayers ? PlayerWalls : RivalWalls,
                  .roof = Snow,
                  .size = {2 * HouseHalfWidth, 2 * HouseHalfDepth},
                  .height = 6,
                  .doorWidth = DoorWidth});
    auto& house = root.Add<House>();
    house.houseID = id;
    house.floors = {AddFloor(root, house, FloorType::Floor1, isPlayers),
                    AddFloor(root, house, FloorType::Floor2, isPlayers)};
    house.playerPoint = root.AddChild("PlayerPoint", {0, 0, 4});
    house.zibbitPoint = root.AddChild("ZibbitPoint", {0, 0, HouseHalfDepth + 3});

    const auto drop = Level::Pad(root, "CollectZone", {0, 0.06f, 7.2f},
                                 {.color = Color::Hex(0x6ee05a),
                                  .label = "BRING IT HERE",
                                  .icon = Icon("carry"),
                                  .diameter = 3.2f,
                                  .labelHeight = 2.8f});
    house.collectZone = drop.root->Add<CollectZone>();
    house.collectZone->house = house;
    if (!isPlayers) drop.root->SetActive(false);

    Object& volume = Level::Zone(root, "Inside", {0, 0, 0}, {2 * HouseHalfWidth, 6, 2 * HouseHalfDepth + 1});
    house.raycastBotInHouse = volume.Add<RaycastBotInHouse>();
    house.raycastBotInHouse->houseParent = house;
    for (const float x : {-3.0f, 3.0f}) house.posTrapsFloors_1.push_back(root.AddChild("Trap", {x, 0, 7}));
    house.posTrapsHouse = house.posTrapsFloors_1;

    house.houseNameTxt =
        Level::Label(root, "Name", {0, 8.6f, HouseHalfDepth}, "", 1.1f, isPlayers ? Hue::Yellow : Colors::White);
    house.houseNameTxt->cullDistance = 90;
    house.txtCollectionBonusGold = Level::Label(root, "Rate", {0, 7.4f, HouseHalfDepth}, "", 0.6f, Hue::Green);
    house.txtCollectionBonusGold->cullDistance = 60;
    if (isPlayers) {
        auto& ring = Level::ProgressRing(root, {-HouseHalfWidth + 2.2f, 0.1f, Floor2Line + 1.4f}, 2.2f, Hue::Purple);
        auto& floor2 = ring.object().Add<UnlockFloorReward>();
        floor2.progressReward = AddProgressRing<ProgressReward>(ring);
        ring.object().Add<BoxCollider>(Vec3{2.2f, 3, 2.2f}, Vec3{0, 1.5f, 0}).SetTrigger();
        Level::Label(ring.object(), "Label", {0, 0.2f, 1.6f}, "OPEN FLOOR 2", 0.35f, Hue::Purple);
        house.SetUnlockFloorReward(floor2);
    }
    return house;
}

/// A rival of the road houses: a figure on the street's mesh with a blade or a bat.
BotController& AddRival(Object& street, Vec3 at, int look) {
    const auto& skins = SkinNames();
    Object& root = street.AddChild(fmt::format("TreeRival{}", look), at, Yaw(-90));
    root.SetTag(Tags::TreeRival).SetLayer(Layers::Rival);
    auto& bot = root.Add<BotController>();
    auto& action = root.Add<BotAction>();
    bot._botAction = action;
    action._BotController = bot;
    Shared::AddBodyTrigger(root);
    action._Agent = root.Add<NavAgent>();
    action._Agent->acceleration = 30;
    action._Agent->angularSpeed = 540;
    action._Agent->stoppingDistance = 0.3f;
    action._ViewRange = 10;
    action._AttackRange = 2;
    Character& model = AddCharacter(root, skins[look % skins.size()], Moves::Walker);
    action._Animator = model.animator;
    bot._zibbitPoint = model.carryPoint;
    bot._nameTxt = Level::Label(root, "Name", {0, Character::Height + 1.1f, 0}, "", 0.4f, Color::Hex(0xd7c2ff));
    bot._nameTxt->cullDistance = 40;
    action._stunFx = root.AddChild("Stun", {0, Character::Height + 0.5f, 0}).SetActive(false);
    Level::Label(*action._stunFx, "Stars", {}, "* * *", 0.5f, Color::Hex(0xffe14d));
    Object& ice = root.AddChild("Ice").SetActive(false);
    Art::AddEffect(ice, "freeze");
    ice.Add<IceFloorFx>();
    AddHitEffects(root, bot._fxHits);
    // The rival hides each entry of its list: a weapon that shows nothing has an empty one.
    for (auto& effect : bot._fxHits) {
        if (!effect) effect = root.AddChild("NoHit").SetActive(false);
    }
    auto& animation = model.object().Add<BotAnimation>();
    animation._botController = bot;
    bot._botAnimation = animation;
    for (const WeaponType type : {WeaponType::Sword, WeaponType::BaseballBat}) {
        Object& weapon = Art::AddItem(*model.rightHand, fmt::format("{}", type)).SetActive(false);
        weapon.Add<BoxCollider>(Art::WeaponReachSize, Art::WeaponReachCenter).SetTrigger().SetEnabled(false);
        auto& hit = weapon.Add<PlayerTakeDamage>();
        hit.attackCollider = weapon.Get<Collider>();
        hit.weaponType = type;
        hit.rootTransform = root;
        bot._weapons.emplace_back(weapon);
    }
    root.Add<DropShadow>();
    root.AddChild("Eye", {0, 1.6f, 0.2f});
    return bot;
}

void AddGround(Object& street) {
    Level::Ground(street, {Near, SouthZ}, {Far, NorthZ}, {.color = Snow, .pattern = Pattern::Speckle, .patternSize = 3},
                  FloorY);
    const Material stone{.color = Color::Hex(0x8a7fb8), .pattern = Pattern::Bricks};
    const Color trim = Color::Hex(0xf5d76e);
    Level::Wall(street, {Near, FloorY, SouthZ}, {Far, FloorY, SouthZ}, WallHeight, stone, trim);
    Level::Wall(street, {Near, FloorY, NorthZ}, {Far, FloorY, NorthZ}, WallHeight, stone, trim);
    Level::Wall(street, {Far, FloorY, SouthZ}, {Far, FloorY, NorthZ}, WallHeight, stone, trim);
    Level::Scatter(street, {Far - 3, FloorY, SouthZ + 3}, {Far - 2, FloorY, NorthZ - 3},
                   {.kinds = {"pine", "snowman"}, .count = 7, .color = Color::Hex(0xe8f6ff)});

    constexpr Level::Options Paving{.solid = false, .castsShadow = false};
    const float length = RoadTo - RoadFrom;
    const Vec3 middle{RoadX, FloorY, (RoadFrom + RoadTo) / 2};
    Level::Block(street, "Road", middle + Vec3{0, 0.04f, 0}, {2 * RoadHalfWidth, 0.08f, length},
                 {.color = Color::Hex(0x9aa6c4), .pattern = Pattern::Speckle, .patternStrength = 0.1f}, Paving);
    Level::Block(street, "Stripe", middle + Vec3{0, 0.09f, 0}, {0.35f, 0.02f, length - 2},
                 {.color = Ice, .pattern = Pattern::Stripes, .patternSize = 4, .patternStrength = 1}, Paving);
    Level::Arch(street, {RoadX, FloorY, RoadFrom + 2}, 0, 2 * RoadHalfWidth + 3, 6.5f, "ZIBBIT ROAD", Ice);
}

/// The way in from the giants' side, and the signs that say what the street is for.
void AddSigns(Object& map, Object& street) {
    Level::Arch(map, {HalfWidth, FloorY, (GapFrom + GapTo) / 2}, -90, GapTo - GapFrom - 1, 6.5f, "ROAD HOUSES", Ice,
                "TO THE GIANTS");
    Level::Sign(map, {HalfWidth - 5, FloorY, GapFrom - 2.5f}, -90, "Buy zibbits on the road, rivals rob you!", Ice,
                {4.4f, 1.8f});
    Level::Sign(street, {RoadX - RoadHalfWidth - 2.5f, FloorY, 16}, -90,
                "Walk up to a zibbit on the road: GRAB! buys it", Hue::Yellow, {4.4f, 1.8f});
    Level::Sign(street, {PlayerHouse.position.x + 3, FloorY, PlayerHouse.position.z + 13}, -90,
                "Carry it into your road house: it earns gold", Hue::Green, {4.4f, 1.8f});
    Level::Sign(street, {RivalHouse.position.x - 3, FloorY, RivalHouse.position.z + 13}, 90,
                "A rival's slot: walk on and GRAB! to steal", Hue::Pink, {4.4f, 1.8f});
}

}  // namespace

void AddStreet(Object& map, GameControllerZibbit& controller) {
    Object& street = map.AddChild("RoadStreet");
    AddGround(street);
    AddSigns(map, street);

    const int playerHouseId = GameConfig::Load().playerHouseId;
    auto& setup = street.Add<RoadStreet>();
    const auto mine = AddRoadHouse(street, PlayerHouse, playerHouseId, true);
    const auto theirs = AddRoadHouse(street, RivalHouse, RivalHouseId, false);
    setup.houses = {mine, theirs};
    setup.houseNames = {"YOUR ROAD HOUSE", "FROST GANG"};

    auto& road = street.AddChild("Road").Add<ZibbitSpawnManager>();
    road.spawnPoint = street.AddChild("SpawnPoint", SpawnPoint);
    road.targetPoint = street.AddChild("EndPoint", {RoadX, FloorY, RoadTo});
    road.zibbitParent = street.AddChild("Zibbits");
    for (const float z : Markers)
        road.spawnedObjects.emplace_back(street.AddChild("RoadMarker", {RoadX, FloorY, z}, Yaw(-90)));
    setup.road = road;

    using enum ZibbitType;
    const ZibbitType start[] = {NoobiniPizzanini, Fluriflura};
    for (std::size_t index = 0; index < std::size(start); ++index)
        setup.rivalSeats.push_back({theirs->floors[0]->floorSlots[index], start[index]});

    auto& points = street.AddChild("BotPoints").Add<BotPointManager>();
    for (const Vec3& at : {Vec3{RoadX - 6, FloorY, -38}, Vec3{RoadX + 6, FloorY, -38}, Vec3{RoadX - 6, FloorY, 15},
                           Vec3{RoadX + 6, FloorY, 15}, Vec3{RoadX, FloorY, -12}})
        points._points.emplace_back(points.object().AddChild("BotPoint", at));
    controller._botPointManager = points;

    const char* names[] = {"Icy Ivo", "Sleet Sal"};
    for (int index = 0; index < 2; ++index) {
        BotController& bot = AddRival(street, RivalHouse.position + Vec3{-12, 0, index * 6.0f - 3}, index + 3);
        setup.rivals.push_back({.bot = bot,
                                .houseId = RivalHouseId,
                                .name = names[index],
                                .street = {.eye = bot.object().FindChild("Eye"),
                                           .playerLayer = LayerMask::Of(Layers::Player),
                                           .lockPad = theirs->floors[0]->lockBase->lockBaseButton,
                                           .victim = mine,
                                           .road = road}});
    }

    // From just before the gap in the wall, and the whole street behind it.
    setup.wakeArea = {{HalfWidth - 5, FloorY - 1, SouthZ}, {Far, FloorY + 4, NorthZ}};
    for (const auto& rival : setup.rivals) rival.bot->object().SetActive(false);

    street.Add<NavSurface>().settings = {
        .layers = LayerMask::Of(Layers::Ground, Layers::Barrier),
        .bounds = Bounds{{Near + 0.5f, FloorY - 1, SouthZ}, {Far, FloorY + 4, NorthZ}}};
}

}  // namespace Lunvik
