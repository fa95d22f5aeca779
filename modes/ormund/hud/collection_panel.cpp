#include "modes/ormund/hud/collection_panel.h"

#include "art/zibbits/zibbit.h"
#include "hub/kit/number_format.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/display/zibbit_model.h"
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

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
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
                                                          .moneyPerSecond = row.Money,
                                                          // Past the rainbow, a name keeps the normal colour.
                                                          .plainName = row.VariantType > VariantType::Rainbow});
    }
    book->isCollected = [](int type) { return Profile().zibbitUnlock.Contains(type); };
    book->onEntryClicked.Add(this, &CollectionPanel::ClickButtonSlot);
    book->onBoardClicked.Add(this, [] { PlayClick(); });
}

void CollectionPanel::ClickButtonSlot(int type) {
    if (!Profile().zibbitUnlock.Contains(type) || !book->Lists(type)) return;
    PlayClick();
    const auto kind = static_cast<ZibbitType>(type);
    RenderModelManager* turntable = Root()._renderModelManager.Get();
    // The kind that the book opened on was chosen for the player, not by him: his first tap on it shows it too.
    if (zibbitTypeChoosed == kind && std::exchange(tappedChosen, true)) {
        if (turntable) turntable->RemoveModel(kind);
        Choose(ZibbitType::None);
        return;
    }
    if (zibbitTypeChoosed != kind) {
        if (zibbitTypeChoosed != ZibbitType::None && turntable) turntable->RemoveModel(zibbitTypeChoosed);
        Choose(kind);
        if (turntable) turntable->InitModel(kind);
    }
    tappedChosen = true;
    // A tap shows the kind on its turntable, where a swipe turns it; the tap has clicked already.
    ShowCloseUp(true, false);
}

// The frame, the corner and the close-up follow the chosen kind; with none, the close-up closes.
void CollectionPanel::Choose(ZibbitType type) {
    zibbitTypeChoosed = type;
    if (type == ZibbitType::None) {
        book->Choose(std::nullopt);
        preview->object().SetActive(false);
        previewName->SetText("Tap a zibbit you found");
        ShowCloseUp(false);
        return;
    }
    book->Choose(static_cast<int>(type));
    const RawZibbit& row = Manager().GetRawZibbit(type);
    preview->object().SetActive(true);
    preview->SetSprite(Art::ZibbitIcon(Art::ZibbitLook::Parse(EnumName(type)), 256));
    const std::string name = fmt::format("{}\n<color=yellow>${}/s</color>", row.Name, ToReadableString(row.Money, 1));
    previewName->SetText(name);
    closeUpName->SetText(name);
}

void CollectionPanel::ClearModel() {
    if (const auto turntable = Root()._renderModelManager; turntable && zibbitTypeChoosed != ZibbitType::None)
        turntable->RemoveModel(zibbitTypeChoosed);
    Choose(ZibbitType::None);
}

void CollectionPanel::ShowCloseUp(bool isShown, bool clicks) {
    isShown = isShown && zibbitTypeChoosed != ZibbitType::None;
    if (isShown && clicks) PlayClick();
    window->SetActive(!isShown);
    closeUp->SetActive(isShown);
    if (const auto turntable = Root()._renderModelManager; turntable && turntable->cameraModel)
        turntable->cameraModel->SetActive(isShown);
}

void CollectionPanel::Open() {
    if (!filled) Fill();
    book->Refresh();
    book->ChangeBoard(0);
    // The latest kind that came home; a save with none, or one of a kind that this book does not list, shows none.
    Choose(ZibbitType::None);
    tappedChosen = false;
    if (const ZibbitType latest = Profile().LatestZibbit();
        latest != ZibbitType::None && book->Lists(static_cast<int>(latest))) {
        Choose(latest);
        if (const auto turntable = Root()._renderModelManager) turntable->InitModel(latest);
    }
    if (const auto hud = Root()._inGamePanel) hud->Hide();
    if (const auto ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->Hide();
    // The stick stands aside with the HUD: nothing walks while the book is open.
    if (const auto ui = UIMainManager::Instance(); ui && ui->joystickMove) {
        ui->joystickMove->Reset();
        ui->JoyStick(false);
    }
    Show();
}

void CollectionPanel::Close() {
    Hide();
    ClearModel();
    PlayClick();
    if (const auto hud = Root()._inGamePanel) hud->Show();
    if (const auto ui = UIMainManager::Instance(); ui && ui->infoPanel) {
        ui->infoPanel->Show();
        ui->JoyStick(true);
    }
}

}  // namespace Ormund
