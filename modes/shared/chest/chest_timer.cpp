/*
 * Runs a cycle of wait, draw, place, open and claim. SetInfo hooks up the chests and the window
 * and starts the first wait; when that ends, GetChest draws a row and a place and shows the
 * matching chest. Opening the chest brings up the window, and the window's closing calls
 * SpawnChest, which starts the next wait. Nothing else restarts the cycle once a chest is placed,
 * so the window's onClosed must stay wired.
 */
#include "modes/shared/chest/chest_timer.h"

#include <algorithm>
#include <limits>

namespace Ormund {
using namespace Common;

void ChestTimer::SetInfo() {
    for (const auto& chest : treasureChests)
        if (chest) {
            chest->object().SetActive(false);
            chest->onOpened = {this, &ChestTimer::OnOpened};
            chest->onVideoWatched = {this, [this] { RewardGranted(); }};
        }
    if (panel) Wire(*panel);
    SpawnChest();
}

void ChestTimer::Wire(TreasureChestPanel& window) {
    // OnOpened comes through here for each chest, so a window already wired is left alone; a
    // different one takes over as the wired window.
    if (wired.Get() == &window) return;
    wired = window;
    window.onClaim = {this, [this](int gold) { ChangeGold(gold); }};
    window.onClosed = {this, &ChestTimer::SpawnChest};
    window.onVideoWatched = {this, [this] { RewardGranted(); }};
}

void ChestTimer::SpawnChest() {
    Run(ActiveChest());
}

Task ChestTimer::ActiveChest() {
    // Even without a wait a frame passes first. GetChest may call SpawnChest again for a row that
    // makes no chest, and without this pause such draws would recurse within one frame.
    if (const float wait = WaitSeconds(); wait > 0)
        co_await Seconds(wait);
    else
        co_await NextFrame();
    GetChest();
}

void ChestTimer::GetChest() {
    const auto rows = Rows();
    if (rows.empty() || posTreasureChests.empty()) return;
    const auto& place = Random().Pick(posTreasureChests);
    const RawTreasure* row = PickChest(rows, FirstCollected(), [](int total) { return Random().Range(0, total); });
    if (!row) return;
    // A row that makes no chest places nothing: a later one is drawn, so that the chests do not stop for the rest of
    // the visit.
    if (!IsPlaceable(*row)) return SpawnChest();
    const int index = ChestIndex(row->ChestType);
    if (index < 0 || !treasureChests[index]) return;
    TreasureChestReward& chest = *treasureChests[index];
    // Moved before it is shown, so the chest does not appear at its previous place.
    chest.transform().SetPosition(place->position());
    Place(chest, *row);
}

void ChestTimer::Place(TreasureChestReward& chest, const RawTreasure& row) {
    chest.SetupChest(row.Gold, row.UnlockType == UnlockType::Video);
}

void ChestTimer::OnOpened(TreasureChestReward& chest) {
    // The mark is set on opening, not on placing: until a chest has been opened, the draw keeps
    // giving the silver row.
    if (!FirstCollected()) SetFirstCollected();
    TreasureChestPanel* window = ChestPanel();
    if (!window) return;
    Wire(*window);
    window->Open(chest.gold);
    OnPanelOpened();
}

int TreasureChestDraw::TotalDropRate(std::span<const RawTreasure> rows) {
    // Summed in a wider type and capped at the largest int, so that big weights cannot overflow; a
    // negative weight counts as 0.
    long long total = 0;
    for (const auto& row : rows) total += std::max(row.DropRate, 0);
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

const RawTreasure* TreasureChestDraw::PickChest(std::span<const RawTreasure> rows, bool firstCollected,
                                                const std::function<int(int total)>& draw) {
    // The first chest of a save is a silver one.
    if (!firstCollected)
        for (const auto& row : rows)
            if (row.ChestType == ChestType::Silver) return &row;
    const int total = TotalDropRate(rows);
    if (total <= 0) return nullptr;
    int drawn = draw(total);
    for (const auto& row : rows) {
        // With weights 50, 30 and 20 a draw of 60 leaves 10 after the first row and -20 after the
        // second, which is picked. A row of weight 0 is never picked, since it cannot take the
        // remainder below 0.
        drawn -= std::max(row.DropRate, 0);
        if (drawn < 0) return &row;
    }
    return nullptr;
}

int TreasureChestDraw::ChestIndex(ChestType type) {
    // The order must match that of the treasureChests array, which is indexed with the result.
    switch (type) {
        case ChestType::Golden: return 0;
        case ChestType::Silver: return 1;
        case ChestType::Wooden: return 2;
        default: return -1;
    }
}

}  // namespace Ormund
