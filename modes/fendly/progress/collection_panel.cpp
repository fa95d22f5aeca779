/*
 * Shows which zibbits the player has brought home. The cards are built once on waking, from the
 * tables, while whether one is collected is asked of the profile through a callback, so the panel
 * holds no copy of that state.
 */
#include "modes/fendly/progress/collection_panel.h"

#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"

namespace Fendly {

void fyCollectionZibbitPanel::OnWake() {
    book->isCollected = [](int type) { return Profile().zibbitUnlock.Contains(type); };
    book->onBoardClicked.Add(this, [] { PlaySound(FendlySoundType::SFX_Button); });
    InitSlot();
}

void fyCollectionZibbitPanel::InitSlot() {
    for (const auto& row : Tables().rawFyZibbits) {
        // A row skipped here gets no card, yet it still counts in the total that
        // ChangeTextQuantityZibibt shows.
        if (!row.takeData) continue;
        // Rarities above Mythic share its board, which keeps the index within the boards there
        // are.
        const auto board = static_cast<int>(std::min(row.RarityType, RarityType::Mythic));
        book->boards[board].push_back({static_cast<int>(row.ZibbitType), row.Name, row.look, row.Money});
    }
}

void fyCollectionZibbitPanel::Open() {
    Show();
    Ui().joystickMove->Reset();
    book->ChangeBoard(0);
    Hud().Hide();
    ChangeTextQuantityZibibt();
}

void fyCollectionZibbitPanel::Close() {
    Hide();
    Hud().Show();
    PlaySound(FendlySoundType::SFX_Button);
}

void fyCollectionZibbitPanel::ChangeTextQuantityZibibt() {
    collectionTxt->SetText(
        fmt::format("[{}/{}]", Profile().zibbitUnlock.DistinctCount(), Tables().rawFyZibbits.size()));
}

void fyCollectionZibbitPanel::UnlockAllZibbits() {
    std::vector<int> types;
    for (const auto& row : Tables().rawFyZibbits) types.push_back(static_cast<int>(row.ZibbitType));
    // When nothing was added, the save and the redraw are skipped.
    if (!Shared::CollectAll(Profile().zibbitUnlock, types)) return;
    Profile().Save();
    book->Refresh();
    ChangeTextQuantityZibibt();
}

}  // namespace Fendly
