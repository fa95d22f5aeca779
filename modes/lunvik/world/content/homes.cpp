/*
 * Builds the player's home and the rivals' homes and wires their doors, slots, triggers and lock
 * pads to the components that run them. AddPlayerHome has to come first: it creates the
 * HouseManager and hangs it on the map manager, where AddRivals picks it up to list its homes.
 * Each part gets references to its home or slot here, so the components need not search for one
 * another later. The map manager must already be set on the controller.
 */
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "hub/content/kit.h"
#include "modes/lunvik/interface/data/game_config.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/effects/floating_label.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/door_lock.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/map_manager.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "modes/lunvik/world/zone/zone_steal.h"

namespace Lunvik {
namespace {

using namespace Art;
using namespace Layout;

// Slots 0 to 5 of the player's home start open; from index 6 on, a slot gets a video ring.
constexpr int FreeSlots = 6;

void AddLockPads(Object& map, LVHouseManager& home, const GameConfig& config);

// Called in rising index order, so a slot's Id matches its place in home.slots. The slot has three
// triggers: one on its root around the pad, one on the stand for LVBtnSlot and one on the pad
// itself for the money.
void AddSlot(LVHouseManager& home, const Level::SlotParts& parts, int index) {
    Object& root = *parts.root;
    auto& slot = root.Add<LVSlot>();
    slot.Id = index;
    slot.unlock = index < FreeSlots;
    slot.brPlace = parts.stand;
    slot.tMoney = Level::Label(root, "Money", {0, 4.2f, 0}, "", 0.42f, Hue::Green);
    slot.tMoney->cullDistance = 30;
    slot.tMoney->object().SetActive(false);
    // The box is 3 high with its middle at 1.5, so it stands on the floor. The other triggers here
    // follow the same rule, a centre at half the height.
    root.Add<BoxCollider>(Vec3{3, 3, 3}, parts.pad->localPosition() + Vec3{0, 1.5f, 0}).SetTrigger();

    Object& step = parts.stand->AddChild("Button");
    step.Add<BoxCollider>(Vec3{2.6f, 3, 2.6f}, Vec3{0, 1.5f, 0}).SetTrigger();
    slot.btnSlot = step.Add<LVBtnSlot>();
    slot.btnSlot->lvSlot = slot;

    Object& pad = *parts.pad;
    pad.Add<BoxCollider>(Vec3{2.2f, 3, 2.2f}, Vec3{0, 1.5f, 0}).SetTrigger();
    pad.Add<LvBtnGetMoney>().lvSlot = slot;

    if (!slot.unlock) {
        // The ring lies on the money pad, so the player opens the slot from the same spot where
        // the money is later collected.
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
    // PlayerGate is a point in the map's space, so this hangs under the map; under the house it
    // would be shifted and turned with it.
    home.pointOut = map.AddChild("PointOut", PlayerGate + Vec3{0, 0, -4});
    house.nameplate->SetText("YOUR HOME");
    for (int index = 0; index < std::ssize(house.slots); ++index) AddSlot(home, house.slots[index], index);

    Object& arrival = Level::Zone(*house.root, "Arrival", {0, 0, 0}, {18, 6, 20});
    arrival.Add<ZoneTriggerPlayer>();

    Object& expel = house.root->AddChild("Expel");
    auto& trigger = expel.Add<HouseTriggerPlayer>();
    // Home and trigger point at each other, and the trigger also gets its collider, so all three
    // links have to be kept together.
    trigger.col = expel.Add<BoxCollider>(Vec3{20, 5, 24}, Vec3{0, 2.5f, 0}).SetTrigger();
    trigger.lVHouseManager = home;
    home.houseTriggerPlayer = trigger;
    AddLockPads(map, home, GameConfig::Load());
}

// Read with the same index as RivalHomes, without a check: it needs at least one colour for each
// of those homes.
constexpr Color RivalColors[] = {Color::Hex(0xff8fb1), Color::Hex(0xb48cff), Color::Hex(0x8ef0a8)};

/// A rival's home: eight slots behind a gate that its owner locks from deep inside.
LvBotHome& AddRivalHome(Object& map, HouseManager& homes, int index) {
    const Spot& spot = RivalHomes[index];
    const auto house = Level::House(map, fmt::format("RivalHome{}", index), spot.position, spot.yaw, RivalColors[index],
                                    Level::Resident::Rival, 1);
    Object& root = *house.root;
    auto& home = root.Add<LvBotHome>();
    home.houseDoor = house.door;
    // These points are children of the house, so they turn with its yaw. Along z the lock point
    // lies deep inside at -9, the gate stands at 12.2 and the way out is beyond it at 17.
    home.pointBotSpawns = root.AddChild("Spawn", {0, 0, -2});
    home.lockPoint = root.AddChild("LockPoint", {0, 0, -9});
    home.pointDropSteal = root.AddChild("Drop", {0, 0, -4});
    home.pointOut = root.AddChild("Out", {0, 0, 17});

    Object& gate = root.AddChild("Gate", {0, 0, 12.2f});
    Level::Block(gate, "Bars", {0, 4, 0}, {11, 4, 0.5f}, {.color = Color::Hex(0xff3b30), .pattern = Pattern::Stripes},
                 Level::Decoration);
    // The same object serves as gate and as lockDoor, so switching one switches the other.
    home.gate = gate;
    home.lockDoor = gate;
    home.textTime = Level::Label(root, "LockTime", {0, 6.5f, 12.5f}, "", 0.9f);
    home.textGate = Level::Label(root, "Owner", {0, 8, 12.5f}, "", 0.7f, RivalColors[index]);
    AddFloatingLabel(*home.textTime);
    AddFloatingLabel(*home.textGate);
    house.nameplate->SetText("");

    Object& guard = root.AddChild("Intruders");
    auto& trigger = guard.Add<HouseTrigger>();
    // Reaches from -11.5 to 11.5 along z, which takes in the lock point at -9 but ends short of
    // the gate at 12.2: someone standing outside the bars is no intruder.
    trigger.col = guard.Add<BoxCollider>(Vec3{20, 5, 23}, Vec3{0, 2.5f, 0}).SetTrigger();
    trigger.botHome = home;
    home.houseTrigger = trigger;

    constexpr int RivalSlots = 8;
    // A house with fewer than eight slots gives just those it has.
    for (int slotIndex = 0; slotIndex < RivalSlots && slotIndex < std::ssize(house.slots); ++slotIndex) {
        const auto& parts = house.slots[slotIndex];
        auto& slot = parts.root->Add<LvSlotBot>();
        slot.pointZibbit = parts.stand;
        slot.btnSlot = parts.root->AddChild("Button", {0, 0, 1.6f});
        slot.home = home;
        // Moved 0.8 forward, the box runs from -0.5 to 2.1 along z and so covers both the slot's
        // middle and the button point at 1.6.
        parts.root->Add<BoxCollider>(Vec3{2.6f, 3, 2.6f}, Vec3{0, 1.5f, 0.8f}).SetTrigger();
        home.slotBots.emplace_back(slot);
    }
    homes.listHomeBot.emplace_back(home);
    return home;
}

void AddRivals(Object& map, GameControllerZibbit& controller) {
    auto& homes = *controller._mapManager->houseManager;
    auto& bots = map.AddChild("SpawnBotManager").Add<SpawnBotManager>();
    // The spawn list and the manager's listHomeBot are filled in the same order, one entry for
    // each home.
    for (int index = 0; index < std::ssize(RivalHomes); ++index)
        bots.pointBotSpawns.emplace_back(AddRivalHome(map, homes, index));
    // As many bots as homes, so that there is a spawn entry for each.
    bots.countBot = static_cast<int>(std::ssize(RivalHomes));
    controller._mapManager->spawnBotManager = bots;
    // Keeps 4 in from the map's edges and gives the box a height of 2 around the floor, from 1
    // below to 1 above.
    controller._mapManager->botArea = {{-HalfWidth + 4, FloorY - 1, Back + 4}, {HalfWidth - 4, FloorY + 1, Front - 4}};
}

/// The home's two lock pads before its door: the free one, and the one that locks for five times as long after a
/// video.
void AddLockPads(Object& map, LVHouseManager& home, const GameConfig& config) {
    // One set of bars shared by both pads, so whichever lock is used closes the same door.
    Object& door = map.AddChild("LockedDoor", PlayerGate + Vec3{0, 0, 1});
    Level::Block(door, "Bars", {0, 4.5f, 0}, {12, 4.5f, 0.5f},
                 {.color = Color::Hex(0x42c8ff), .pattern = Pattern::Stripes}, Level::Decoration);
    // The return type is spelled out because a lambda would otherwise return a copy, and the link
    // set on `video` below would be lost with it.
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
        // Copied from the configuration as the map is built, so a later change to `config` does
        // not reach the pads.
        lock.settings = {.lockDurationSeconds = config.lockDurationSeconds,
                         .rateLockNormal = config.rateLockNormal,
                         .rateLockReward = config.rateLockReward};
        lock.sphereCollider = pad.trigger;
        lock.LVHouseManager = home;
        // The free pad has no video emblem to show or hide, so its reference stays empty.
        lock.video = isAds ? pad.emblem->object() : Ref<Object>{};
        return lock;
    };
    // The pads stand 8 to either side of the gate and 3 before it, clear of the bars, which are 1
    // behind it.
    auto& free = add("LockFree", PlayerGate + Vec3{-8, 0, -3}, "LOCK", Hue::Blue, false);
    auto& video = add("LockVideo", PlayerGate + Vec3{8, 0, -3}, "LOCK x5", Hue::Purple, true);
    // Needs both pads to exist, so it comes after the two calls; the link runs from the video lock
    // to the free one, not back.
    video.g_lockDefault = free;
    // The home starts unlocked, with the bars out of sight.
    door.SetActive(false);
}

}  // namespace

void AddHomes(Object& map, GameControllerZibbit& controller) {
    AddPlayerHome(map, controller);
    AddRivals(map, controller);
}

}  // namespace Lunvik
