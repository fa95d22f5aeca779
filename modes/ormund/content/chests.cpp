/*
 * Builds the treasure chests of the map and describes the window they open. AddChests makes the
 * manager first, hands it to the game controller, then fills it with three chests and a list of
 * bare place objects. A chest is a trigger box with a progress ring, whose two callbacks decide
 * who counts as the player and when the ring may go on filling.
 */
#include "art/level/level.h"
#include "art/ui/theme.h"
#include "core/ui/ui_panel.h"
#include "engine/physics/collider.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/content/layout.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/mini_event_manager.h"
#include "modes/shared/chest/chest_window.h"

namespace Ormund {

namespace {

using namespace Art;
using namespace Art::Level;

constexpr Options Shown{.isStatic = false, .solid = false};

TreasureChestReward& AddChest(Object& parent, ChestType type) {
    const Color wood = Color::Hex(0x9a5b2e);
    const Color trim = Color::Hex(type == ChestType::Golden   ? 0xffd23f
                                  : type == ChestType::Silver ? 0xd7dde8
                                                              : 0x6b3e1f);
    Object& root = parent.AddChild(fmt::format("{}Chest", EnumName(type)));
    auto& chest = root.Add<TreasureChestReward>();
    root.Add<BoxCollider>(Vec3{3, 2, 3}, Vec3{0, 1, 0}).SetTrigger();
    Block(root, "Box", {0, 1, 0}, {1.8f, 1, 1.2f}, {.color = wood, .pattern = Pattern::Planks}, Shown);
    Block(root, "Band", {0, 1.02f, 0}, {1.9f, 0.2f, 1.25f}, {.color = trim, .gloss = 0.7f}, Shown);
    // The lid's origin lies on the box's back edge, half of the 1.2 depth behind the centre, and
    // its top is moved 0.6 forward again. Turning the lid thus swings it like a hinge instead of
    // spinning it about its middle.
    chest.lid = root.AddChild("Lid", {0, 1, -0.6f});
    Block(*chest.lid, "Top", {0, 0.45f, 0.6f}, {1.85f, 0.45f, 1.25f}, {.color = trim, .gloss = 0.7f}, Shown);
    Label(root, "Name", {0, 2.6f, 0}, fmt::format("{} CHEST", EnumName(type)), 0.6f, trim.Lighter(0.3f));
    WorldSprite& ring = Art::Level::ProgressRing(root, {0, 0.05f, 0}, 3.4f, Color::Hex(0xffd23f));
    chest.progressReward = AddProgressRing<Lunvik::ProgressReward>(ring);
    chest.isPlayer = [](Collider& other) { return other.HasTag(Tags::Player); };
    // A player knocked out of the ring has not walked away from it.
    chest.keepsFilling = [] {
        // The controller is looked up at each call, and without one the answer is false.
        const auto root = GameController::Instance();
        return root && root->IsPlayerHitOrStunned();
    };
    return chest;
}

}  // namespace

void AddChests(Object& map, GameController& root) {
    auto& manager = map.AddChild("Chests").Add<MiniEventManager>();
    root._miniEventManager = manager;
    manager.treasureChests = {AddChest(manager.object(), ChestType::Golden),
                              AddChest(manager.object(), ChestType::Silver),
                              AddChest(manager.object(), ChestType::Wooden)};
    // AddChest gives a chest no position: these markers record the places on the map.
    for (const Vec3& place : Layout::ChestPlaces)
        manager.posTreasureChests.push_back(manager.object().AddChild("Place", place));
}

Template<TreasureChestPanel> ChestPanelTemplate() {
    return {"ChestPanel", [](Object& root) -> TreasureChestPanel& { return MakeTreasureChestPanel(root, 30); }};
}

}  // namespace Ormund
