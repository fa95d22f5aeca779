/*
 * Runs the close-up views of the two turntables, the index's and the pedestal's, and the floor
 * rings that open them. A ring that has filled calls its pad's Open, which shows the panel,
 * switches a camera on and fades the HUD out; closing undoes this. In the index, a tab filters the
 * rows and refills a reused set of cells, and a tap on a found cell swaps the turntable's model.
 * That model is kept in the game controller, so whoever replaces it has to return the old one to
 * the pool.
 */
#include "modes/lunvik/interface/panels/index_window.h"

#include "art/zibbits/zibbit.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "hub/kit/progress_reward.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/events.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/display_models.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"

namespace Lunvik {
namespace {

constexpr float SlotsDelay = 2;  // seconds after set-up before the list's cells are gathered

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

Color FrameOf(VariantType variant) {
    switch (variant) {
        case VariantType::Golden: return Color::Hex(0xffc83d);
        case VariantType::Diamond: return Color::Hex(0x6fd8ff);
        case VariantType::Rainbow: return Color::Hex(0xff7ad9);
        // Normal and any variant without a case of its own share this frame.
        default: return Color::Hex(0x8fdc6a);
    }
}

/// The HUD and the stick fade out while the close-up is open, so that the turntable's picture is clear and a drag
/// reaches it; they are still there, and still listening.
void ShowHud(bool shown) {
    auto& ui = Ui();
    for (const Ref<Component> part : {Ref<Component>(ui.inGamePanel), Ref<Component>(ui.joystick)}) {
        if (!part) continue;
        Ref<Group> group = part->object().Find<Group>();
        // The group that carries the alpha is added the first time it is needed and found again
        // later.
        if (!group) group = part->object().Add<Group>();
        group->SetAlpha(shown ? 1 : 0);
    }
}

}  // namespace

void ReturnShownModel() {
    auto& controller = Controller();
    if (controller.currentLvModelZibbit) Pool().DestroyLvModelZibbit(controller.currentLvModelZibbit);
    // Clearing the reference makes a second call do nothing, so the same model is not handed to
    // the pool twice.
    controller.currentLvModelZibbit = {};
}

bool ShowOnIndexTurntable(LVZibbitType type) {
    auto& controller = Controller();
    controller.ShowOnTurntable(type);
    // Success is read from the controller: an empty reference after the call means that no model
    // was put up.
    const Ref<LvModelZibbit> model = controller.currentLvModelZibbit;
    if (!model) return false;
    // Position, turn and size are set afresh, whatever the model had before; the half turn makes
    // it face the camera.
    model->transform().SetLocalPosition({});
    model->transform().SetLocalRotation(Yaw(180));
    model->transform().SetLocalScale(1);
    // From here on a drag turns this model instead of the last one.
    if (controller.modelZibbitPreview) controller.modelZibbitPreview->modelRotate = model->transform();
    return true;
}

// The close-up

void ModelZibbitPreview::ActiveCamera(bool active) {
    if (cameraModel) cameraModel->SetActive(active);
}

void ModelZibbitPreview::Rotate(float value) {
    // The angle adds up here and is written as a whole, not as a step on the model's present
    // rotation. A finger moving 30 pixels to the right gives 30 / 1.5 = 20, so y falls by 20
    // degrees.
    vtRotate.y -= value;
    if (modelRotate) modelRotate->SetLocalRotation(Euler(vtRotate));
}

void InputController::OnUpdate() {
    const auto& preview = Controller().modelZibbitPreview;
    if (!area || !area->IsOver || !preview) return;
    for (const Touch& touch : Input::Touches()) {
        // Each moving finger is applied by itself, so two fingers going the same way turn the
        // model by the sum of both.
        if (touch.phase == TouchPhase::Moved) preview->Rotate(touch.delta.x / ModelZibbitPreview::PixelsPerDegree);
    }
}

// Tabs

void ButtonTab::SetInfo(std::function<void()> action) {
    // Without the clearing, a second call would leave the earlier action on the button as well.
    button->onClick.Clear();
    button->onClick.Add(this, [this, action = std::move(action)] { ClickButton(action); });
}

void ButtonTab::ClickButton(const std::function<void()>& action) {
    // The action comes first because it may redraw the marks of all the tabs, as ChangeKind does;
    // this tab's own mark is then set last.
    if (action) action();
    ActiveButton(true);
}

void ButtonTab::ActiveButton(bool active) {
    if (activeButton) activeButton->SetActive(active);
}

// Cells

void SlotCollection::OnEnable() {
    if (!slotButton) return;
    // The cell can be enabled many times, as FillCells hides and shows it; clearing first keeps
    // one tap from counting several times.
    slotButton->onClick.Clear();
    slotButton->onClick.Add(this, &SlotCollection::ClickButtonSlot);
}

void SlotCollection::SetInfo(const RawLVZibbit& row) {
    zibbitData = row;
    // Found or not is read when the cell is filled and kept for ClickButtonSlot. A kind found
    // later shows at the next filling, which Open brings about. Name and income are written for
    // kinds not yet found too.
    hasIndex = Profile().IsLvZibbitUnlocked(static_cast<int>(row.LVZibbitType));
    CheckUnlock(hasIndex);
    nameZibbit->SetText(row.Name);
    imgSlot->SetColor(FrameOf(row.VariantType));
    imgZibbit->SetSprite(Art::ZibbitIcon(Art::ZibbitLook::Parse(EnumName(row.LVZibbitType)), 128));
    txtGoldBySecond->SetText(FormatNumber::FormatNumberInt(row.Dolar) + "/s");
}

void SlotCollection::CheckUnlock(bool unlocked) {
    // With the default colours, a kind not yet found is tinted black and a found one keeps its own
    // colours.
    imgZibbit->SetColor(unlocked ? colorUnlock : colorLock);
}

// Only a found kind answers; the one shown before goes back to its pool first.
void SlotCollection::ClickButtonSlot() {
    if (!hasIndex) return;
    PlayClick();
    if (!ShowOnIndexTurntable(zibbitData.LVZibbitType)) return;
    Raise(IndexItemOnclick{zibbitData.LVZibbitType});
}

// The pad

void CloseUpPad::OnEnable() {
    // Open is virtual, so the ring ends up in the derived pad's version. OnDisable takes the
    // handler off again, so that switching the pad off and on does not add it twice.
    if (ring) ring->action.Add(this, &CloseUpPad::Open);
}

void CloseUpPad::OnDisable() {
    if (ring) ring->action.Remove(this);
}

void CloseUpPad::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player) && ring) ring->StartFillAsync();
}

