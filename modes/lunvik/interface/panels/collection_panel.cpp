/*
 * Fills one board of the zibbit index for each tab from the data table, and answers taps on its
 * entries. Whether a kind counts as found is read from the player's profile. Opening raises a tab
 * event that the panel itself handles, and the handler turns the book to that board. A tapped kind
 * goes to the preview and to the turntable, whose current model is held by the game controller.
 */
#include "modes/lunvik/interface/panels/collection_panel.h"

#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/index_window.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/number_text.h"

namespace Lunvik {
namespace {

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

}  // namespace

std::vector<int> LvCollectionPanel::TypesOfTab(TabIndex tab) {
    std::vector<int> types;
    // The tab's value is the first kind and also the offset within each group of four: a tab of
    // value 1 gives 1, 5, 9 and so on, stopping below LVZibbitCount.
    for (int type = static_cast<int>(tab); type < LVZibbitCount; type += 4) types.push_back(type);
    return types;
}

void LvCollectionPanel::OnWake() {
    // The profile is asked at each call, so a kind found later needs no rebuilding of the boards.
    book->isCollected = [](int type) { return Profile().IsLvZibbitUnlocked(type); };
    book->onBoardClicked.Add(this, [] { PlayClick(); });
    book->onEntryClicked.Add(this, &LvCollectionPanel::Choose);
    const auto& table = GameManager02::Instance()->tables.rawLVZibbitData;
    for (const TabIndex tab : {TabIndex::normal, TabIndex::gold, TabIndex::diamond, TabIndex::rainbow}) {
        auto& board = book->boards[static_cast<int>(tab)];
        for (const int type : TypesOfTab(tab)) {
            const RawLVZibbit* row = table.Row(type);
            // A kind without a row in the table gets no entry, so a board can be shorter than its
            // tab's list of kinds.
            if (!row) continue;
            board.push_back({type, row->Name, Art::ZibbitLook::Parse(EnumName(static_cast<LVZibbitType>(type))),
                             row->Dolar, BigNumberExtension::ToReadableString(row->Dolar, 1) + "s"});
        }
    }
}

void LvCollectionPanel::OnEnable() {
    Listen(this, &LvCollectionPanel::TabSelectCallBack);
}

void LvCollectionPanel::TabSelectCallBack(const TabIndexEvent& event) {
    currentTab = event.type;
    book->ChangeBoard(static_cast<int>(event.type));
    Log::Info("✅ Đã tạo danh sách cho tab {} ({})", EnumName(event.type),
              EnumName(static_cast<VariantType>(event.type)));
}

// The model that an earlier tap put on the turntable goes back first, and no entry is framed: each opening starts
// bare.
void LvCollectionPanel::Open() {
    ReturnShownModel();
    Controller().ShowModelZibbit();
    Show();
    Ui().joystick->Reset();
    // TabSelectCallBack is registered in OnEnable, so the window is shown before this event is
    // raised.
    Raise(TabIndexEvent{TabIndex::normal});
    book->Choose(std::nullopt);
    book->Refresh();
    collectedTxt->SetText(fmt::format("{} / {}", Profile().LvZibbitUnlock.size(), LVZibbitCount));
    preview->object().SetActive(false);
    previewName->SetText("Tap a zibbit you found");
}

void LvCollectionPanel::Close() {
    // The model stays the controller's current one here; the next Open gives it back to the pool.
    Controller().HideModelZibbit();
    Hide();
    PlayClick();
}

// Only a kind that has reached home answers a tap.
void LvCollectionPanel::Choose(int type) {
    if (!Profile().IsLvZibbitUnlocked(type)) return;
    book->Choose(type);
    const auto look = Art::ZibbitLook::Parse(EnumName(static_cast<LVZibbitType>(type)));
    preview->object().SetActive(true);
    preview->SetSprite(Art::ZibbitIcon(look, 256));
    const auto& row = GameManager02::Instance()->GetRawLVZibbit(type);
    previewName->SetText(
        fmt::format("{}\n<color=yellow>${}/s</color>", row.Name, BigNumberExtension::ToReadableString(row.Dolar, 1)));
    // The preview is filled in either case, but the event goes out only if a model really came to
    // stand on the turntable.
    if (ShowOnIndexTurntable(static_cast<LVZibbitType>(type))) Raise(IndexItemOnclick{static_cast<LVZibbitType>(type)});
}

}  // namespace Lunvik
