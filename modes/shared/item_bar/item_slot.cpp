/*
 * Builds the row of slots at the foot of the HUD and switches what a slot shows. A slot's index is
 * the number of children the bar already has, and it settles the slot's position, the bar's new
 * width and the key. The bar must therefore hold nothing but slots, all of one size.
 */
#include "modes/shared/item_bar/item_slot.h"

#include "art/ui/theme.h"
#include "hub/kit/input_keyboard.h"

namespace Shared {
namespace {

using namespace Art;

// Units.
constexpr float SlotGap = 6, BarInset = 20;
// The item's name over the foot of its icon: large enough to read on a small screen, on two lines where it has two
// words, across the whole width of the slot.
constexpr float CaptionSize = 28, CaptionHeight = 62, CaptionSide = 2;

// In order of slot index, so the tenth slot, index 9, gets the 0 key.
constexpr Key SlotKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                            Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};

void AddVideoCounter(ItemSlot& slot) {
    auto& pill = Theme::AddSurface(slot.object(), "Videos", Place::Top({0, -26}, {92, 36}), Surface::Pill, Hue::Purple);
    slot.videoHolder = pill.object();
    Theme::AddPicture(pill.object(), "Icon", Place::Left({4, 0}, {30, 30}), Icon("video"));
    slot.videoText = Theme::AddLabel(pill.object(), "Count", Place::Fill({34, 0, 4, 0}), "", 26);
}

}  // namespace

void ItemSlot::Show(Sprite sprite, std::string_view name) {
    // Without a sprite the icon is hidden, and the caption stands alone.
    icon->object().SetActive(static_cast<bool>(sprite));
    icon->SetSprite(std::move(sprite));
    title->SetText(name);
}

void ItemSlot::ShowActive(bool isActive) {
    // SetInfo calls this on every redraw; without this return the icon would bounce each time, not
    // just when the item is put on.
    if (isActive == activeMarker->activeSelf()) return;
    activeMarker->SetActive(isActive);
    // Ends a bounce still under way, so that a new one does not start from a half-swollen icon.
    CompleteTweens(icon->transform());
    if (isActive) PunchScale(icon->transform(), Vec3(0.35f), 0.3f).Unscaled();
}

void ItemSlot::ShowVideos(int watched, int needed) {
    videoHolder->SetActive(true);
    videoText->SetText(fmt::format("{}/{}", watched, needed));
}

void ItemSlot::HideVideos() {
    videoHolder->SetActive(false);
}

Object& AddItemBar(Object& hud) {
    return AddRect(hud, "ItemBar");
}

ItemSlot& AddItemSlot(Object& bar, std::string name, Color color, float size) {
    const int index = bar.childCount();
    const float pitch = size + SlotGap;
    // The bar grows with each slot. At size 96 the pitch is 102, so the third slot starts at 204
    // and the bar becomes 102 * 3 - 6 = 300 wide, with no gap after the last.
    Rect::Of(bar).SetPlace(Place::Bottom({0, BarInset}, {pitch * (index + 1) - SlotGap, size}));

    auto& plate =
        Theme::AddSurface(bar, std::move(name), Place::Left({pitch * index, 0}, Vec2(size)), Surface::Plate, color);
    plate.takesTouches = true;
    Object& root = plate.object();
    auto& slot = root.Add<ItemSlot>();
    slot.button = root.Add<Button>();
    slot.icon = Theme::AddPicture(root, "Icon", Place::Fill(8));
    TextStyle caption = Theme::LabelStyle(CaptionSize);
    caption.wrap = true;
    caption.lineSpacing = 1;
    slot.title = AddWidget<Text>(root, "Name", Place::BottomStrip(CaptionHeight, {CaptionSide, 2}), "", caption);
    slot.activeMarker =
        Theme::AddPicture(root, "Active", Place::Top({0, -28}, {46, 46}), Icon("check")).object().SetActive(false);
    AddVideoCounter(slot);
    slot.HideVideos();

    // From the eleventh slot on there is neither key nor key label.
    if (index < std::ssize(SlotKeys)) {
        Common::BindKey(root, SlotKeys[index]);
        Theme::AddLabel(root, "Key", Place::TopLeft({6, 8}, {20, 26}), std::to_string((index + 1) % 10), 22);
    }
    return slot;
}

}  // namespace Shared
