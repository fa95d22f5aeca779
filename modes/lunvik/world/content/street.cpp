/*
 * Builds the street where two rival gangs keep their houses, and hands it to RoadStreet as
 * references between components. AddStreet runs the work in an order that carries data. It lays
 * ground and signs, then builds the houses, whose floors hold their slots and locks. After them
 * come the road, the starting seats, the bot points, the four rivals and the navigation surface.
 * Seats and rivals take their slots and lock pads out of finished houses, so the houses have to
 * come first.
 */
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
#include "modes/shared/combat/weapon.h"
#include "modes/shared/house_lock/barrier.h"
#include "modes/shared/rivals/body_trigger.h"

namespace Lunvik {
namespace {

using namespace Art;
using namespace Layout;
using namespace Layout::Street;

// Frost and ice: the street wears the winter dress of the home side.
constexpr Color Snow = Color::Hex(0xeef7ff), Ice = Color::Hex(0x7fd6ff), Frost = Color::Hex(0xb9e8ff);
constexpr Color FrostWalls = Color::Hex(0x7bd3ff), SleetWalls = Color::Hex(0xc9a6ff);

// The house, in its own frame: the door at +z.
constexpr float HouseHalfWidth = 7, HouseHalfDepth = 10, DoorWidth = 8;
// Lies between the last lower slots at z = -2.8 and the upper ones at z = -7.8. Whoever moves
// slots in AddFloor has to keep this line between the two groups, or the rope closes off the wrong
// ones.
constexpr float Floor2Line = -4.4f;  // the rope before the upper floor's slots, at the back

/// A gang's slot has no pad to step on: its zibbits are theirs to sell and steal, and nothing of the player's acts on
/// them here.
Ref<Slot> AddSlot(Object& floor, House& house, Vec3 at, float yaw) {
    const auto parts = Level::Slot(floor, "Slot", at, yaw, Frost, Level::Resident::Rival);
    auto& slot = parts.root->Add<Slot>();
    slot._house = house;
    slot._zibbitPos = parts.stand;
    slot._button = parts.pad;
    // Blank and switched off from the start, so a price shows only once a text is set and the
    // label's object is made active. It hangs from the pad and moves with it.
    slot.moneyTxt = Level::Label(*parts.pad, "Money", {0, 1.1f, 0}, "", 0.42f);
    slot.moneyTxt->cullDistance = 30;
    slot.moneyTxt->object().SetActive(false);
    return slot;
}

/// A lock's pad, where the gang comes back to lock up: its timer says how long a lock lasts, and how long it has left.
/// The video lock is the house's too, but a gang's house never shows it.
Ref<LockBase> AddLockPad(Object& parent, House& house, Vec3 at, bool isLockReward) {
    const auto pad = Level::Pad(parent, isLockReward ? "VideoLock" : "Lock", at,
                                {.color = isLockReward ? Hue::Orange : Hue::Blue,
                                 .label = isLockReward ? "LOCK x5" : "GANG LOCK",
                                 .icon = Icon(isLockReward ? "video" : "lock"),
                                 .diameter = 2.6f,
                                 .labelHeight = 2.8f});
    auto& lock = pad.root->Add<LockBase>();
    lock.house = house;
    lock.isLockReward = isLockReward;
    // AddStreet reads this same object through the lower floor's lock and gives it to the rivals
    // as their lockPad.
    lock.lockBaseButton = pad.root;
    lock.keyObject = pad.emblem->object();
    lock.lockHouseTimerTxt = Level::Label(*pad.root, "Timer", {0, 1.9f, 0}, "", 0.45f, Hue::Yellow);
    // Only the video lock gets a ring to fill, so progressReward stays unset on the gang's own
    // lock.
    if (isLockReward) lock.progressReward = AddProgressRing<ProgressReward>(*pad.ring);
    pad.root->Add<LockBaseButton>().lockBase = lock;
    return lock;
}

// Makes one floor and links it to its house. The upper floor returns early with two slots and its
// rope, so its lockBase and lockBaseReward are never set here: code that wants a lock has to ask
// the lower floor. Both barriers hang from the house's root and not from the floor's object, so
// switching a floor off leaves its barrier standing.
FloorManager& AddFloor(Object& root, House& house, FloorType type) {
    const bool upper = type == FloorType::Floor2;
    Object& object = root.AddChild(upper ? "Floor2" : "Floor1");
    auto& floor = object.Add<FloorManager>();
    floor.floorType = type;
    floor.house = house;
    if (upper) {
        for (const float x : {-3.5f, 3.5f}) floor.floorSlots.push_back(AddSlot(object, house, {x, 0, -7.8f}, 0));
        floor.houseDoor =
            Ormund::AddBarrier(root, "Door2", {0, 1.6f, Floor2Line}, {2 * HouseHalfWidth - 1, 1.6f, 0.25f})
                .Add<HouseDoor>();
        Level::Label(floor.houseDoor->object(), "Closed", {0, 0.6f, 0.3f}, "FLOOR 2", 0.5f, Hue::Red);
        return floor;
    }
    // Slots go in as pairs from the door inwards, left before right: indices 0 and 1 stand at z =
    // 4.6 with x = -5.2 and 5.2, and indices 4 and 5 at z = -2.8. AddStreet counts on the first
    // pair being 0 and 1.
    for (const float z : {4.6f, 0.9f, -2.8f}) {
        floor.floorSlots.push_back(AddSlot(object, house, {-HouseHalfWidth + 1.8f, 0, z}, 90));
        floor.floorSlots.push_back(AddSlot(object, house, {HouseHalfWidth - 1.8f, 0, z}, -90));
    }
    floor.houseDoor =
        Ormund::AddBarrier(root, "Door1", {0, 3, HouseHalfDepth + 0.3f}, {DoorWidth, 3, 0.3f}).Add<HouseDoor>();
    // The pads' centres lie at x = -4.6 and 4.6, just outside the doorway, which reaches from -4
    // to 4.
    floor.lockBase = AddLockPad(root, house, {-4.6f, 0.05f, HouseHalfDepth + 2.6f}, false);
    floor.lockBaseReward = AddLockPad(root, house, {4.6f, 0.05f, HouseHalfDepth + 2.6f}, true);
    return floor;
}

/// A gang's road house: six slots below, two behind the rope upstairs, its lock pad before the door.
Ref<House> AddRoadHouse(Object& street, const Spot& spot, int id, Color walls, Color name) {
    Object& root = street.AddChild(fmt::format("RoadHouse{}", id), spot.position, Yaw(spot.yaw));
    Level::Lodge(root, "Walls", {}, 0,
                 {.wall = walls,
                  .roof = Snow,
                  .size = {2 * HouseHalfWidth, 2 * HouseHalfDepth},
                  .height = 6,
                  .doorWidth = DoorWidth});
    auto& house = root.Add<House>();
    house.houseID = id;
    // A braced list is evaluated from left to right, so the lower floor is built first and lands
    // at index 0. The starting seats and the rivals' lock pads both rely on floors[0] being that
    // one.
    house.floors = {AddFloor(root, house, FloorType::Floor1), AddFloor(root, house, FloorType::Floor2)};
    house.playerPoint = root.AddChild("PlayerPoint", {0, 0, 4});
    house.zibbitPoint = root.AddChild("ZibbitPoint", {0, 0, HouseHalfDepth + 3});

    // Just past the door's field: a player who walks up to a locked house is inside it.
    Object& volume = Level::Zone(root, "Inside", {0, 0, 0}, {2 * HouseHalfWidth, 6, 2 * HouseHalfDepth + 1});
    // The zone is 2 * 10 + 1 = 21 deep around the house's centre, so it ends at z = 10.5, while
    // the door's barrier is centred at 10.3.
    house.raycastBotInHouse = volume.Add<RaycastBotInHouse>();
    house.raycastBotInHouse->houseParent = house;
    for (const float x : {-3.0f, 3.0f}) house.posTrapsFloors_1.push_back(root.AddChild("Trap", {x, 0, 7}));
    // Taken after the loop has filled the first list, so that both name the same two trap points.
    house.posTrapsHouse = house.posTrapsFloors_1;

    house.houseNameTxt = Level::Label(root, "Name", {0, 5.1f, HouseHalfDepth + 2.2f}, "", 0.9f, name);
    house.houseNameTxt->cullDistance = 90;
    house.txtCollectionBonusGold = Level::Label(root, "Rate", {0, 7.4f, HouseHalfDepth}, "", 0.6f, Hue::Green);
    return house;
}

/// A rival of the road houses: a figure on the street's mesh with a blade or a bat.
BotController& AddRival(Object& street, Vec3 at, int look) {
    const auto& skins = SkinNames();
    Object& root = street.AddChild(fmt::format("TreeRival{}", look), at, Yaw(-90));
    root.SetTag(Tags::TreeRival).SetLayer(Layers::Rival);
    auto& bot = root.Add<BotController>();
    auto& action = root.Add<BotAction>();
    // The two components point at each other, so each can reach the other without a search.
    bot._botAction = action;
    action._BotController = bot;
    Shared::AddBodyTrigger(root);
    action._Agent = root.Add<NavAgent>();
    action._Agent->acceleration = 30;
    action._Agent->angularSpeed = 540;
    action._Agent->stoppingDistance = 0.3f;
    action._ViewRange = 10;
    action._AttackRange = 2;
    // The remainder keeps any look from zero up inside the skin list, which must not be empty.
    // With fewer skins than looks, two rivals wear the same one.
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
    // Replaces the whole list with one entry per weapon number up to Lava, so it has to run before
    // the loop that fills the gaps. Weapons without a look are left empty.
    AddHitEffects(root, bot._fxHits);
    // The rival hides each entry of its list: a weapon that shows nothing has an empty one.
    for (auto& effect : bot._fxHits) {
        // A separate hidden object goes into the gap itself, so the other entries keep their
        // places and a weapon's number still finds its own effect.
        if (!effect) effect = root.AddChild("NoHit").SetActive(false);
    }
    auto& animation = model.object().Add<BotAnimation>();
    animation._botController = bot;
    bot._botAnimation = animation;
    for (const WeaponType type : {WeaponType::Sword, WeaponType::BaseballBat}) {
        auto& hit = Shared::AddHandWeapon<PlayerTakeDamage>(*model.rightHand, type);
        hit.rootTransform = root;
        bot._weapons.emplace_back(hit.object());
    }
    root.Add<DropShadow>();
    // AddStreet finds this child by the name "Eye" to give the rival its point of sight, so the
    // two names have to change together.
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
    // Close to the wall, so that nobody is knocked into a gap behind them.
    Level::Scatter(street, {Far - 1.6f, FloorY, SouthZ + 3}, {Far - 1.2f, FloorY, NorthZ - 3},
                   {.kinds = {"pine", "snowman"}, .count = 7, .color = Color::Hex(0xe8f6ff)});

    // The paving is not solid, so walkers stand on the ground under it and its 8 cm make no step.
    constexpr Level::Options Paving{.solid = false, .castsShadow = false};
    const float length = RoadTo - RoadFrom;
    const Vec3 middle{RoadX, FloorY, (RoadFrom + RoadTo) / 2};
    Level::Block(street, "Road", middle + Vec3{0, 0.04f, 0}, {2 * RoadHalfWidth, 0.08f, length},
                 {.color = Color::Hex(0x9aa6c4), .pattern = Pattern::Speckle, .patternStrength = 0.1f}, Paving);
    // Rests on the road's top: the road spans 0 to 0.08 above the floor, and the stripe, centred
    // at 0.09 and 0.02 thick, spans 0.08 to 0.10. With their tops at one height the two would
    // flicker. It also stops a metre short of each end.
    Level::Block(street, "Stripe", middle + Vec3{0, 0.09f, 0}, {0.35f, 0.02f, length - 2},
                 {.color = Ice, .pattern = Pattern::Stripes, .patternSize = 4, .patternStrength = 1}, Paving);
    Level::Arch(street, {RoadX, FloorY, RoadFrom + 2}, 0, 2 * RoadHalfWidth + 3, 6.5f, "ZIBBIT ROAD", Ice);
}

/// The way in from the giants' side, and the signs that say what the street is and who runs it.
void AddSigns(Object& map, Object& street) {
    Level::Arch(map, {HalfWidth, FloorY, (GapFrom + GapTo) / 2}, -90, GapTo - GapFrom - 1, 6.5f, "ROAD HOUSES", Ice,
                "TO THE GIANTS");
    Level::Sign(map, {HalfWidth - 5, FloorY, GapFrom - 2.5f}, -90, "Two gangs' street: they hit intruders!", Ice,
                {4.4f, 1.8f});
    Level::Sign(street, {RoadX - RoadHalfWidth - 3.5f, FloorY, 0}, 0, "The gangs buy their zibbits on this road",
                Hue::Yellow, {4.4f, 1.8f});
    Level::Sign(street, {RoadX + RoadHalfWidth + 2.5f, FloorY, -6}, 0, "They rob each other, then lock up", Hue::Pink,
                {4.4f, 1.8f});
}

}  // namespace

// Leaves its results in two places: the RoadStreet component on the street's object gets houses,
// road, seats and rivals, while the controller gets only the bot points.
void AddStreet(Object& map, GameControllerZibbit& controller) {
    Object& street = map.AddChild("RoadStreet");
    AddGround(street);
    AddSigns(map, street);

    auto& setup = street.Add<RoadStreet>();
    const auto frost = AddRoadHouse(street, FrostHouse, FrostHouseId, FrostWalls, Colors::White);
    const auto sleet = AddRoadHouse(street, SleetHouse, SleetHouseId, SleetWalls, Color::Hex(0xffe8a3));
    // Both lists share one order, so index 0 is the frost house and its name in each.
    setup.houses = {frost, sleet};
    setup.houseNames = {"FROST GANG", "SLEET CREW"};

    auto& road = street.AddChild("Road").Add<ZibbitSpawnManager>();
    road.spawnPoint = street.AddChild("SpawnPoint", SpawnPoint);
    road.targetPoint = street.AddChild("EndPoint", {RoadX, FloorY, RoadTo});
    road.zibbitParent = street.AddChild("Zibbits");
    for (const float z : Markers)
        road.spawnedObjects.emplace_back(street.AddChild("RoadMarker", {RoadX, FloorY, z}, Yaw(-90)));
    setup.road = road;

    using enum ZibbitType;
    const std::pair<Ref<House>, ZibbitType> start[] = {
        {frost, NoobiniPizzanini}, {frost, Fluriflura}, {sleet, Fluriflura}, {sleet, NoobiniPizzanini}};
    int seat = 0;
    // The seat number runs on across both houses, and its remainder by 2 picks the slot: 0 and 1
    // give the frost house's slots 0 and 1, then 2 and 3 give the sleet house's 0 and 1. This
    // holds while each house has exactly two entries, side by side. A third in a row would share a
    // slot with the first.
    for (const auto& [house, type] : start)
        setup.rivalSeats.push_back({house->floors[0]->floorSlots[seat++ % 2], type});

    auto& points = street.AddChild("BotPoints").Add<BotPointManager>();
    for (const Vec3& at : {Vec3{52, FloorY, -40}, Vec3{58, FloorY, 16}, Vec3{64, FloorY, -6}, Vec3{78, FloorY, -42},
                           Vec3{78, FloorY, 19}, Vec3{92, FloorY, 4}})
        points._points.emplace_back(points.object().AddChild("BotPoint", at));
    controller._botPointManager = points;

    struct Member {
        const char* name;
        Ref<House> home, rival;
        float x;  // beside its door
    };
    const Member gangs[] = {{"Icy Ivo", frost, sleet, -3},
                            {"Sleet Sal", sleet, frost, 3},
                            {"Frosty Fen", frost, sleet, 3},
                            {"Hail Hana", sleet, frost, -3}};
    // The looks run from 3 to 6, one for each member, and also give the rivals' objects distinct
    // names.
    int look = 3;
    for (const Member& member : gangs) {
        const Vec3 door = member.home->transform().position() + Vec3{member.x, 0, HouseHalfDepth + 4};
        BotController& bot = AddRival(street, door, look++);
        // Ties a rival to its home's number and lock pad, with the other gang's house as its
        // victim. The pad comes from floors[0], the one floor that has locks.
        setup.rivals.push_back({.bot = bot,
                                .houseId = member.home->houseID,
                                .name = member.name,
                                .street = {.eye = bot.object().FindChild("Eye"),
                                           .playerLayer = LayerMask::Of(Layers::Player),
                                           .lockPad = member.home->floors[0]->lockBase->lockBaseButton,
                                           .victim = member.rival,
                                           .road = road}});
    }

    // From just before the gap in the wall, and the whole street behind it.
    setup.wakeArea = {{HalfWidth - 5, FloorY - 1, SouthZ}, {Far, FloorY + 4, NorthZ}};
    // The rivals are switched off only after they are fully wired. Nothing in AddStreet turns them
    // on again.
    for (const auto& rival : setup.rivals) rival.bot->object().SetActive(false);

    // Only the Ground and Barrier layers count, so the rivals, whose roots are on the Rival layer,
    // do not shape the surface they walk on. The bounds begin half a metre inside Near.
    street.Add<NavSurface>().settings = {
        .layers = LayerMask::Of(Layers::Ground, Layers::Barrier),
        .bounds = Bounds{{Near + 0.5f, FloorY - 1, SouthZ}, {Far, FloorY + 4, NorthZ}}};
}

}  // namespace Lunvik
