/*
 * Builds the plaza: the five houses with their slots, the ring for an extra slot, the two big pads
 * and the zones that the game controller watches. AddPlaza adds the map manager at once and queues
 * the rest as two scene parts, first houses and slot ring, then scenery, pads and zones. Results
 * reach the game through fields of the controller, the map manager and each house. The
 * controller's fields set in the second part are not filled until that part has run.
 */
#include "art/effects/effects.h"
#include "art/items/item.h"
#include "art/level/level.h"
#include "art/ui/theme.h"
#include "engine/render/line_renderer.h"
#include "hub/content/kit.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/layout.h"
#include "modes/fendly/progress/upgrade_speed.h"
#include "modes/fendly/world/map_manager.h"
#include "modes/fendly/world/slot_ads.h"

namespace Fendly {
namespace {

using namespace Art;
using namespace Layout;
using Level::HouseParts;

// Puts a new object in the place of the slot's base, under the same parent, and moves the base
// beneath it. Hiding the base then leaves the Slot component on an active object. Only slots that
// earn get a trigger.
Slot& MakeSlot(const Level::SlotParts& parts, int id, bool earns) {
    // The rule sits above the stand that it hides, so that a locked slot still starts.
    Object& root = parts.root->parent()->AddChild(fmt::format("Slot{}", id), parts.root->localPosition(),
                                                  parts.root->localRotation());
    parts.root->SetName("Base").SetParent(root);
    auto& slot = root.Add<Slot>();
    const Vec3 pad = parts.pad->localPosition();
    slot.idSLot = id;
    slot.slotObj = parts.root;
    slot.stand = root.AddChild("Seat", parts.stand->localPosition(), Yaw(180));
    slot.stand->SetLocalScale(1.3f);
    slot.pointEffec = parts.pad;
    slot.txtMoney = Level::Label(root, "Money", pad + Axis::Up * 0.85f, "", 0.5f);
    slot.txtMoney->cullDistance = 34;
    // The box reaches 1.3 metres past the slot's origin at one end and past the pad at the other.
    // With the pad at z = 4 it is 6.6 long around z = 2, so it covers -1.3 to 5.3.
    if (earns) root.Add<BoxCollider>(Vec3{3, 2, pad.z + 2.6f}, Vec3{0, 1, pad.z / 2}).SetTrigger();
    return slot;
}

// The id picks both the place and the paint, so Paints needs as many entries as Layout::Houses.
// House 0 is the player's and the others belong to rivals.
House& AddHouse(Object& parent, int id) {
    constexpr Color Paints[] = {Hue::Blue, Hue::Red, Hue::Purple, Hue::Orange, Hue::Teal};
    const bool isPlayers = id == 0;
    const auto parts = Level::House(parent, fmt::format("House{}", id), Houses[id].position, Houses[id].yaw, Paints[id],
                                    isPlayers ? Level::Resident::Player : Level::Resident::Rival);
    Object& root = *parts.root;
    auto& house = root.Add<House>();
    house.houseID = id;
    house.isHousePlayer = isPlayers;
    house.floor2 = parts.floors[1];
    house.floor3 = parts.floors[2];
    house.nameHouse = parts.nameplate;
    house.pointArrow = parts.door;
    house.pointBotHouse = root.AddChild("PointBot", {0, 0, HouseParts::Depth / 2 - 5});
    for (const auto& slot : parts.slots) {
        // The list's size is read before the new slot is appended, so ids count from 0 and match
        // the index in allSLot.
        house.allSLot.emplace_back(MakeSlot(slot, static_cast<int>(house.allSLot.size()), isPlayers));
    }
    // One trigger as high as all the floors; its tag tells the player's doorway from a rival's.
    Level::Zone(root, "Doorway", {0, 0, HouseParts::Depth / 2 - 1},
                {HouseParts::Width, HouseParts::FloorCount * HouseParts::FloorHeight, 3})
        .SetTag(isPlayers ? Tags::PlayerHouse : Tags::BotHouse);
    // Rivals' houses are finished here. The multiplier label is made further down, so
    // currentMultiple stays unset for them.
    if (!isPlayers) {
        root.Add<AIHouseGenerator>().houseController = house;
        return house;
    }
    const Vec3 plate = parts.nameplate->transform().localPosition();
    parts.nameplate->SetText("YOUR HOUSE");
    house.currentMultiple = Level::Label(root, "Multiple", plate + Vec3{-1, 1.9f, 0}, "", 1.5f, Hue::Yellow);
    Level::Emblem(root, "Cash", plate + Vec3{1.3f, 1.9f, 0}, Icon("cash"), 2);
    return house;
}

void AddSlotRing(Object& parent) {
    const auto pad = Level::Pad(parent, "SlotRing", SlotRing,
                                {.color = Hue::Purple, .label = "+1 SLOT", .icon = Icon("video"), .labelHeight = 4.2f});
    auto& ads = pad.root->Add<SlotAds>();
    ads.progressReward = AddProgressRing<Lunvik::ProgressReward>(*pad.ring);
    ads.txtAds = Level::Label(*pad.root, "Videos", {0, 1.5f, 0}, "", 0.7f);
}

/// One of the two large pads, under a turning "Display" and "Signs" that can be read from anywhere in the plaza.
Object& AddStation(Object& parent, std::string name, Vec3 position, Color color, std::string_view title,
                   std::string_view hint) {
    Object& root = *Level::Pad(parent, std::move(name), position, {.color = color, .diameter = 6}).root;
    // Slightly narrower than the pad, 5.8 against 6, and not solid, so that a player can walk into
    // the glow.
    Level::Drum(root, "Glow", {0, 1.3f, 0}, 5.8f, 1.2f, {.color = color.WithAlpha(0.4f), .unlit = true},
                {.isStatic = false, .solid = false, .castsShadow = false});
    // Callers find "Display" and "Signs" by name, so a rename here must be made there too. The two
    // are siblings so that the lettering doesn't turn with the display.
    Level::Hover(root.AddChild("Display", {0, 2.1f, 0}), 50, 0.25f);
    Object& signs = root.AddChild("Signs");
    Level::Label(signs, "Title", {0, 7, 0}, title, 1.35f, color.Lighter(0.3f)).cullDistance = 90;
    Level::Label(signs, "Hint", {0, 5.6f, 0}, hint, 0.85f);
    AddEffect(root, "sparkle");
    return root;
}

void AddBoxPad(Object& parent) {
    Object& pad = AddStation(parent, "BoxPad", BoxPad, Hue::Yellow, "RIDE THE BOX", "Get caught, win a zibbit!");
    AddItem(*pad.FindChild("Display"), "Box").SetLocalScale(1.6f);
    pad.SetTag(Tags::Box);
}

void AddUpgradePad(Object& parent) {
    Object& pad = AddStation(parent, "UpgradePad", UpgradePad, Hue::Green, "SPEED UP", "Reach rarer zibbits!");
    Level::Prop(*pad.FindChild("Display"), "bolt", {});
    pad.Add<fyShowUpgradePanel>().signs = pad.FindChild("Signs");
}

// Size is given as x and z, and the zone is 0.2 high. The component added must have a boxCol
// field, which is pointed at the collider of the same object.
template <class Zone>
Zone& AddBoxZone(Object& parent, std::string name, Vec3 middle, Vec2 size) {
    Object& object = Level::Zone(parent, std::move(name), middle, {size.x, 0.2f, size.y});
    auto& zone = object.Add<Zone>();
    zone.boxCol = object.Find<BoxCollider>();
    return zone;
}

}  // namespace

void AddPlaza(Object& map, fyGameController& controller) {
    Object& plaza = map.AddChild("Plaza");
    auto& houses = plaza.Add<MapManager>();
    controller.mapManager = houses;
    // Two pieces, asked for last, so that they are made in this order whether the scene is built at once or not.
    Scene& scene = map.scene();
    // A part may run after this function has returned, so it captures references to objects of the
    // scene and no local values.
    scene.AddPart([&plaza, &houses] {
        for (int id = 0; id < std::ssize(Houses); ++id) houses.allHouse.emplace_back(AddHouse(plaza, id));
        AddSlotRing(plaza);
    });
    scene.AddPart([&plaza, &controller] {
        AddPlazaScenery(plaza);
        AddBoxPad(plaza);
        AddUpgradePad(plaza);
        // Covers z = -4 to 0 across the mouth of the road, 2 metres wider than the road on each
        // side.
        Level::Zone(plaza, "SafeLine", {0, 0, -2}, {2 * RoadHalfWidth + 4, 30, 4}).SetTag(Tags::SafeLine);
        controller.safeZone = AddBoxZone<SafeZone>(plaza, "SafeZone", {0, 0, -26}, {44, 16});
        // Three metres square, so its corners, 2.1 metres from the middle, stay within the pad's
        // radius of 3.
        controller.zoneTranformerBox = AddBoxZone<ZoneTranformerBox>(plaza, "BoxZone", BoxPad, {3, 3});
        // Four metres in front of the stall. The shop's yaw of 180 turns local +Z to -Z, which
        // gives z = -5 - 4 = -9 on the plaza's side of the counter.
        controller.shopPoint = plaza.AddChild("ShopPoint", Shop.position + Yaw(Shop.yaw) * Vec3{0, 0, 4});
        // Must be set before AddRatingOffer, which dereferences posFree to put its pad there. It
        // starts inactive.
        controller.posFree = plaza.AddChild("PosFree", FreeZibbit.position, Yaw(FreeZibbit.yaw)).SetActive(false);
        AddRatingOffer(controller);
        AddLeaderboards(plaza);
    });
}

}  // namespace Fendly
