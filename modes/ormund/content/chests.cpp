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
    chest.lid = root.AddChild("Lid", {0, 1, -0.6f});
    Block(*chest.lid, "Top", {0, 0.45f, 0.6f}, {1.85f, 0.45f, 1.25f}, {.color = trim, .gloss = 0.7f}, Shown);
    Label(root, "Name", {0, 2.6f, 0}, fmt::format("{} CHEST", EnumName(type)), 0.6f, trim.Lighter(0.3f));
    WorldSprite& ring = Art::Level::ProgressRing(root, {0, 0.05f, 0}, 3.4f, Color::Hex(0xffd23f));
    chest.progressReward = AddProgressRing<Lunvik::ProgressReward>(ring);
    chest.isPlayer = [](Collider& other) { return other.HasTag(Tags::Player); };
    // A player knocked out of the ring has not walked away from it.
    chest.keepsFilling = [] {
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
    for (const Vec3& place : Layout::ChestPlaces)
        manager.posTreasureChests.push_back(manager.object().AddChild("Place", place));
}

void AddChestPanel(Object& parent, GameController& root) {
    auto& panel = MakePopUp<TreasureChestPanel>(AddRect(parent, "ChestPanel"), 30);
    const auto window = Theme::AddWindow(panel.object(), "Treasure!", {1000, 640}, Hue::Orange, Icon("gift"));
    window.close->onClick.Add(&panel, &TreasureChestPanel::ClickClaimX1);
    Object& body = *window.body;
    Theme::AddPicture(body, "Coins", Place::Top({0, 30}, {180, 180}), Icon("coin"));
    panel.textGold = Theme::AddLabel(body, "Gold", Place::Top({0, 220}, {600, 100}), "", 80, Hue::Yellow);
    const auto once = Theme::AddButton(body, "Claim", Place::Bottom({-230, 30}, {360, 120}), "Claim", Hue::Green);
    const auto twice = Theme::AddVideoButton(body, "ClaimX2", Place::Bottom({230, 30}, {360, 120}), "Claim x2");
    once.button->onClick.Add(&panel, &TreasureChestPanel::ClickClaimX1);
    twice.button->onClick.Add(&panel, &TreasureChestPanel::ClickClaimX2);
    panel.claimX1 = once.button->object();
    panel.claimX2 = twice.button->object();
    if (root._miniEventManager) root._miniEventManager->panel = panel;
}

}  // namespace Ormund
