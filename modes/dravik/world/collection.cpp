/*
 * Fills the collection book from the collection table and the profile's unlocked kinds. Each
 * opening builds the entries anew, so a kind found since the last one shows in colour. Entries
 * follow the order of the table rows, and the same pass counts the found ones for the heading.
 */
#include "modes/dravik/world/collection.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/dravik/events.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/world/zibbit.h"

namespace Dravik {

void IndexItem::SetInfor(const RawCollection& row) {
    // Keeps the row's address and no copy, so the table must outlive the entry and not move its
    // rows.
    data = &row;
    type = row.DKZibbitType;
    bgRarity->SetSprite(Game().spriteCollection.GetVariant(row.RarityType));
    bgRarity->SetColor(StyleOf(row.RarityType).color);
    icon->SetSprite(Dk_SpriteCollection::GetSpriteZibbit(type));
    unlock = Profile().IsDkZibbitUnlocked(static_cast<int>(type));
    // Black tint turns the same sprite into a silhouette.
    icon->SetColor(unlock ? Colors::White : Colors::Black);
    if (txtName) txtName->SetText(unlock ? std::string_view(row.Name) : "?");
}

void TabSelect::OnClick() {
    Raise(TabIndexEvent{type});
}

void CollecPanel::Open() {
    Show();
    SpawnIndexItems();
}

void CollecPanel::SpawnIndexItems() {
    if (!parent || !itemIndexPrefab) return Log::Warning("Parent hoặc ItemIndexPrefab chưa được gán!");
    // Without this, each opening would add a second set of entries.
    for (const auto& child : parent->object().children()) child->Destroy();
    int found = 0, total = 0;
    for (const RawCollection& row : Game().rawCollectionData.rawCollections) {
        ++total;
        if (Profile().IsDkZibbitUnlocked(static_cast<int>(row.DKZibbitType))) ++found;
        itemIndexPrefab.Instantiate({.parent = *parent}).SetInfor(row);
    }
    if (txtCount) txtCount->SetText(fmt::format("[{}/{}]", found, total));
    Log::Info("✅ Đã spawn toàn bộ IndexItem theo thứ tự trong rawCollections. Unlock: {}/{}", found, total);
}

void CollecPanel::OnInAnimationStart() {
    // Tied to the start of each animation, so the HUD gives way as the book comes in and returns
    // as it begins to leave.
    Hud().SetCovered(true);
}

void CollecPanel::OnOutAnimationStart() {
    Hud().SetCovered(false);
}

}  // namespace Dravik
