#pragma once

#include <optional>

#include "core/ui/base_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/data/tables.h"

namespace Lunvik {

class ProgressReward;
class RenderModelManager;

/// A found kind on the index's turntable, facing the camera, in place of the one shown before, and the one that a drag
/// turns. False when the pool has none of the kind: then none is shown.
bool ShowOnIndexTurntable(LVZibbitType type);

/// The model on the index's turntable, if any, back to its pool.
void ReturnShownModel();

/// The turntable's close-up: a camera on the index's turntable, and the angle that a finger has turned its model by.
class ModelZibbitPreview : public Component {
public:
    Vec3 vtRotate{};  // degrees, as they add up
    Ref<Transform> modelRotate;
    Ref<Object> cameraModel;

    /// A finger's horizontal pixels for each degree of turn.
    static constexpr float PixelsPerDegree = 1.5f;

    void ActiveCamera(bool active);
    void Rotate(float value);
};

/// The area of the close-up index over which a finger turns the model: whether a pointer is over it now.
class MouseOverPlayer : public Component, public IPointerListener {
public:
    bool IsOver = false;

private:
    void OnDisable() override { IsOver = false; }
    void OnPointerEnter(const PointerEvent& /*event*/) override { IsOver = true; }
    void OnPointerExit(const PointerEvent& /*event*/) override { IsOver = false; }
};

/// Turns the close-up's model by the sideways movement of every finger that moves while a pointer is over the
/// close-up's area, wherever that finger came down.
class InputController : public Component {
public:
    Ref<MouseOverPlayer> area;

private:
    void OnUpdate() override;
};

/// A tab of the close-up index, and the marker that shows it chosen.
class ButtonTab : public Component {
public:
    Ref<Button> button;
    Ref<Object> activeButton;

    /// Its one click action from now on.
    void SetInfo(std::function<void()> action);
    void ClickButton(const std::function<void()>& action);
    void ActiveButton(bool active);
};

/// A cell of the close-up index: picture, name and income, in colour once found.
class SlotCollection : public Component {
public:
    Ref<Button> slotButton;
    Ref<Text> nameZibbit;
    Ref<Image> imgSlot;
    Ref<Image> imgZibbit;
    Ref<Object> frameChoose;
    Ref<Text> txtGoldBySecond;
    Color colorUnlock = Colors::White;
    Color colorLock = Colors::Black;
    RawLVZibbit zibbitData;
    bool hasIndex = false;

    void SetInfo(const RawLVZibbit& row);
    void CheckUnlock(bool unlocked);
    void ClickButtonSlot();

private:
    void OnEnable() override;
};

/// A ring that opens a close-up once the player has stood in it until it filled, so that one who only walks across it
/// is not stopped.
class CloseUpPad : public Component {
public:
    Ref<ProgressReward> ring;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual void Open() = 0;
};

/// The ring by the turntable, which opens the close-up index.
class CloseUpIndexPad : public CloseUpPad {
    void Open() override;
    bool setUp = false;
};

/// The index with a close-up of the turntable: the rows of one variant in a list, and the found one that was tapped
/// turning beside them by a finger's drag.
class CollectionPanel : public BaseUI {
public:
    Ref<ScrollView> scrollView;
    std::function<Ref<SlotCollection>(Object&)> makeCell;  // a new cell in the list's content
    std::vector<RawLVZibbit> data;
    std::vector<RawLVZibbit> currentData;
    Ref<Button> btnClose;
    Ref<ButtonTab> btnNormal, btnGolden, btnDiamond, btnRainbow, btnFrozen;
    std::vector<Ref<SlotCollection>> slotCollections;
    VariantType variantType = VariantType::Normal;
    std::optional<LVZibbitType> zibbitChoosed;
    Ref<Object> mouseOverPlayer;

    void SetInfo() override;
    void Open();
    void Close();
    void ChangeKind(VariantType variant);
    void SetData(VariantType variant);
    void UpdateData(VariantType variant);
    int GetCellCount() const { return static_cast<int>(currentData.size()); }
    void SetCell(SlotCollection& cell, int index);
    void UpdateKindActiveUI();
    void RefreshFrameSlot();
    void AddSlot();
    void SetActiveFrozenButton(bool active);

private:
    void FillCells();
    Task AddSlotLater();

    std::vector<Ref<SlotCollection>> cells;  // the list's, shown or hidden as the rows need
};

/// A close-up of the zibbit on the pedestal, the one that the next base level asks for: the left of the screen is a
/// turntable that a swipe turns, the right says what the level asks.
class ShowcaseCloseUp : public BaseUI {
public:
    Ref<RenderModelManager> turntable;
    Ref<Object> cameraModel;
    Ref<Text> title, need;

    void Open();
    void Close();

private:
    std::optional<ZibbitType> shown;
};

/// The ring by the pedestal, which opens the close-up of the pedestal's zibbit.
class ShowcaseCloseUpPad : public CloseUpPad {
    void Open() override;
};

}  // namespace Lunvik
