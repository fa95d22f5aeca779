/*
 * Fills the entries, tabs and shop items, and keeps the shop lists current while the hub runs. Tab
 * changes travel as one event, which switches the pages here and the looks of the buttons.
 */
#include "hub/panels/select_mode_panel.h"

#include "engine/ui/layout.h"
#include "hub/panels/bar_item.h"
#include "hub/panels/mini_game_item.h"
#include "hub/shop/shop_items.h"

namespace Common {

void SelectModePanel::OnWake() {
    Listen(this, &SelectModePanel::OnTabSelected);
    Listen<RefreshSkinShopEvent>(this, &SelectModePanel::RefreshUI);
}

void SelectModePanel::SetInfo() {
    constexpr float RoomAboveEntries = 160;  // units
    for (const auto& entry : miniGameItems) entry->SetInfo();
    // The position in the list is the tab's number. Each button lights the game tab here, so the
    // last tab must be selected after this loop.
    for (int i = 0; i < std::ssize(barItems); ++i) barItems[i]->SetInfo(static_cast<BarType>(i));
    SelectLastActiveTab();
    for (const auto& coil : commonCoilItems) coil->SetInfo();
    for (const auto& slap : commonSlapItems) slap->SetInfo();
    RefreshUI();
    Show();
    gridLayoutGroupModeItem->padding.top = RoomAboveEntries;
    gridLayoutGroupModeItem->Refresh();
}

void SelectModePanel::SelectLastActiveTab() {
    if (static_cast<std::size_t>(lastTab) >= pages.size()) lastTab = BarType::GameTab;
    Raise(SelectTapEvent{lastTab});
}

void SelectModePanel::OnTabSelected(const SelectTapEvent& event) {
    const auto chosen = static_cast<std::size_t>(event.TapSelectType);
    // A tab without a page leaves the current page and the remembered tab as they are.
    if (chosen >= pages.size()) return;
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(i == chosen);
    lastTab = event.TapSelectType;
}

void SelectModePanel::RefreshUI() {
    for (const auto& skin : commonSkinItems) skin->SetInfo();
    // Stable, so the order inside each group holds: A, B owned, C, D owned becomes B, D, A, C.
    std::ranges::stable_partition(commonSkinItems, [](const auto& skin) { return skin->IsOwned(); });
    // The partition moves only the list's references; the sibling indices carry that order over to
    // the screen.
    for (int i = 0; i < std::ssize(commonSkinItems); ++i) commonSkinItems[i]->object().SetSiblingIndex(i);
    for (const auto& slap : commonSlapItems) slap->Refresh();
    for (const auto& coil : commonCoilItems) coil->Refresh();
}

void SelectModePanel::OnSkinSelected(CharacterType type) {
    for (const auto& skin : commonSkinItems) skin->UpdateUI(skin->type == type);
}

void SelectModePanel::OnSlapSelected(SlapType type) {
    for (const auto& slap : commonSlapItems) slap->UpdateUI(slap->type == type);
}

}  // namespace Common
