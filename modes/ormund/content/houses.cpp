/*
 * Builds the houses from their shell down to the pads, and wires the parts to the components that
 * run them. AddHouses calls AddHouse for one id after another, which raises the walls, adds two
 * floors through AddFloor, then the markers, the drop-off, the intruder volume and the signs.
 * AddFloor in turn makes the slots, the barrier and the two lock pads. Parts are placed in the
 * house's own frame, with the front at positive z, so the spot's position and yaw carry the whole
 * house. The player's house, known by its id in the configuration, gets extra parts and its own
 * door layer.
 */
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "hub/analytics.h"
#include "hub/content/kit.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/content/items.h"
#include "modes/ormund/content/layout.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/upgrade_panel.h"
#include "modes/ormund/interface/game_manager.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/house/lock_pad.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/shared/house_lock/barrier.h"
#include "modes/shared/pickup/reward_stand.h"
#include "services/analytics/tracking_manager.h"

namespace Ormund {

namespace {

using namespace Art::Level;
namespace H = Layout::House;

// A house's id picks its colour from this table without a check, so Layout::HouseCount must stay
// within its eight entries.
constexpr std::uint32_t HouseColors[] = {0xff8a5c, 0x8c7bff, 0xffd23f, 0x5fd068,
                                         0xff6fb5, 0x4fc3f7, 0xb8e05a, 0xf5a25d};
constexpr Color Roof = Color::Hex(0x6a4a3a);
constexpr float WallThickness = 0.8f;

/// The scene is built before the mode's manager wakes, so the recipe reads the configuration itself.
const GameConfig& Config() {
    // Read on the first call and kept from then on, so a later change to the configuration does
    // not reach this copy.
    static const GameConfig config = GameConfig::Load();
    return config;
}

Material Walls(Color color) {
    return {.color = color, .pattern = Pattern::Bricks, .patternStrength = 0.08f};
}

// A Block's y is its top face, not its middle: the back wall has the same number for y and height,
// and so stands on the ground.
void AddShell(Object& house, Color color) {
    const float top = H::FloorHeight + H::UpperWall;
    const Material walls = Walls(color);
    const Material floor{.color = color.Lighter(0.55f), .pattern = Pattern::Planks, .patternStrength = 0.1f};
    Block(house, "Floor1", {0, 0.05f, 0}, {2 * H::HalfWidth, 0.1f, 2 * H::HalfDepth}, floor, {.solid = false});
    Block(house, "LeftWall", {-H::HalfWidth, top, 0}, {WallThickness, top, 2 * H::HalfDepth}, walls);
    Block(house, "BackWall", {0, top, -H::HalfDepth}, {2 * H::HalfWidth + WallThickness, top, WallThickness}, walls);
    // This wall stops at floor 2. Above it the right side is two pieces with a gap between them,
    // which is the doorway from the ramp.
    Block(house, "RightWall", {H::HalfWidth, H::FloorHeight, 0}, {WallThickness, H::FloorHeight, 2 * H::HalfDepth},
          walls);
    // Floor 2: its deck, its front, and its right wall with the way in from the ramp.
    Block(house, "Floor2", {0, H::FloorHeight, 0}, {2 * H::HalfWidth, 0.4f, 2 * H::HalfDepth}, floor);
    Block(house, "UpperFront", {0, top, H::HalfDepth}, {2 * H::HalfWidth + WallThickness, H::UpperWall, WallThickness},
          walls);
    // The front piece fills the wall from the doorway to the front corner, the back piece from the
    // back corner to the doorway. With a half depth of 12 and a door from -2 to 3, for example,
    // the front piece is 9 long about z 7.5 and the back one 10 long about z -7.
    const float frontLength = H::HalfDepth - H::UpperDoorTo;
    Block(house, "UpperRight", {H::HalfWidth, top, H::UpperDoorTo + frontLength / 2},
          {WallThickness, H::UpperWall, frontLength}, walls);
    const float backLength = H::UpperDoorFrom + H::HalfDepth;
    Block(house, "UpperRightBack", {H::HalfWidth, top, -H::HalfDepth + backLength / 2},
          {WallThickness, H::UpperWall, backLength}, walls);
    Block(house, "Lintel", {0, H::FloorHeight + 0.2f, H::HalfDepth}, {2 * H::HalfWidth, 0.6f, WallThickness},
          {.color = Roof}, {.solid = false});

    // The ramp up the right side, and the landing at its head.
    const float rampX = H::HalfWidth + WallThickness / 2 + H::RampWidth / 2;
    // The ramp's middle lies half its width out from the wall's outer face, so the two meet
    // without a gap.
    Ramp(house, {rampX, 0, H::RampFootZ}, {rampX, H::FloorHeight, H::RampHeadZ}, H::RampWidth,
         {.color = Color::Hex(0xd9b38c), .pattern = Pattern::Planks});
    // The landing takes up where the ramp ends, with its top level with the deck, so the walk from
    // ramp to door has no step.
    const float landing = H::RampHeadZ - H::LandingBackZ;
    Block(house, "Landing", {rampX, H::FloorHeight, H::LandingBackZ + landing / 2},
          {H::RampWidth, H::FloorHeight, landing}, walls);
    Block(house, "RampRail",
          {rampX + H::RampWidth / 2 + 0.15f, H::FloorHeight + 1, (H::RampHeadZ + H::LandingBackZ) / 2},
          {0.3f, 1, landing}, {.color = Roof});
}

// Slot and button point at each other and must be wired as a pair. The left row is turned by 90
// degrees and the right by -90, so the rows mirror each other.
Ref<Slot> AddSlot(Object& floor, House& house, int number, Vec3 position, bool left) {
    const auto parts = Art::Level::Slot(
        floor, fmt::format("Slot{}", number), position, left ? 90.0f : -90.0f,
        house.houseID == Config().playerHouseId ? Color::Hex(0xffe08a) : Color::Hex(0xe8e8e8), Resident::Player);
    auto& slot = parts.root->Add<Ormund::Slot>();
    slot._house = house;
    slot._zibbitPos = parts.stand;
    slot._button = parts.pad;
    parts.pad->Add<BoxCollider>(Vec3{2.8f, 2, 2}, Axis::Up).SetTrigger();
    auto& button = parts.pad->Add<SlotButton>();
    button.slot = slot;
    slot._slotButton = button;
    slot.moneyTxt = Label(*parts.pad, "Money", {0, 1.1f, 0}, "Collect\n <color=green>$0</color>", 0.5f);
    slot.moneyTxt->cullDistance = 30;
    slot.moneyTxt->object().SetActive(false);
    return slot;
}

/// A pad that locks the house. The free one says how long; the video one fills its ring first.
Ref<LockBase> AddLockPad(Object& parent, House& house, Vec3 position, bool isLockReward) {
    const GameConfig& config = Config();
    const auto pad = Pad(parent, isLockReward ? "VideoLock" : "Lock", position,
                         {.color = isLockReward ? Color::Hex(0xffb23f) : Color::Hex(0x3fb0ff),
                          .label = isLockReward ? "LOCK x5" : "LOCK",
                          .icon = Art::Icon(isLockReward ? "video" : "lock"),
                          .diameter = 2.6f,
                          .labelHeight = 2.8f});
    auto& lock = pad.root->Add<LockBase>();
    lock.house = house;
    lock.isLockReward = isLockReward;
    lock.settings = {config.lockDurationSeconds, config.rateLockNormal, config.rateLockReward};
    lock.lockBaseButton = pad.root;
    lock.keyObject = pad.emblem->object();
    lock.lockHouseTimerTxt = Label(*pad.root, "Timer", {0, 1.9f, 0}, "", 0.5f, Art::Hue::Yellow);
    if (isLockReward) {
        lock.progressReward = AddProgressRing<Lunvik::ProgressReward>(*pad.ring);
        lock.onRewardLocked = {&house, [&house] {
                                   house.SetLockDoorReward();
                                   AdsBonusRewardPanel::ResetShowInter();
                                   TessarGame::Tracking::TrackingManager::TrackEvent("show_reward", "mode",
                                                                                     CurrentModeName());
                               }};
    } else {
        lock.textFree = Label(*pad.root, "Free", {0, 1.3f, 0}, "FREE", 0.45f, Art::Hue::Green).object();
    }
    pad.root->Add<LockBaseButton>().lockBase = lock;
    return lock;
}

// Slots and pads hang from an object raised to the floor's height, so their y is counted from the
// floor. The barrier hangs from the house and needs the full height.
FloorManager& AddFloor(Object& houseRoot, House& house, FloorType type) {
    const bool upper = type == FloorType::Floor2;
    const float y = upper ? H::FloorHeight : 0;
    Object& object = houseRoot.AddChild(upper ? "Floor2Slots" : "Floor1Slots", {0, y, 0});
    auto& floor = object.Add<FloorManager>();
    floor.floorType = type;
    floor.house = house;
    // The left row is filled first, then the right. The number is read before the slot is pushed,
    // so slot n sits at index n - 1: with four places a side, the left row is 1 to 4 and the right
    // 5 to 8.
    for (const bool left : {true, false})
        for (const float z : H::SlotZ)
            floor.floorSlots.push_back(AddSlot(object, house, static_cast<int>(floor.floorSlots.size()) + 1,
                                               {left ? -H::SlotX : H::SlotX, 0, z}, left));

    // The barrier of the floor's way in: the front for floor 1, the side door for floor 2.
    Object& door =
        upper ? AddBarrier(houseRoot, "Door2",
                           {H::HalfWidth, H::FloorHeight + H::UpperWall, (H::UpperDoorFrom + H::UpperDoorTo) / 2},
                           {0.3f, H::UpperWall, H::UpperDoorTo - H::UpperDoorFrom})
              : AddBarrier(houseRoot, "Door1", {0, H::FloorHeight - 0.4f, H::HalfDepth + 0.4f},
                           {2 * H::HalfWidth, H::FloorHeight - 0.4f, 0.3f});
    floor.houseDoor = door.Add<HouseDoor>();
    // The player's own barriers keep rivals out, not him.
    if (house.houseID == Config().playerHouseId) door.SetLayer(Layout::OwnDoorLayer);

    // Floor 1's pads stand in from the walls, so that on a narrow screen their names seen from the door stay clear
    // of the HUD's columns.
    const float padY = y + 0.05f;
    // On floor 1 the lock pads stand at x -5 and 5. At 2.6 across they reach in to 3.7, which
    // leaves the drop-off, 1.8 either side of the middle, clear of both.
    const float lockX = upper ? -H::HalfWidth + 3 : -5, videoLockX = upper ? H::HalfWidth - 3.5f : 5;
    // The floor's object is already at y, so only padY - y, a lift of 0.05, is passed on.
    floor.lockBase = AddLockPad(object, house, {lockX, padY - y, upper ? -10.5f : 10.5f}, false);
    floor.lockBaseReward = AddLockPad(object, house, {videoLockX, padY - y, 10.5f}, true);
    return floor;
}

Ref<House> AddHouse(Object& map, int id) {
    const Layout::Spot spot = Layout::HouseSpot(id);
    Object& root = map.AddChild(fmt::format("House{}", id), spot.position, Yaw(spot.yaw));
    auto& house = root.Add<House>();
    house.houseID = id;
    const Color color = Color::Hex(HouseColors[id]);
    AddShell(root, color);
    house.floors = {AddFloor(root, house, FloorType::Floor1), AddFloor(root, house, FloorType::Floor2)};

    house.playerPoint = root.AddChild("PlayerPoint", {0, 0, 4});
    house.zibbitPoint = root.AddChild("ZibbitPoint", {0, 0, H::HalfDepth + 4});
    house.zibbitUpgradePoint = root.AddChild("UpgradePoint", Layout::UpgradePoint);

    // The drop-off, just inside the door.
    const auto drop = Pad(root, "CollectZone", {0, 0.06f, 9.5f},
                          {.color = Color::Hex(0x6ee05a),
                           .label = "DROP HERE",
                           .icon = Art::Icon("carry"),
                           .diameter = 3.6f,
                           .labelHeight = 3});
    house.collectZone = drop.root->Add<CollectZone>();
    house.collectZone->house = house;
    // The other houses keep their pad too, switched off, so collectZone is set for each house.
    if (id != Config().playerHouseId) drop.root->SetActive(false);

    // Who is inside, reaching a little past the barrier.
    Object& volume = Zone(root, "Intruders", {0, 0, 1}, {2 * H::HalfWidth, 2 * H::FloorHeight, 2 * H::HalfDepth + 2});
    // The volume is centred at z 1 and is 2 longer than the house, so it starts at the back wall
    // and ends 2 beyond the front, past the barrier, which stands 0.4 out.
    house.raycastBotInHouse = volume.Add<RaycastBotInHouse>();
    house.raycastBotInHouse->houseParent = house;

    // As deep as the player sets his: the models stand on the ground.
    constexpr float Depth = TrapManager::SetDepth;
    for (const float x : {-8.0f, 0.0f, 8.0f}) house.posTrapsFloors_1.push_back(root.AddChild("Trap", {x, -Depth, 6}));
    for (const float x : {-3.0f, 3.0f})
        house.posTrapsHouse.push_back(root.AddChild("Trap", {x, H::FloorHeight - Depth, 0}));

    house.houseNameTxt = Label(root, "Name", {0, H::FloorHeight + H::UpperWall + 2.4f, H::HalfDepth}, "", 1.4f);
    house.houseNameTxt->cullDistance = 140;
    house.txtCollectionBonusGold =
        Label(root, "Rate", {0, H::FloorHeight + H::UpperWall + 1, H::HalfDepth}, "", 0.8f, Art::Hue::Green);
    // myHouseTxt, unlockFloorReward and the upgrade pad are made for the player's house alone, so
    // code that walks through the houses must not count on them.
    if (id == Config().playerHouseId) {
        house.myHouseTxt =
            &Emblem(root, "MyHouse", {0, H::FloorHeight + H::UpperWall + 4.6f, H::HalfDepth}, Art::Icon("home"), 2.6f)
                 .object();
        house.houseNameTxt->SetColor(Art::Hue::Yellow);
        auto& floor2 = StandTemplate({.label = "OPEN FLOOR 2",
                                      .icon = Art::Icon("up"),
                                      .color = Color::Hex(0x6ee05a),
                                      .placement = "unlock_floor_2"})
                           .Instantiate({.position = Layout::Floor2Stand, .parent = root});
        house.unlockFloorReward = floor2.object();
        const auto upgrade =
            Pad(root, "UpgradePad", Layout::UpgradeStand,
                {.color = Color::Hex(0x3fb0ff), .label = "UPGRADE HOUSE", .icon = Art::Icon("upgrade")});
        upgrade.root->Add<UpgradePad>();
    }
    return house;
}

}  // namespace

void AddHouses(Object& map, HouseManager& manager) {
    // The ids run up from 0, so in a list that starts empty a house's index is its houseID.
    for (int id = 0; id < Layout::HouseCount; ++id) manager.houseList.push_back(AddHouse(map, id));
}

}  // namespace Ormund