void CloseUpPad::OnTriggerExit(Collider& other) {
    // Leaving stops the filling that OnTriggerEnter started; other colliders have no effect on it.
    if (other.HasTag(Tags::Player) && ring) ring->StopFillAsync();
}

void CloseUpIndexPad::Open() {
    if (!Ui().closeUpIndex) return;
    auto& panel = *Ui().closeUpIndex;
    if (panel.IsVisible()) return;
    // SetInfo adds the close handler without clearing the button first, so it has to run just
    // once: a second run would make one click close the panel twice. It waits until the first
    // opening.
    if (!setUp) panel.SetInfo();
    setUp = true;
    panel.Open();
}

// The panel

void CollectionPanel::SetInfo() {
    btnClose->onClick.Add(this, &CollectionPanel::Close);
    const auto tab = [this](Ref<ButtonTab>& button, VariantType variant) {
        if (button) button->SetInfo([this, variant] { ChangeKind(variant); });
    };
    tab(btnNormal, VariantType::Normal);
    tab(btnGolden, VariantType::Golden);
    tab(btnDiamond, VariantType::Diamond);
    tab(btnRainbow, VariantType::Rainbow);
    tab(btnFrozen, VariantType::Rainbow);  // the frozen ones are listed with the rainbow ones
    // The panel keeps its own copy of the rows, and the tabs filter that copy.
    data = GameManager02::Instance()->tables.rawLVZibbitData.rawLVZibbits;
    variantType = VariantType::Normal;
    UpdateData(variantType);
    UpdateKindActiveUI();
    Run(AddSlotLater());
}

Task CollectionPanel::AddSlotLater() {
    co_await Seconds(SlotsDelay);
    AddSlot();
}

void CollectionPanel::Open() {
    Controller().modelZibbitPreview->ActiveCamera(true);
    // A model left on the turntable by the other index window goes back before this one starts
    // bare.
    ReturnShownModel();
    Controller().ShowModelZibbit();
    Show();
    Ui().joystick->Reset();
    ShowHud(false);
    variantType = VariantType::Normal;
    // Refilling on each opening also brings the cells up to date with the kinds found since the
    // last one.
    UpdateData(variantType);
    UpdateKindActiveUI();
}

void CollectionPanel::Close() {
    // The model is given back on closing, so the turntable is empty until a kind is tapped again.
    ReturnShownModel();
    zibbitChoosed.reset();
    Hide();
    ShowHud(true);
    Controller().modelZibbitPreview->ActiveCamera(false);
    PlayClick();
}

