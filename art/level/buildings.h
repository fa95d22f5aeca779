#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/art.h"

namespace Engine {
class WorldText;
}

/// Buildings stand on the middle of their floor, flush with the ground, and open towards `yaw`.
namespace Art::Level {

struct SlotParts {
    Ref<Object> root;   // faces the aisle
    Ref<Object> stand;  // where the creature's feet go
    Ref<Object> pad;    // the middle of the green plate in front of it, on the floor; it has no trigger yet
};

/// Only the player's slots have a plate to step on.
enum class Resident { Player, Rival };

/// A low pedestal. It does not stop anyone.
SlotParts Slot(Object& parent, std::string name, Vec3 position, float yaw, Color color, Resident resident);

struct HouseParts {
    static constexpr int FloorCount = 3;
    static constexpr int SlotsPerFloor = 10;
    static constexpr float Width = 22, Depth = 26, FloorHeight = 7.5f;  // metres
    static constexpr float BalconyDepth = 4.5f;                         // in front of the second floor

    Ref<Object> root;

    /// Each holds its deck, its walls and the ladder up to it, so an upper one can be switched off while it is locked.
    std::array<Ref<Object>, FloorCount> floors;

    /// The slots of each floor, kept apart from the floor itself.
    std::array<Ref<Object>, FloorCount> slotGroups;

    /// Floor by floor, from the door to the back, left and right in turn.
    std::vector<SlotParts> slots;

    Ref<Object> door;  // on the ground, in the middle of the doorway
    Ref<WorldText> nameplate;
};

/// An open house of up to three floors around a wide aisle, with ladders at the front.
HouseParts House(Object& parent, std::string name, Vec3 position, float yaw, Color color, Resident resident,
                 int floorCount = HouseParts::FloorCount);

struct LodgeLook {
    Color wall, roof;
    int grandeur = 0;   // 0 a hut, 1 with a chimney and banners, 2 with turrets, 3 a palace
    Vec2 size{18, 20};  // metres inside: width and depth
    float height = 8;   // of its walls
    float doorWidth = 12;
};

/// One tall room with a wide doorway and a pitched roof.
Object& Lodge(Object& parent, std::string name, Vec3 position, float yaw, const LodgeLook& look);

}  // namespace Art::Level
