/*
 * Builds the widgets of the inventory window and of its cards, and hands references to them to the
 * panel or slot that will drive them. DressInventory lays out the window with a button, a board
 * and a list for each kind of item, while the DressSlot functions each build one card on the
 * shared base from DressCard. Labels that show item data start empty and are filled in later by
 * the slot. Dressing has to come before calls such as SetFrame or SetFrameChoose, which
 * dereference the fields set here.
 */
#include "modes/shared/inventory/inventory_template.h"

#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "hub/kit/input_keyboard.h"

namespace Shared {

using namespace Common;

namespace {

constexpr Vec2 WindowSize{1640, CardWindowHeight};
constexpr Vec2 TabSize{360, 100};
constexpr Color TabOff = Hue::Slate;

// What DressInventory passes on to the panel for one tab: `board` is the object shown or hidden,
// `content` the parent that the slots are put under.
struct Tab {
    Ref<Button> button;
    Ref<Image> plate;
    Ref<Object> board;
    Ref<Transform> content;
};

Tab AddTabAndBoard(Object& tabs, Object& boards, const char* name, const char* icon) {
    const auto tab = Theme::AddTab(tabs, name, Place::Sized(TabSize), name, Icon(icon));
    tab.look->SetEnabled(false);  // the panel tints the tabs itself
    ScrollView& grid = Theme::AddGrid(boards, fmt::format("{}Board", name), Place::Fill(), CardSize);
    // The board is the grid's parent where it has one, so that what surrounds the scrolling list
    // is hidden along with it; a grid without a parent stands for itself.
    Ref<Object> well = grid.object().parent() ? grid.object().parent() : Ref<Object>(grid.object());
    return {tab.button, tab.look->plate, well, Ref<Transform>(grid.content())};
}

/// A card of a list, the size of a grid cell: the frame is the card's plate, and `picture` what it holds.
Object& DressCard(InventorySlot& slot, Ref<Image>& picture) {
    Object& card = slot.object();
    Rect::Of(card).SetPlace(Place::Sized(CardSize));
    slot.frameSlot = Theme::AddSurface(card, "Frame", Place::Fill(), Surface::Plate, Hue::Gray);
    Object& face = slot.frameSlot->object();
    // `picture` refers to the slot's own field, such as `imgWeapon`, so this assignment fills the
    // field in the slot.
    picture = Theme::AddPicture(face, "Picture", Place::Top({0, 14}, {150, 150}));
    slot.imgFrameChoose = Theme::AddPicture(face, "Chosen", Place::TopLeft({6, 6}, {64, 64}), Icon("check")).object();
    slot.imgFrameChoose->SetActive(false);
    // The button sits on the card and not on the frame inside it. It gets no handler here, since
    // the slot binds it in OnEnable.
    slot.slotButton = card.Add<Button>();
    return face;
}

// The lock takes the corner opposite the chosen mark: on a card 250 wide the mark spans 6 to 70
// and the lock 180 to 244, so both can show at once.
Ref<Object> AddLock(Object& face) {
    Object& lock = Theme::AddPicture(face, "Lock", Place::TopRight({6, 6}, {64, 64}), Icon("lock")).object();
    return lock;
}

}  // namespace

void DressInventory(InventoryPanel& panel, const InventoryLook& look) {
    const auto window = Theme::AddWindow(panel.object(), "Inventory", WindowSize, look.color, Icon("box"));
    window.close->onClick.Add(&panel, &InventoryPanel::Close);
    panel.btnClose = window.close;

    Object& tabs = AddRect(*window.body, "Tabs", Place::TopStrip(TabSize.y, {0, 4}));
    tabs.Add<RowLayout>(24.0f);
    // The boards start 116 down, which is the tab height of 100 plus 16, so that the lists stay
    // clear of the tabs.
    Object& boards = AddRect(*window.body, "Boards", Place::Fill({0, TabSize.y + 16, 0, 0}));
    const Tab weapons = AddTabAndBoard(tabs, boards, "Weapons", "sword");
    const Tab vehicles = AddTabAndBoard(tabs, boards, "Vehicles", "run");
    const Tab pets = AddTabAndBoard(tabs, boards, "Pets", "heart");
    BindKey(weapons.button->object(), Key::Digit1);
    BindKey(vehicles.button->object(), Key::Digit2);
    BindKey(pets.button->object(), Key::Digit3);

    panel.btnWeapon = weapons.button;
    panel.btnVehicle = vehicles.button;
    panel.btnPet = pets.button;
    panel.imgBtnWeapon = weapons.plate;
    panel.imgBtnVehicle = vehicles.plate;
    panel.imgBtnPet = pets.plate;
    panel.boardWeapon = weapons.board;
    panel.boardVehicle = vehicles.board;
    panel.boardPet = pets.board;
    panel.contentWeapon = weapons.content;
    panel.contentVehicle = vehicles.content;
    panel.contentPet = pets.content;
    panel.colorActive = look.color;
    panel.colorDeactive = TabOff;
    // This works on the panel's own fields, so the boards, plates and colours have to be assigned
    // before it. With all the boards off, the next line leaves just the weapons list showing.
    panel.UnActiveAllBoard();
    weapons.board->SetActive(true);
}

void DressSlotWeapon(SlotWeapon& slot) {
    Object& face = DressCard(slot, slot.imgWeapon);
    // The trap count and the video pill below share the foot of the card, so a slot that shows the
    // count has to hide the pill through `videoRewardGo`.
    slot.txtQuantity = Theme::AddLabel(face, "Quantity", Place::BottomStrip(56, {10, 22}), "", 48, Hue::Yellow);
    Object& video =
        Theme::AddSurface(face, "Videos", Place::Bottom({0, 20}, {200, 64}), Surface::Pill, Hue::Purple).object();
    Theme::AddPicture(video, "Icon", Place::Left({8, 0}, {48, 40}), Icon("video"));
    slot.txtVideoReward = Theme::AddLabel(video, "Count", Place::Fill({60, 0, 10, 0}), "", 40);
    slot.videoRewardGo = video;
    // The slot keeps the parent of what AddBadge returns, so that switching `dotRed` takes the
    // whole badge and not its word alone.
    slot.dotRed = Theme::AddBadge(face, "NEW").object().parent();
    slot.dotRed->SetActive(false);
}

/// A bonus with the icon of what it adds, so that speed and gold are told apart.
Ref<Text> AddBonus(Object& face, const char* name, float bottom, const char* icon, Color color) {
    Object& row = AddRect(face, name, Place::Bottom({0, bottom}, {200, 44}));
    Theme::AddPicture(row, "Icon", Place::Left({0, 0}, {44, 44}), Icon(icon));
    return Theme::AddLabel(row, "Value", Place::Fill({50, 0, 0, 0}), "", 36, color, Align::Left);
}

// The picture ends 164 down a card of 274, which leaves 110 at the foot. Gold spans 18 to 62 from
// the bottom and speed 62 to 106, so the two rows touch without overlapping.
void DressSlotVehicle(SlotVehicle& slot) {
    Object& face = DressCard(slot, slot.imgVehicle);
    slot.txtBonusSpeed = AddBonus(face, "Speed", 62, "speed", Hue::Teal);
    slot.txtBonusGold = AddBonus(face, "Gold", 18, "coin", Hue::Yellow);
    slot.iconLock = AddLock(face);
    slot.txtAds = Theme::AddLabel(face, "Videos", Place::Center({0, -10}, {200, 70}), "", 50, Colors::White);
}

void DressSlotPet(SlotPet& slot) {
    Object& face = DressCard(slot, slot.imgPet);
    slot.txtBonusGold = AddBonus(face, "Gold", 28, "coin", Hue::Yellow);
    slot.iconLock = AddLock(face);
    slot.txtAds = Theme::AddLabel(face, "Videos", Place::Center({0, -10}, {200, 70}), "", 50, Colors::White);
}

void DressSlotOutfit(LockedSlot& slot, Ref<Image>& picture, Ref<Text>& cups) {
    Object& face = DressCard(slot, picture);
    slot.iconLock = AddLock(face);
    cups = AddBonus(face, "Cups", 70, "trophy", Hue::Yellow);
    // The count carries its video mark, so that both go once the outfit is owned.
    slot.txtAds = Theme::AddLabel(face, "Videos", Place::Bottom({24, 16}, {150, 56}), "", 40);
    // The icon is a child of the count and hangs outside it on the left: it starts at -58 and is
    // 52 wide, which leaves a gap of 6 before the text.
    Theme::AddPicture(slot.txtAds->object(), "Icon", Place::Left({-58, 0}, {52, 44}), Icon("video"));
}

void DressOutfitPanel(OutfitPanel& panel) {
    const auto window = Theme::AddWindow(panel.object(), "Outfits", OutfitWindow, Hue::Pink, Icon("skin"));
    // The close button is handed over unbound, because OutfitPanel::SetInfo binds it.
    panel.btnClose = window.close;
    panel.contentOutfit = Theme::AddGrid(*window.body, "Outfits", Place::Fill(), CardSize).content();
    // Just the recipe for a card is stored here; GetSlotOutfit makes the cards from it, and makes
    // none while it is unset.
    panel.slotOutfit = {"SlotOutfit", [](Object& card) -> SlotOutfit& {
                            auto& slot = card.Add<SlotOutfit>();
                            DressSlotOutfit(slot, slot.imgSkin, slot.txtCup);
                            return slot;
                        }};
}

}  // namespace Shared
