/*
 * Puts the player's house and the rivals' houses on the map and hands them to the level. A house
 * starts as an art model, whose parts then get their behaviours: a trigger on the house itself,
 * and a `Slot` on each stand in order of id. The player's house also gets collect pads, an income
 * label and a link from each slot back to the house. The level's `houseController` has to be set
 * before the video pad is given it, and `mapController` must exist before the rivals are added.
 */
#include "art/level/level.h"
#include "art/ui/sprites.h"
#include "engine/nav/nav_surface.h"
#include "engine/ui/world_text.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/content/video_pads.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/world/house/house_upgrade.h"
#include "modes/vannoch/world/house/player_house.h"
#include "modes/vannoch/world/house/rival_house.h"
#include "modes/vannoch/world/house/slot_button.h"

namespace Vannoch {

namespace {

using Art::Level::HouseParts;
namespace Pieces = Art::Level;

// Picked by id, which starts at 1: house 1 takes the first. The list must be at least as long as
// `Layout::RivalHouses`.
constexpr std::uint32_t RivalColors[] = {0xff7a66, 0xb98aff, 0x7fd93c, 0xff8fc8,
                                         0x5f8dff, 0xffc233, 0x2fdcc4, 0xf0564f};

/// In the order of their ids: down one side of each floor, then down the other.
std::vector<Pieces::SlotParts> SlotsById(const HouseParts& house) {
    constexpr int Row = HouseParts::SlotsPerFloor / 2;
    std::vector<Pieces::SlotParts> sorted;
    for (int i = 0; i < std::ssize(house.slots); ++i) {
        const int onFloor = i % HouseParts::SlotsPerFloor;
        // The model lists the two sides by turns. If a floor had 10 slots, `Row` would be 5: ids 1
        // to 5 would take indices 0, 2, 4, 6, 8 and ids 6 to 10 would take 1, 3, 5, 7, 9. This
        // needs an even number to a floor, and whole floors.
        sorted.push_back(house.slots[i - onFloor + 2 * (onFloor % Row) + onFloor / Row]);
        sorted.back().root->SetName(fmt::format("Slot{}", i + 1));
    }
    return sorted;
}

std::vector<Ref<Slot>> AddSlots(const HouseParts& house) {
    Object& rows = house.root->AddChild("Rows", {}, Yaw(-90));
    std::vector<Ref<Slot>> slots;
    for (const auto& parts : SlotsById(house)) {
        auto& slot = parts.root->Add<Slot>();
        slots.push_back(slot);
        // Counted after the push, so ids run from 1 and match the names given in `SlotsById`.
        slot._slotID = static_cast<int>(slots.size());
        slot.rows = rows;
        slot._zibbitPos = parts.stand;
        parts.stand->SetLocalRotation(Yaw(180));
    }
    return slots;
}

void AddDoorway(const HouseParts& house) {
    constexpr float Height = HouseParts::FloorHeight * HouseParts::FloorCount;
    // Centred at half its height, so the trigger stands on the ground and spans all floors; it
    // stops 1 m short of the house's width at each side.
    house.root->Add<BoxCollider>(Vec3{HouseParts::Width - 2, Height, HouseParts::Depth}, Vec3{0, Height / 2, 0.5f})
        .SetTrigger();
}

void AddCollectPad(Slot& slot) {
    // Found by name: the slot's model must have a child called Pad.
    Object& pad = *slot.object().FindChild("Pad");
    pad.Add<BoxCollider>(Vec3{2.8f, 2, 2}, Axis::Up).SetTrigger();
    pad.Add<SlotButton>().slot = slot;
    slot.moneyTxt = Pieces::Label(pad, "Money", {0, 0.8f, 0}, "Collect\n <color=green>$0</color>", 0.5f);
    slot.moneyTxt->cullDistance = 34;
    slot.moneyTxt->object().SetActive(false);
}

PlayerHouseController& AddPlayerHouse(Object& map) {
    const auto parts = Pieces::House(map, "PlayerHouse", Layout::PlayerHouse.position, Layout::PlayerHouse.yaw,
                                     Color::Hex(0xff9a33), Pieces::Resident::Player);
    AddDoorway(parts);
    auto& house = parts.root->Add<PlayerHouseController>();
    auto& placer = parts.root->Add<ZibBitPlacer>();
    house.floors = parts.floors;
    house.allSlots = AddSlots(parts);
    for (const auto& slot : house.allSlots) {
        slot->_house = house;
        AddCollectPad(*slot);
        // Same order as the ids, so `holders[0]` is Slot1.
        placer.holders.push_back(slot->object());
    }
    house.arrowTarget = parts.door;
    parts.root->FindChild("Awning")->SetActive(false);  // it hangs just where the camera follows the player in

    parts.nameplate->SetText("MY HOUSE");
    parts.nameplate->SetColor(Art::Hue::Yellow);
    house.myHouseTxt = parts.nameplate->object();
    Pieces::Emblem(*house.myHouseTxt, "Emblem", {0, 2.6f, 0}, Art::Icon("home"), 3.4f).cullDistance = Infinity;
    house.valueLayerTxt =
        Pieces::Label(*parts.root, "Multiplier", {0, 4.2f, 1.5f - HouseParts::Depth / 2}, "", 1.6f, Art::Hue::Green);
    Pieces::Label(house.valueLayerTxt->object(), "Caption", {0, 1.3f, 0}, "Income", 0.7f);

    // The upper floors come and go, and no rival ever climbs there.
    for (const auto& floor : std::span(parts.floors).subspan(1)) floor->Add<NavIgnore>();
    return house;
}

AIHouseGenerator& AddRivalHouse(Object& map, int id, Layout::Spot spot) {
    const auto parts = Pieces::House(map, fmt::format("RivalHouse{}", id), spot.position, spot.yaw,
                                     Color::Hex(RivalColors[id - 1]), Pieces::Resident::Rival, 1);
    AddDoorway(parts);
    auto& house = parts.root->Add<AIHouseGenerator>();
    house.houseID = id;
    house.aiSlots = AddSlots(parts);
    house.nameplate = parts.nameplate;
    house.nameplate->cullDistance = 70;
    return house;
}

}  // namespace

void AddHouses(Object& map, Vh_GameController& level) {
    level.houseController = AddPlayerHouse(map);
    AddVideoPad<HouseUpgradeController>(map, "HolderPad", Layout::HolderPad.position, "+1 Slot").playerHouseController =
        level.houseController;
    for (int id = 1; const auto& spot : Layout::RivalHouses)
        level.mapController->houseGenerators.push_back(AddRivalHouse(map, id++, spot));
}

}  // namespace Vannoch
