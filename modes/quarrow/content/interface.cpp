/*
 * Builds the interface of the mode on one canvas and hands the panels to their manager. Each
 * helper creates a panel, fills it with widgets and stores in the panel's fields those that the
 * panel has to reach later, so many texts here are just starting values. Buttons are bound on the
 * spot to methods of a panel, except on the bonus board, which receives its buttons as fields. The
 * flights and the Rate button come after the panels they reach into.
 */
#include "art/ui/hues.h"
#include "engine/ui/ui.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "modes/quarrow/content/content.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/hud/equipment_item.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/shared/book/collection_book.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/flying_coins.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "modes/shared/item_bar/item_slot.h"
#include "modes/shared/skin_shop/skin_shop_template.h"

namespace Quarrow {
namespace {

using namespace Art;

constexpr Color Accent = Color::Hex(0xff7a2f);  // the courses' orange

void AddStatus(IngamePanel& hud) {
    const auto bar = Theme::AddBar(hud.object(), "Health", Place::TopLeft({96, 40}, {360, 60}), Hue::Red);
    Theme::AddPicture(*bar.root, "Heart", Place::Left({-58, 0}, {100, 100}), Icon("heart"));
    hud.HealthFill = bar.fill;
    // Only the fill of the bar is handed to the panel. With the label off, health reads as a
    // length, without a number.
    bar.label->object().SetActive(false);
    hud.monneyText = Shared::AddCashCounter(hud.object(), "Money", Place::TopLeft({40, 124}, {300, 84}));
    hud.levelText = Theme::AddLabel(hud.object(), "Course", Place::TopRight({170, 40}, {330, 70}), "Course 1", 56,
                                    Accent, Align::Right);
}

void AddMenu(IngamePanel& hud) {
    // Apart enough that the counter over the book's corner leaves the label above it clear.
    Object& menu = AddRect(hud.object(), "Menu", Place::TopLeft({28, 228}, {130, 300}));
    // Two entries of 130 and one gap of 34 take 294 of the menu's 300 units. A third entry would
    // need 458, so the rectangle has to grow with it.
    menu.Add<ColumnLayout>(34.0f);
    // Binds the button to a method of the panel given as a member pointer, so an entry can open
    // anything that `IngamePanel` has a plain void method for. The parts are returned because the
    // caller may hang more on the button, as the index does with its badge.
    const auto entry = [&](const char* name, const char* icon, Color color, void (IngamePanel::*open)(), Key key) {
        const auto parts = Shared::AddMenuEntry(menu, name, Place::Sized({130, 130}), icon, color, key);
        parts.button->onClick.Add(&hud, open);
        return parts;
    };
    entry("Skins", "skin", Hue::Purple, &IngamePanel::ShowSkinShop, Key::K);
    const auto index = entry("Index", "book", Hue::Teal, &IngamePanel::ShowIndex, Key::B);
    hud.zibbitCollectedTxt = Theme::AddBadge(index.button->object(), "0/0", Hue::Yellow.Darker(0.2f));
}

// Jump and attack listen to `onDown`, not to `onClick` like the menu, so they act on the press
// itself. Nothing of the jump button is stored, while the attack button leaves its object, icon
// and cooldown image in the panel.
void AddActions(IngamePanel& hud) {
    Shared::AddAction(hud.object(), "Jump", Place::BottomRight({80, 90}, {250, 250}), "jump", Hue::Blue, Key::Space)
        .button->onDown.Add(&hud, &IngamePanel::OnJump);
    const auto attack =
        Shared::AddAction(hud.object(), "Attack", Place::BottomRight({350, 60}, {200, 200}), "attack", Accent, Key::F);
    attack.button->onDown.Add(&hud, &IngamePanel::OnAttack);
    hud.btnAttack = attack.button->object();
    hud.weaponIcon = attack.icon;
    hud.weaponCoolDownFillImage = Shared::AddCooldown(attack.button->object());
    hud.weaponCoolDownFillImage->fillMode = FillMode::Clockwise;
    // Hidden at the start, so the attack button shows no cooldown before one has begun.
    hud.weaponCoolDownFillImage->object().SetActive(false);

    // The dot is inset by 8 on each side of a 40 unit rim, which leaves it 24 across. Neither
    // takes touches, since they lie in the middle of the screen and would otherwise swallow a drag
    // that starts there. The whole mark starts hidden.
    Object& aim = AddRect(hud.object(), "CrossAim", Place::Center({40, 40}));
    Theme::AddSurface(aim, "Rim", Place::Fill(), Surface::Disc, Colors::White).takesTouches = false;
    Theme::AddSurface(aim, "Dot", Place::Fill(8), Surface::Disc, Accent).takesTouches = false;
    hud.crossAim = aim.SetActive(false);
}

void AddItemBar(IngamePanel& hud) {
    Object& bar = Shared::AddItemBar(hud.object());
    using Role = EquipmentItemTemplateUI::ItemRole;
    // Makes one slot and records what it stands for. A slot is either a coil or a slap: `role`
    // says which of the two values counts, and the other is `None`. The same choice picks the enum
    // whose text names the slot, so a wrong role would label it with the name of `None`.
    const auto add = [&](Role role, CoilType coil, SlapType slap, Color color) {
        auto& item = Shared::AddItemSlot<EquipmentItemTemplateUI>(
            bar, role == Role::Coil ? fmt::format("{}", coil) : fmt::format("{}", slap), color);
        item.role = role;
        item.coilType = coil;
        item.slapType = slap;
        hud.equipmentItemBars.emplace_back(item);
    };
    // The order of these calls is the order of `equipmentItemBars`: four slaps first, then three
    // coils. Nothing here filters duplicates, so a repeated call would add a second slot for the
    // same item.
    add(Role::Slap, CoilType::None, SlapType::NormalSlap, Hue::Orange);
    add(Role::Slap, CoilType::None, SlapType::InfinitySlap, Hue::Purple);
    add(Role::Slap, CoilType::None, SlapType::CosmicSlap, Hue::Blue);
    add(Role::Slap, CoilType::None, SlapType::Hook, Hue::Yellow);
    add(Role::Coil, CoilType::SpeedCoil, SlapType::None, Hue::Teal);
    add(Role::Coil, CoilType::GravityCoil, SlapType::None, Hue::Green);
    add(Role::Coil, CoilType::FusionCoil, SlapType::None, Hue::Red);
}

IngamePanel& AddHud(Object& canvas) {
    auto& hud = Shared::AddOverlay<IngamePanel>(canvas, "IngamePanel", Order::Hud);
    AddStatus(hud);
    AddMenu(hud);
    AddActions(hud);
    AddItemBar(hud);
    AddSettingsButton(hud.object());
    return hud;
}

CompleteLevelPanel& AddCompletePanel(Object& canvas) {
    // Sets both the number of slots and the width of the row: a slot of 110 and a gap of 8 make
    // 118, so eight need 944.
    constexpr int Slots = 8;
    auto& panel = AddPopUp<CompleteLevelPanel>(canvas, "CompleteLevelPanel", Order::Complete);
    const auto window = Theme::AddWindow(panel.object(), "Course complete!", {1100, 800}, Accent, Icon("trophy"));
    // Without the cross, the window is left through its own buttons, Retry or Next.
    window.close->object().SetActive(false);
    panel.titleTxt = window.title;
    Object& body = *window.body;
    Theme::AddRays(body, Place::Top({0, -30}, {300, 300}));
    Theme::AddPicture(body, "Trophy", Place::Top({0, 20}, {200, 200}), Icon("trophy"));
    Theme::AddParagraph(body, "Found", Place::Top({-120, 240}, {500, 60}), "Zibbits found here", 44);
    panel.zibbitCountTxt = Theme::AddLabel(body, "Count", Place::Top({250, 236}, {200, 70}), "0/ 0", 56, Hue::Yellow);
    Object& row = AddRect(body, "Found", Place::Top({0, 320}, {Slots * 118.0f, 110}));
    row.Add<RowLayout>(8.0f);
    for (int i = 0; i < Slots; ++i) {
        Object& slot = AddRect(row, fmt::format("Slot{}", i), Place::Sized({110, 110}));
        // Plates and pictures go into two lists in step, so index i means the same slot in both.
        // The plate is visible from the start and the picture is not, which makes a slot look
        // empty until its picture is switched on.
        panel.zibbitFrames.emplace_back(
            Theme::AddSurface(slot, "Plate", Place::Fill(), Surface::Rounded, Colors::White.WithAlpha(0.35f)));
        panel.zibbitSlots.emplace_back(Theme::AddPicture(slot, "Zibbit", Place::Fill(6)));
        panel.zibbitSlots.back()->object().SetActive(false);
    }
    Theme::AddButton(body, "Retry", Place::Bottom({-230, 10}, {400, 130}), "Retry", Hue::Blue, Icon("rebirth"))
        .button->onClick.Add(&panel, &CompleteLevelPanel::OnRetry);
    Theme::AddButton(body, "Next", Place::Bottom({230, 10}, {400, 130}), "Next", Hue::Green, Icon("play"))
        .button->onClick.Add(&panel, &CompleteLevelPanel::OnNext);
    AddSettingsButton(panel.object());  // the way home stays open while the HUD is away
    return panel;
}

NotEnoughMoneyPanel& AddMoneyNotice(Object& canvas) {
    auto& panel = Shared::AddOverlay<NotEnoughMoneyPanel>(canvas, "NotEnoughMoneyPanel", Order::Notice);
    StartHidden(panel);
    // On the left, between the menu and the stick: clear of the player, the way ahead and the arch's course title.
    Theme::AddNotice(panel.object(), "Notice", Place::TopLeft({28, 560}, {600, 140}),
                     "Not enough money? Videos unlock\nthe coils, slaps and skins!");
    return panel;
}

ZibbitCollectionPanel& AddBook(Object& canvas) {
    auto& panel = AddPopUp<ZibbitCollectionPanel>(canvas, "ZibbitCollectionPanel", Order::Book);
    std::vector<std::string> tabs;
    // One tab for each rarity, in the order that `EnumValues` lists them. The boards get the same
    // count, so tab i and board i belong together.
    for (const auto rarity : EnumValues<RarityType>()) tabs.push_back(fmt::format("{}", rarity));
    const auto [book, window] = Shared::AddBookWindow(panel.object(), tabs);
    panel.book = book;
    // A board for each rarity, in the order of the table.
    book->boards.resize(tabs.size());
    for (const RawQWZibbit& row : RawQWZibbitData::Load().rawQWZibbits) {
        if (row.ZibbitType == ZibbitType::None) continue;
        // The value of the rarity is used directly as an index, without a check. That holds while
        // the rarities are numbered from 0 without holes; a row with a value beyond the last tab
        // would write past the end of the boards.
        book->boards[static_cast<std::size_t>(row.RarityType)].push_back(
            {.type = static_cast<int>(row.ZibbitType), .name = row.Name, .look = row.look});
    }
    panel.countText = Theme::AddLabel(*window.frame, "Collected", Place::TopRight({130, 18}, {320, 84}), "", 54,
                                      Hue::Yellow, Align::Right);
    window.close->onClick.Add(&panel, &ZibbitCollectionPanel::HidePanel);
    return panel;
}

AdbrekPanel& AddAdBreak(Object& canvas) {
    auto& panel = AddPopUp<AdbrekPanel>(canvas, "AdBreak", Order::AdBreak);
    const auto window = Theme::AddWindow(panel.object(), "AD BREAK", {900, 460}, Hue::Purple);
    // The break has no cross to close it by; the label and the bar below are there to show how
    // long it lasts.
    window.close->object().SetActive(false);
    panel.txtValue = Theme::AddLabel(*window.body, "Bonus", Place::Center({0, 110}, {600, 90}), "x0", 64, Hue::Yellow);
    panel.countDownTxt = Theme::AddLabel(*window.body, "CountDown", Place::Center({0, 10}, {700, 80}), "", 52);
    panel.Fill = Theme::AddBar(*window.body, "Fill", Place::Center({0, -90}, {600, 56}), Hue::Yellow).fill;
    return panel;
}

RatingPanel& AddRating(Object& canvas) {
    auto& panel = AddPopUp<RatingPanel>(canvas, "RatingPanel", Order::Rating);
    const auto window =
        Theme::AddWindow(panel.object(), "ENJOYING THE COURSES?", {1000, 560}, Hue::Yellow, Icon("star"));
    window.close->onClick.Add(&panel, &RatingPanel::Close);
    for (int i = 0; i < 5; ++i) {
        // Centres the five around the middle: i - 2 runs from -2 to 2, which gives -260, -130, 0,
        // 130 and 260. Another number of stars needs another middle index.
        const Place place = Place::Center({(i - 2) * 130.0f, 80}, {110, 110});
        Theme::AddPicture(*window.body, fmt::format("StarSlot{}", i), place, Icon("star_empty"));
        // The full star lies exactly over its empty slot and starts hidden, so switching it on
        // seems to fill the slot. The list keeps the objects, from left to right, and not the
        // pictures.
        panel.star.emplace_back(
            Theme::AddPicture(*window.body, fmt::format("Star{}", i), place, Icon("star")).object().SetActive(false));
    }
    Theme::AddButton(*window.body, "FiveStars", Place::Bottom({0, 30}, {440, 120}), "5 stars", Hue::Green, Icon("star"))
        .button->onClick.Add(&panel, &RatingPanel::FiveStar);
    return panel;
}

NetworkErrorPanel& AddOffline(Object& canvas) {
    auto& panel = AddPopUp<NetworkErrorPanel>(canvas, "NetworkErrorPanel", Order::Rating);
    panel.UiElement().useBackground = false;  // play goes on around it
    StartHidden(panel);
    AddOfflineNotice(panel.object()).onClick.Add(&panel, &NetworkErrorPanel::OnTap);
    return panel;
}

/// Cups that burst over the level-complete panel, and banknotes that fly into the money counter.
void AddFlights(Object& canvas, UIMainManager& ui) {
    // Puts the flying behaviour on the same object as its particles and points it at them. Both
    // flights go through here, so the coins and the cups differ only in the particles passed in.
    const auto flight = [](PanelParticles& icons) {
        auto& flight = icons.object().Add<Shared::FlyingCoins>();
        flight.particleImageDollaAttaction = icons;
        return Ref(flight);
    };
    auto& flights = canvas.Add<ParticleImageController>();
    // Reads the rectangle of the money counter as the target of the flight, so the HUD must have
    // been built and its counter stored before this runs.
    flights.cashEffect = flight(Shared::AddCoinFlight(canvas, ui.ingamePanel->monneyText->rect()));
    // The cups are a child of the panel, not of the canvas, so they belong to the window they
    // burst over.
    auto& cups = AddWidget<PanelParticles>(ui.completeLevelPanel->object(), "FlyingCups",
                                           Place::Center({0, 180}, {10, 10}), Icon("trophy"));
    cups.takesTouches = false;
    cups.count = 14;
    cups.spread = 420;
    cups.flightTime = 1.4f;
    flights.cupEffect = flight(cups);
}

/// A row of gold slots, each with its mark of taken and its arrow to the next.
std::vector<Ref<Shared::BonusSlot>> AddBonusSlots(Object& parent, const char* name, Place place, int count,
                                                  float size) {
    Object& row = AddRect(parent, name, place);
    row.Add<RowLayout>(6.0f);
    std::vector<Ref<Shared::BonusSlot>> slots;
    for (int i = 0; i < count; ++i) {
        Object& cell = AddRect(row, fmt::format("Slot{}", i), Place::Sized({size, size}));
        Theme::AddSurface(cell, "Plate", Place::Fill(), Surface::Rounded, Colors::White.WithAlpha(0.35f));
        auto& slot = cell.Add<SlotBonusReward>();
        // The awards rise by 100 from slot to slot: five slots end at 500 and ten at 1000.
        slot.award = 100 * (i + 1);
        // Every measure inside the cell is a share of `size`, so one function serves both boards.
        // At 160 the icon is 80 wide and the award label 56 high; at 100 they are 50 and 35.
        slot.imgIcon = Theme::AddPicture(cell, "Icon", Place::Top({0, 6}, {size * 0.5f, size * 0.5f}), Icon("cash"));
        slot.txtAward = Theme::AddLabel(cell, "Award", Place::Bottom({0, 4}, {size, size * 0.35f}),
                                        fmt::format("{}", slot.award), size * 0.28f, Hue::Yellow);
        slot.check = Theme::AddPicture(cell, "Check", Place::Center({size * 0.45f, size * 0.45f}), Icon("check"))
                         .object()
                         .SetActive(false);
        slot.arrow =
            Theme::AddPicture(cell, "Arrow", Place::Top({0, -size * 0.3f}, {size * 0.3f, size * 0.3f}), Icon("play"))
                .object()
                .SetActive(false);
        slots.emplace_back(slot);
    }
    return slots;
}

/// Kept in the scene and never armed: its gate is the ad-free state that every player holds.
AdsBonusRewardPanel& AddBonusBoard(Object& canvas) {
    // Holds two boards in one window, of which only the first is visible at the start: five slots
    // with a countdown, and ten slots with a count of videos. The buttons get no handler here;
    // they are stored in the panel's fields.
    auto& panel = AddPopUp<AdsBonusRewardPanel>(canvas, "AdsBonusReward", Order::AdBreak);
    StartHidden(panel);
    const auto window = Theme::AddWindow(panel.object(), "BONUS", {1200, 700}, Hue::Yellow, Icon("cash"));
    panel.btnClose = window.close;
    window.close->object().SetActive(false);
    Object& board = AddRect(*window.body, "Board", Place::Fill());
    panel.boardGetReward = board;
    // Five slots of 160 with a gap of 6 fit into 5 * 166 = 830. The ten smaller ones on the other
    // board follow the same sum, 10 * 106 = 1060, and stay inside the window's 1200.
    panel.listSlotBonus = AddBonusSlots(board, "Slots", Place::Top({0, 30}, {5 * 166.0f, 160}), 5, 160);
    panel.coolDown = AddRect(board, "CoolDown", Place::Center({0, -40}, {400, 120}));
    panel.txtCount = Theme::AddLabel(*panel.coolDown, "Count", Place::Fill(), "3", 90, Hue::Paper);
    // Takes exactly the place of the countdown and starts hidden, so the two are meant to be shown
    // in turn. Move both together.
    panel.takeReward = AddRect(board, "Take", Place::Center({0, -40}, {400, 120})).SetActive(false);
    const auto take = Theme::AddButton(board, "GetBonus", Place::Bottom({-220, 20}, {400, 130}), "Take", Hue::Green);
    panel.btnGetBonus = take.button;
    const auto skip =
        Theme::AddButton(board, "RemoveAds", Place::Bottom({220, 20}, {400, 130}), "No breaks", Hue::Blue);
    panel.btnRemoveAds = skip.button;
    Object& remove = AddRect(*window.body, "RemoveAds", Place::Fill());
    panel.boardRemoveAds = remove.SetActive(false);
    panel.listSlotRemoveAds = AddBonusSlots(remove, "Slots", Place::Top({0, 30}, {10 * 106.0f, 100}), 10, 100);
    // Nine lines for ten slots, one for each step between neighbours. They have the same pitch of
    // 106 in a row that is one slot shorter and centred alike, so each line sits below the gap
    // between two slots.
    Object& lines = AddRect(remove, "Lines", Place::Top({0, 140}, {9 * 106.0f, 16}));
    lines.Add<RowLayout>(6.0f);
    for (int i = 0; i < 9; ++i) {
        panel.listLines.emplace_back(Theme::AddSurface(lines, fmt::format("Line{}", i), Place::Sized({100, 16}),
                                                       Surface::Rounded, Colors::White));
    }
    // Starts at the number of slots in the row above; change them together.
    panel.txtCountAds = Theme::AddLabel(remove, "Left", Place::Center({0, -20}, {400, 90}), "10", 64, Hue::Yellow);
    panel.btnWatchVideo =
        Theme::AddButton(remove, "Watch", Place::Bottom({0, 20}, {440, 130}), "Watch", Hue::Green, Icon("video"))
            .button;
    return panel;
}

}  // namespace

// The manager sits on the canvas object itself, so it exists before any panel and each result goes
// straight into its field. Order matters where one step uses another's result: a helper that reads
// a field of the manager must run after the line that fills it.
UIMainManager& AddInterface(Scene& scene) {
    Object& canvas = scene.Add("Interface");
    canvas.Add<Canvas>();
    auto& ui = canvas.Add<UIMainManager>();
    ui._TouchField = AddTouchField(canvas);
    ui.joystickMove = Theme::AddJoystick(canvas, "Move");
    ui.ingamePanel = AddHud(canvas);
    ui.notEnoughMoneyPanel = AddMoneyNotice(canvas);
    ui.zibbitICollectionPanel = AddBook(canvas);
    ui.completeLevelPanel = AddCompletePanel(canvas);
    ui.shopSkinPanel = Shared::SkinShopTemplate<ShopSkinPanel, SkinItem>({.sortingOrder = Order::SkinShop})
                           .Instantiate({.parent = canvas});
    ui.adbrekPanel = AddAdBreak(canvas);
    ui.adsBonusRewardPanel = AddBonusBoard(canvas);
    ui.ratingPanel = AddRating(canvas);
    // Uses the HUD and the completion panel through the manager, so it cannot move above the lines
    // that set them.
    AddFlights(canvas, ui);
    ui.networkErrorPanel = AddOffline(canvas);
    // Rating is the player's own choice, from the panel that ends a course.
    Theme::AddButton(ui.completeLevelPanel->object(), "Rate", Place::TopLeft({40, 40}, {240, 100}), "Rate", Hue::Yellow,
                     Icon("star"))
        .button->onClick.Add(&*ui.ratingPanel, &RatingPanel::SetInfo);
    return ui;
}

}  // namespace Quarrow
