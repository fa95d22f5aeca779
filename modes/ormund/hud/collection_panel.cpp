#include "modes/ormund/hud/collection_panel.h"

#include "art/zibbits/zibbit.h"
#include "hub/kit/number_format.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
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
    book->onEntryClicked.Add(this, &CollectionPanel::ClickButtonSlot);
    book->onBoardClicked.Add(this, [] {
        if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
    });
}

void CollectionPanel::ClickButtonSlot(int type) {
    if (!Profile().zibbitUnlock.Contains(type) || !book->Lists(type)) return;
    zibbitTypeChoosed = static_cast<ZibbitType>(type);
    book->Choose(type);
    const RawZibbit& row = Manager().GetRawZibbit(zibbitTypeChoosed);
    preview->object().SetActive(true);
    preview->SetSprite(Art::ZibbitIcon(Art::ZibbitLook::Parse(EnumName(zibbitTypeChoosed)), 256));
    previewName->SetText(fmt::format("{}\n<color=yellow>${}/s</color>", row.Name, ToReadableString(row.Money, 1)));
}

void CollectionPanel::ClearModel() {
    zibbitTypeChoosed = ZibbitType::None;
    book->Choose(std::nullopt);
    preview->object().SetActive(false);
    previewName->SetText("Tap a zibbit you found");
}

void CollectionPanel::Open() {
    if (!filled) Fill();
    book->Refresh();
    book->ChangeBoard(0);
    // The latest kind that came home; a save with none shows none, never an empty kind.
    ClearModel();
    if (const ZibbitType latest = Profile().LatestZibbit(); latest != ZibbitType::None)
        ClickButtonSlot(static_cast<int>(latest));
    if (const auto hud = Root()._inGamePanel) hud->Hide();
    if (const auto ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->Hide();
    Show();
}

void CollectionPanel::Close() {
    Hide();
    if (const auto hud = Root()._inGamePanel) hud->Show();
    if (const auto ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->Show();
}

}  // namespace Ormund
