#include "modes/vannoch/progress/collection_panel.h"

#include "hub/sound/audio_manager.h"
#include "modes/vannoch/data/sprite_collection.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"

namespace Vannoch {

void Vh_CollectionZibBitPanel::OnWake() {
    book->isCollected = [](int type) { return Profile().zibbitUnlock.Contains(type); };
    book->onBoardClicked.Add(this, [] { PlaySound(SoundType::buttonClick); });
    book->onEntryClicked.Add(this, &Vh_CollectionZibBitPanel::ClickButtonSlot);
    InitSlot();
}

void Vh_CollectionZibBitPanel::InitSlot() {
    for (const auto& row : Game().rawZibbitData.vhRawZibbits) {
        const int type = static_cast<int>(row.ZibbitType);
        if (!row.takeData || row.ZibbitType == ZibbitType::None || book->Lists(type)) continue;
        book->boards[static_cast<int>(row.VariantType)].push_back({type, row.Name, LookOf(row.ZibbitType), row.Money});
    }
}

void Vh_CollectionZibBitPanel::Open() {
    Show();
    Ui().joystick->Reset();
    book->ChangeBoard(static_cast<int>(VariantType::Normal));
    if (book->Lists(Profile().latestZibbit)) Choose(static_cast<ZibbitType>(Profile().latestZibbit));
    Hud().Hide();
}

void Vh_CollectionZibBitPanel::Close() {
    Hide();
    ClearModel();
    Hud().Show();
    PlayClick();
}

void Vh_CollectionZibBitPanel::ClickButtonSlot(int type) {
    const auto tapped = static_cast<ZibbitType>(type);
    if (!Profile().IsZibbitUnlocked(tapped)) return;
    PlaySound(SoundType::buttonClick);
    Choose(tapped == zibbitTypeChoosed ? ZibbitType::None : tapped);
}

void Vh_CollectionZibBitPanel::Choose(ZibbitType type) {
    zibbitTypeChoosed = type;
    book->Choose(static_cast<int>(type));
}

void Vh_CollectionZibBitPanel::UnlockAllZibbits() {
    std::vector<int> types;
    for (const auto& row : Game().rawZibbitData.vhRawZibbits) {
        if (row.ZibbitType != ZibbitType::None) types.push_back(static_cast<int>(row.ZibbitType));
    }
    if (Shared::CollectAll(Profile().zibbitUnlock, types)) book->Refresh();
}

}  // namespace Vannoch