void CollectionPanel::ChangeKind(VariantType variant) {
    variantType = variant;
    UpdateData(variant);
    UpdateKindActiveUI();
}

void CollectionPanel::SetData(VariantType variant) {
    variantType = variant;
    UpdateData(variant);
}

void CollectionPanel::UpdateData(VariantType variant) {
    currentData.clear();
    for (const auto& row : data) {
        // Rows keep the order they have in the table.
        if (row.VariantType == variant) currentData.push_back(row);
    }
    FillCells();
}

// The list asks how many rows there are and fills each cell by its index; cells beyond the rows are hidden.
void CollectionPanel::FillCells() {
    if (!scrollView || !makeCell) return;
    const int count = GetCellCount();
    while (static_cast<int>(cells.size()) < count) cells.push_back(makeCell(scrollView->content()));
    // Cells are added when the rows outnumber them and are never destroyed. After a variant with
    // 10 rows, one with 6 fills cells 0 to 5 and hides 6 to 9.
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        cells[index]->object().SetActive(index < count);
        if (index < count) SetCell(*cells[index], index);
    }
    scrollView->SetOffset(0);
    RefreshFrameSlot();
}

void CollectionPanel::SetCell(SlotCollection& cell, int index) {
    // The index must be below GetCellCount; FillCells makes sure of that before it calls.
    cell.SetInfo(currentData[index]);
}

void CollectionPanel::UpdateKindActiveUI() {
    const int variant = static_cast<int>(variantType);
    const auto mark = [](Ref<ButtonTab>& button, bool active) {
        if (button) button->ActiveButton(active);
    };
    mark(btnNormal, variant == 0);
    mark(btnGolden, variant == 1);
    mark(btnDiamond, variant == 2);
    mark(btnRainbow, variant == 3);
    // The frozen tab lists the same variant as the rainbow one, so both are marked together.
    mark(btnFrozen, variant == 3);
}

void CollectionPanel::RefreshFrameSlot() {
    for (const auto& slot : slotCollections) {
        if (slot && slot->frameChoose) {
            slot->frameChoose->SetActive(zibbitChoosed && slot->zibbitData.LVZibbitType == *zibbitChoosed);
        }
    }
}

void CollectionPanel::AddSlot() {
    if (!scrollView) return;
    // The cells are taken from the list's content, and children without a SlotCollection are
    // passed over.
    for (const auto& child : scrollView->content().children()) {
        if (const auto slot = child->Find<SlotCollection>()) slotCollections.push_back(slot);
    }
}

void CollectionPanel::SetActiveFrozenButton(bool active) {
    if (btnFrozen) btnFrozen->object().SetActive(active);
}

// The pedestal's close-up

void ShowcaseCloseUpPad::Open() {
    if (Ui().showcaseCloseUp && !Ui().showcaseCloseUp->IsVisible()) Ui().showcaseCloseUp->Open();
}

void ShowcaseCloseUp::Open() {
    const auto spawner = Controller()._spawnZibbitForUpgrade;
    // The kind is missing if there is no spawner, if its nextKind is not set, or if that returns
    // nothing. In each case Open leaves before it shows anything.
    shown = spawner && spawner->nextKind ? spawner->nextKind() : std::nullopt;
    if (!shown || !turntable) return;
    turntable->SetEnabled(true);
    turntable->InitModel(*shown);
    if (cameraModel) cameraModel->SetActive(true);
    const auto* row = GameManager02::Instance()->tables.rawZibbitData.Find(*shown);
    title->SetText(row ? row->Name : EnumName(*shown));
    const int level = Profile().upgradeBaseLevelProfiles.houseLevel;
    // A level can ask for the same kind in several rows, so they are summed. With houseLevel 2 and
    // rows of 3 and 2, the text says that base level 3 asks for 5; the stored level counts from 0.
    int count = 0;
    for (const auto& upgrade : GameManager02::Instance()->tables.rawUpgradeData.rawUpgrades) {
        if (upgrade.BaseLevel == level && upgrade.ZibbitType == *shown) count += upgrade.RequireZibbitQty;
    }
    need->SetText(fmt::format("Base level {} asks for {} of them", level + 1, count));
    Show();
    Ui().joystick->Reset();
    ShowHud(false);
}

void ShowcaseCloseUp::Close() {
    if (turntable) {
        // The turntable needs the kind to remove its model, so shown is cleared only afterwards.
        if (shown) turntable->RemoveModel(*shown);
        turntable->SetEnabled(false);
    }
    if (cameraModel) cameraModel->SetActive(false);
    shown.reset();
    Hide();
    ShowHud(true);
    PlayClick();
}

}  // namespace Lunvik
