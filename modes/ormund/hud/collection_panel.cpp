#include "modes/ormund/hud/collection_panel.h"

#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/world/game_controller.h"

namespace Ormund {

namespace {

int BoardOf(VariantType variant) {
    switch (variant) {
        case VariantType::Golden: return 1;
        case VariantType::Diamond: return 2;
        case VariantType::Rainbow: return 3;
        case VariantType::Cursed: return 4;
        default: return 0;
    }
}

}  // namespace

void CollectionPanel::Fill() {
    filled = true;
    book->boards.assign(5, {});
    for (const RawZibbit& row : Manager().tables.rawZibbitData.rawZibbits) {
        if (row.ZibbitType == ZibbitType::None || row.Name.empty()) continue;
        book->boards[BoardOf(row.VariantType)].push_back({.type = static_cast<int>(row.ZibbitType),
                                                          .name = row.Name,
                                                          .look = Art::ZibbitLook::Parse(EnumName(row.ZibbitType)),
                                                          .moneyPerSecond = row.Money});
    }
    book->isCollected = [](int type) { return Profile().zibbitUnlock.Contains(type); };
}

void CollectionPanel::Open() {
    if (!filled) Fill();
    book->Refresh();
    book->ChangeBoard(0);
    if (const auto hud = Root()._inGamePanel) hud->Hide();
    Show();
}

void CollectionPanel::Close() {
    Hide();
    if (const auto hud = Root()._inGamePanel) hud->Show();
}

}  // namespace Ormund
