/*
 * Builds the mode's interface: one canvas with its UIManager, touch field, joystick, HUD, chapter
 * list and small panels, and two templates that build the weapon and skin shops when they are run.
 * The builders make widgets, bind their events to panel methods, and store the widgets in the
 * panel's fields, where the panel's own code finds them. AddHud makes one InGamePanel, passes it
 * through the helpers that each dress a part of it, and hides it at the end. AddInterface then
 * hands the finished panels to the UIManager.
 */
#include "art/characters/character.h"
#include "art/characters/rig.h"
#include "art/items/item.h"
#include "engine/ui/ui.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "hub/save/auto_save.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/data/tables.h"
#include "modes/glastor/hud/home_panel.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/item_bar.h"
#include "modes/glastor/hud/preview.h"
#include "modes/glastor/hud/settings_panel.h"
#include "modes/glastor/hud/small_panels.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/hud/weapon_panel.h"
#include "modes/glastor/hud/widgets.h"
#include "modes/glastor/offers/cash_shop.h"
#include "modes/glastor/offers/skin_shop.h"
#include "modes/glastor/player/booster_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/rivals/boss.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/notice.h"
#include "modes/shared/leads_away.h"
#include "modes/shared/skin_shop/skin_shop_template.h"

namespace Glastor {

namespace {

namespace Order {
// Sorting orders of the panels, spaced so that others fit between: the weapon shop shares the
// chapters' 20, and the skin shop takes 30, between the chapters and the notices.
inline constexpr int Hud = 0, Chapters = 20, Notices = 40, Loading = 60;
}

/// A well with a model in it and "Drag to turn" at its foot: a brisk sideways drag across it turns the model.
TurningPreview& AddTurningPreview(Object& parent, std::string name, const Place& place, Color color, float picture) {
    // The caller still has to set the recipe, which puts the model on the stage; both shops do so
    // right after this returns.
    Object& well = Theme::AddSurface(parent, std::move(name), place, Surface::Rounded, color).object();
    well.Add<ClickMouseDirection>();
    auto& preview = well.Add<TurningPreview>();
    // The pictures lie exactly on top of one another, one for each view, and are stored in the
    // order of their numbers. They sit 24 above the middle to leave room for the words at the
    // foot.
    for (int view = 0; view < TurningPreview::Views; ++view) {
        preview.views.push_back(
            Theme::AddPicture(well, fmt::format("View{}", view), Place::Center({0, 24}, {picture, picture})));
    }
    // The words take no touches, so a drag that begins on them still reaches the well.
    Theme::AddNotice(well, "DragToTurn", Place::Bottom({0, 14}, {300, 56}), "Drag to turn").takesTouches = false;
    // Starting values that a caller may change through the returned preview: the skin shop makes
    // the picture taller.
    preview.settings = {.width = 320, .height = 320, .yaw = -20, .pitch = 8, .outline = 4};
    return preview;
}

/// The ad break, the loading screen, the rating prompt and the no-connection notice.
void AddSmallPanels(Object& canvas, UIManager& ui) {
    auto& adBreak = AddPopUp<InterPanel>(canvas, "InterPanel", Order::Notices);
    const auto breakWindow = Theme::AddWindow(adBreak.object(), "AD BREAK", {900, 420}, Hue::Purple);
    // AddWindow supplies a close button, and it is hidden here so that the player can't shut the
    // break.
    breakWindow.close->object().SetActive(false);
    // The text starts empty; the panel holds the label and the bar's fill so that it can update
    // both.
    adBreak.countDownTxt = Theme::AddLabel(*breakWindow.body, "CountDown", Place::Center({0, 40}, {700, 90}), "", 56);
    adBreak.Fill = Theme::AddBar(*breakWindow.body, "Fill", Place::Center({0, -60}, {600, 60}), Hue::Yellow).fill;
    ui.InterPanel = adBreak;

    auto& rating = AddPopUp<RatingPanel>(canvas, "RatingPanel", Order::Notices);
    const auto rateWindow = Theme::AddWindow(rating.object(), "ENJOYING IT?", {1000, 560}, Hue::Yellow, Icon("star"));
    rateWindow.close->onClick.Add(&rating, &RatingPanel::Close);
    // Each place gets an empty star with a full one over it, and the full one starts hidden. The
    // centres are 130 apart, from -260 for the first to 260 for the fifth, so iconStars runs from
    // left to right.
    for (int i = 0; i < 5; ++i) {
        Theme::AddPicture(*rateWindow.body, fmt::format("StarSlot{}", i),
                          Place::Center({(i - 2) * 130.0f, 80}, {110, 110}), Icon("star_empty"));
        Image& star = Theme::AddPicture(*rateWindow.body, fmt::format("Star{}", i),
                                        Place::Center({(i - 2) * 130.0f, 80}, {110, 110}), Icon("star"));
        rating.iconStars.push_back(star.object().SetActive(false));
    }
    // OnRating learns only whether the answer was five stars: true from this button, false from
    // the one for four.
    Theme::AddButton(*rateWindow.body, "FiveStars", Place::Center({-200, -120}, {360, 110}), "5 stars")
        .button->onClick.Add(&rating, [&rating] { rating.OnRating(true); });
    Theme::AddButton(*rateWindow.body, "FourStars", Place::Center({200, -120}, {360, 110}), "4 stars", Hue::Blue)
        .button->onClick.Add(&rating, [&rating] { rating.OnRating(false); });
    ui.RatingPanel = rating;

    // The hub's loading panel serves the chapters; this one stands ready over the mode's own backdrop.
    auto& loading = AddPanel<LoadingPanel>(AddRect(canvas, "LoadingPanel"), Order::Loading);
    // This comes before the lookup below, which finds the image by the child's name and uses it
    // without a test. Renaming that child would break it.
    AddBackdrop(loading.object(), Color::Hex(0x3a2a8c), Color::Hex(0xffb347));
    loading.bg = loading.object().FindChild("Backdrop")->Get<Image>();
    Theme::AddLabel(loading.object(), "LoadingTitle", Place::Center({0, 300}, {1200, 140}), "CHAPTER RUN", 110,
                    Hue::Yellow);
    AddRect(loading.object(), "AdSlot", Place::Center({0, 20}, {600, 500}));
    loading.Fill = Theme::AddBar(loading.object(), "Fill", Place::Bottom({0, 90}, {1100, 70}), Hue::Yellow).fill;
    // Hidden once its parts are in place, but still handed to the manager, which needs the
    // reference to show it.
    StartHidden(loading);
    ui.LoadingPanel = loading;

    // Hidden, but on: its watch runs for as long as the mode does.
    auto& offline = AddPopUp<NoInternetPanel>(canvas, "NoInternetPanel", Order::Notices);
    // Unlike the three panels above, this one is not stored in the UIManager; the close button is
    // bound straight to the panel.
    Theme::AddWindow(offline.object(), "NO CONNECTION", {900, 420}, Hue::Red, Icon("network"))
        .close->onClick.Add(&offline, &NoInternetPanel::Close);
}

void AddProgress(InGamePanel& hud) {
    const auto bar = Theme::AddBar(hud.object(), "Progress", Place::Top({0, 36}, {560, 64}), Hue::Yellow);
    Theme::AddPicture(*bar.root, "Flag", Place::Left({-60, 0}, {104, 104}), Icon("check"));
    // The bar's fill and label go to the panel separately, since the length and the words are set
    // on different widgets.
    hud.slideCheckPoint = bar.fill;
    hud.txCheckPoint = bar.label;

    Text& clock = Theme::AddLabel(hud.object(), "Clock", Place::Top({0, 112}, {300, 70}), "00:00", 56, Hue::Paper);
    // The clock's component sits on the HUD's own object, beside the AutoSave that calls its
    // SaveClock, so the two share one lifetime.
    auto& title = hud.object().Add<TitleInGame>();
    title.txCoutDown = clock;
    hud.titleInGame = title;
    hud.object().Add<AutoSave>(Callback<>{&title, &TitleInGame::SaveClock});
}

void AddGold(InGamePanel& hud) {
    hud.object().Add<GoldUi>().txGold =
        Shared::AddCashCounter(hud.object(), "Gold", Place::TopRight({180, 44}, {300, 80}));
}

void AddHealth(InGamePanel& hud) {
    const auto bar = Theme::AddBar(hud.object(), "Health", Place::TopLeft({84, 44}, {380, 64}), Hue::Red);
    Theme::AddPicture(*bar.root, "Heart", Place::Left({-60, 0}, {104, 104}), Icon("heart"));
    hud.FillHealthBar = bar.fill;
    hud.FillHealthText = bar.label;
    auto& flash = AddWidget<Image>(hud.object(), "TakeDamage", Place::WholeScreen(), Hue::Red.WithAlpha(0));
    // The image covers the whole screen, so it would swallow the touches meant for the buttons if
    // it took any. It also starts clear and switched off.
    flash.takesTouches = false;
    hud.TakeDamage = flash;
    flash.object().SetActive(false);
}

void AddTutorial(InGamePanel& hud) {
    // Under the clock, over the sky and the far course: lower it would stand over the player's legs.
    Text& tip = Theme::AddLabel(hud.object(), "Tutorial", Place::Top({0, 190}, {900, 150}),
                                "Run to the next flag.\nJump the gaps!", 56, Hue::Yellow);
    // The tip is wide and only there to be read, so touches pass through it.
    tip.takesTouches = false;
    hud.ttTutorial = tip.object();
}

void AddButtons(InGamePanel& hud) {
    // The movement reads Space itself: bound to the button as well, one press would jump twice.
    Theme::AddActionButton(hud.object(), "Jump", Place::BottomRight({90, 80}, {250, 250}), Icon("jump"), Hue::Blue,
                           EnumName(Key::Space))
        .button->onDown.Add(&hud, &InGamePanel::Jump);
    // Here the key itself is given to the action, while the jump button above gets only the key's
    // name to show.
    const auto melee = Shared::AddAction(hud.object(), "MeleeAttack", Place::BottomRight({340, 90}, {200, 200}),
                                         "attack", Hue::Red, Key::F);
    // Bound to onDown, so the blow comes with the press; the throw and drop buttons below use
    // onClick instead.
    melee.button->onDown.Add(&hud, &InGamePanel::MeleeAttack);
    hud.btnMeleeAttack = melee.button->object();
    hud.meleeWeaponImage = Theme::AddPicture(melee.button->object(), "SlapPicture", Place::Center({120, 120}));
    // The picture lies on the button and must let touches through, or it would cover the middle of
    // the button.
    hud.meleeWeaponImage->takesTouches = false;
    hud.meleeWeaponImageCoolDown = Shared::AddCooldown(melee.button->object());

    // The hook takes the very place and size of the melee button, so the two must not show
    // together. This holder starts off, and switching it also switches the button and the cooldown
    // inside it.
    Object& hookControls = AddRect(hud.object(), "HookControls", Place::BottomRight({340, 90}, {200, 200}));
    const auto hook = Shared::AddAction(hookControls, "UseHook", Place::Fill(), "hook", Hue::Orange, Key::G);
    hook.button->onDown.Add(&hud, &InGamePanel::OnHook);
    hud.coolDownHook = Shared::AddCooldown(hook.button->object());
    hud.HookModeHolder = hookControls.SetActive(false);

    const auto action =
        Shared::AddAction(hud.object(), "Throw", Place::BottomRight({360, 500}, {190, 190}), "up", Hue::Orange, Key::E);
    action.button->onClick.Add(&hud, &InGamePanel::PlayerAction);
    // SetActive returns the object, so one line both hides the button and keeps it for the panel
    // to show later. The plank button below is treated the same way.
    hud.btAction = action.button->object().SetActive(false);
    const auto drop = Shared::AddAction(hud.object(), "DropPlank", Place::BottomRight({90, 360}, {170, 170}), "down",
                                        Hue::Orange, Key::Q);
    drop.button->onClick.Add(&hud, &InGamePanel::DropWood);
    hud.btDropWood = drop.button->object().SetActive(false);
    // The three menu entries form a column: each is 116 high and starts 128 below the one before,
    // at 132, 260 and 388, which leaves 12 between them. A fourth would start at 516.
    Shared::OnClick(Shared::AddMenuEntry(hud.object(), "Chapters", Place::TopLeft({20, 132}, {116, 116}), "book",
                                         Hue::Purple, Key::C),
                    hud, &InGamePanel::OpenChapters);
    Shared::OnClick(
        Shared::AddMenuEntry(hud.object(), "Skins", Place::TopLeft({20, 260}, {116, 116}), "skin", Hue::Pink, Key::K),
        hud, &InGamePanel::OpenShop);
    Shared::OnClick(Shared::AddMenuEntry(hud.object(), "Weapons", Place::TopLeft({20, 388}, {116, 116}), "sword",
                                         Hue::Orange, Key::V),
                    hud, &InGamePanel::OpenWeapon);
}

/// The boosters that a video gives: a higher jump for a while, and a skip to the next checkpoint.
void AddBoosters(InGamePanel& hud) {
    const auto spring = Shared::AddAction(hud.object(), "Spring", Place::BottomRight({80, 520}, {150, 150}),
                                          "double_jump", Hue::Purple, Key::B);
    // The item sits on the button's own object, and needs its type, timer and video picture before
    // it is used. The jetpack below is set up in the same way.
    auto& springItem = spring.button->object().Add<BoosterItem>();
    springItem.boosterType = BoosterType::Spring;
    springItem.circleTimer = Shared::AddCooldown(spring.button->object());
    springItem.vidicon =
        Theme::AddPicture(spring.button->object(), "Video", Place::TopRight({-10, -10}, {70, 70}), Icon("video"))
            .object();
    spring.button->onClick.Add(&springItem, &BoosterItem::OnClick);

    const auto jetpack = Shared::AddAction(hud.object(), "Jetpack", Place::BottomRight({80, 690}, {150, 150}), "fly",
                                           Hue::Purple, Key::J);
    auto& jetpackItem = jetpack.button->object().Add<BoosterItem>();
    jetpackItem.boosterType = BoosterType::Jetpack;
    jetpackItem.circleTimer = Shared::AddCooldown(jetpack.button->object());
    jetpackItem.vidicon =
        Theme::AddPicture(jetpack.button->object(), "Video", Place::TopRight({-10, -10}, {70, 70}), Icon("video"))
            .object();
    jetpack.button->onClick.Add(&jetpackItem, &BoosterItem::OnClick);

    // The holder is 420 high and the arrows are 170 each, one at the top and one at the foot, so
    // 80 stays free between them for the thumb.
    Object& arrows = AddRect(hud.object(), "JetpackArrows", Place::BottomLeft({420, 60}, {180, 420}));
    const auto up = Shared::AddAction(arrows, "FlyUp", Place::Top({0, 0}, {170, 170}), "up", Hue::Teal, Key::U);
    const auto down =
        Shared::AddAction(arrows, "FlyDown", Place::Bottom({0, 0}, {170, 170}), "down", Hue::Teal, Key::Y);
    // The press sends the direction and the release, bound for both arrows below, sends 0. Without
    // the release the last direction would stay in force. The lambdas hold the HUD by reference,
    // and the arrows are its children.
    up.button->onDown.Add(&hud, [&hud] { hud.JetpackAction(1); });
    down.button->onDown.Add(&hud, [&hud] { hud.JetpackAction(-1); });
    for (const auto& arrow : {up, down}) arrow.button->onUp.Add(&hud, [&hud] { hud.JetpackAction(0); });
    // The arrows are not hidden here: the panel gets the holder, and can switch both with it.
    hud.groupJetpack = arrows;

    const auto skip =
        Shared::AddAction(hud.object(), "Skip", Place::BottomRight({80, 350}, {150, 150}), "skip", Hue::Purple, Key::N);
    // This item gets no timer and no video picture to control, and its click goes to UseSkip and
    // not to OnClick, so code that serves all booster types must allow for both fields being
    // unset.
    auto& skipItem = skip.button->object().Add<BoosterItem>();
    skipItem.boosterType = BoosterType::Skip;
    Theme::AddPicture(skip.button->object(), "Video", Place::TopRight({-10, -10}, {60, 60}), Icon("video"));
    skip.button->onClick.Add(&skipItem, &BoosterItem::UseSkip);
    skip.button->object().Add<LeadsAway>();  // at the last checkpoint it wins, and the visit ends
}

/// Six cards, one a chapter, each with a tick once it is won.
HomePanel& AddChapterList(Object& canvas) {
    auto& panel = AddPopUp<HomePanel>(canvas, "HomePanel", Order::Chapters);
    const auto window = Theme::AddWindow(panel.object(), "CHAPTERS", {1500, 980}, Hue::Purple, Icon("book"));
    window.close->onClick.Add(&panel, &HomePanel::Close);
    Theme::AddButton(*window.body, "ChapterSkins", Place::Bottom({-200, 10}, {360, 100}), "Skins", Hue::Pink,
                     Icon("skin"))
        .button->onClick.Add(&panel, &HomePanel::OpenSkin);
    const auto settings = Theme::AddButton(*window.body, "ChapterSettings", Place::Bottom({200, 10}, {360, 100}),
                                           "Settings", Hue::Slate, Icon("settings"));
    settings.button->onClick.Add(&panel, &HomePanel::Setting);
    settings.button->object().Add<GlasButtonSetting>();
    // The data is loaded into a local that ends with this function, so a card keeps the chapter's
    // key and its text, and no reference to the unit.
    const ChapterData chapters = ChapterData::Load();
    constexpr Vec2 Card{420, 280};
    int index = 0;
    for (const auto& [chapter, unit] : chapters.chapters) {
        // Three columns and two rows: index 4 gives column 0 and row -1, so its centre is at 0,
        // -130, and the first row's centres are at 190. There is no third row: index 6 would land
        // on the card with index 3.
        const float column = static_cast<float>(index % 3) - 1, row = index < 3 ? 1.0f : -1.0f;
        const Place place = Place::Center({column * (Card.x + 40), row * (Card.y / 2 + 20) + 30}, Card);
        const auto button = Theme::AddButton(*window.body, fmt::format("Chapter{}", EnumName(chapter)), place,
                                             fmt::format("{}\n{}", EnumName(chapter), unit.title));
        auto& item = button.button->object().Add<ItemChapter>();
        item.chappterType = chapter;
        // Opening a chapter leaves the present one, so the cards are marked as leading away.
        button.button->object().Add<LeadsAway>();
        Image& tick =
            Theme::AddPicture(button.button->object(), "Won", Place::TopRight({-14, -14}, {96, 96}), Icon("check"));
        // The tick lies over the card's corner, and a touch there must still open the chapter.
        tick.takesTouches = false;
        item.gCompleted = tick.object();
        button.button->onClick.Add(&item, &ItemChapter::Open);
        // The list follows the order in which the chapter data is walked, the same order as the
        // cards on the screen.
        panel.itemChapters.push_back(item);
        ++index;
    }
    return panel;
}

/// Both healths in a duel, and the button that shoots.
void AddDuelBar(InGamePanel& hud) {
    // The same place and size as the tutorial tip, so the bar starts hidden and the two should not
    // show at once.
    Object& bar = AddRect(hud.object(), "DuelBar", Place::Top({0, 190}, {900, 150}));
    auto& duel = bar.Add<UIAttackPlayerx>();
    const auto mine = Theme::AddBar(bar, "YouHealth", Place::Left({0, 30}, {400, 56}), Hue::Green);
    const auto boss = Theme::AddBar(bar, "BossHealth", Place::Right({0, 30}, {400, 56}), Hue::Red);
    Theme::AddLabel(bar, "Versus", Place::Center({0, 30}, {100, 60}), "VS", 52, Hue::Yellow);
    Theme::AddNotice(bar, "DuelTip", Place::Center({0, -44}, {520, 68}), "Shoot the boss!");
    // The left bar is the player's and the right one the boss's, whatever the second field's name
    // suggests.
    duel.slierPlayer = mine.fill;
    duel.slierTeacher = boss.fill;
    const auto shoot = Shared::AddAction(hud.object(), "Shoot", Place::BottomRight({340, 320}, {200, 200}), "attack",
                                         Hue::Orange, Key::R);
    shoot.button->onDown.Add(&duel, &UIAttackPlayerx::Shot);
    // The button hangs on the HUD and not on the bar, so hiding the bar does not hide it; the duel
    // keeps it in a field of its own and has to switch both.
    duel.shootButton = shoot.button->object().SetActive(false);
    hud.UIAttackPlayerx = duel;
    bar.SetActive(false);
}

/// The wave game's display, with a shoot button of its own.
void AddWaveDisplay(InGamePanel& hud) {
    // The holder fills the HUD, so the places inside it count from the same edges as elsewhere.
    // The title and the button go on and off with it, in one call.
    Object& display = AddRect(hud.object(), "WaveDisplay", Place::Fill());
    Theme::AddLabel(display, "WaveTitle", Place::Top({0, 190}, {900, 90}), "WAVES! Shoot them all", 52, Hue::Yellow);
    const auto shoot = Shared::AddAction(display, "WaveShoot", Place::BottomRight({340, 320}, {200, 200}), "attack",
                                         Hue::Orange, Key::T);
    // The player is looked up at the press and not when the button is made, as none may exist yet.
    // A press without a player does nothing.
    shoot.button->onDown.Add(&hud, [&hud] {
        if (hud.player) hud.player->object().Get<PlayerShot>().Shot();
    });
    hud.UIInGameBossMapGrummy = display.SetActive(false);
}

/// The row of gear at the foot of the HUD: back to the plain slap, the slaps, the hook and the coils.
void AddItemRow(InGamePanel& hud) {
    Object& row = Shared::AddItemBar(hud.object());
    // Makes one slot, appends it to itemBars and returns it, so that the hook and the coils can be
    // dressed further. The order of the calls is the order of the list: plain slap, three slaps,
    // hook, three coils, eight in all.
    const auto add = [&](std::string name, Glas_ItemBar::ItemRole role, SlapType slap, CoilType coil, Color color) {
        auto& item = Shared::AddItemSlot<Glas_ItemBar>(row, std::move(name), color);
        item.role = role;
        item.slapType = slap;
        item.coilType = coil;
        hud.itemBars.push_back(item);
        return &item;
    };
    using Role = Glas_ItemBar::ItemRole;
    // Its role is to deselect, but it still names the normal slap, the one to go back to.
    add("NoSlap", Role::DeselectSlap, SlapType::NormalSlap, CoilType::None, Hue::Slate);
    for (const SlapType slap : {SlapType::IceSlap, SlapType::InfinitySlap, SlapType::CosmicSlap})
        add(fmt::format("Item{}", slap), Role::Slap, slap, CoilType::None, Hue::Red);
    // The hook goes on as a slap, which is what equips it.
    auto* hook = add("ItemHook", Role::Slap, SlapType::Hook, CoilType::None, Hue::Orange);
    // The hook's picture and name are set by hand here, which the other slots don't have done in
    // this function.
    hook->slot->Show(Icon("hook"), "Hook");
    // A coil is a switch: its tick says that it is on, and "OFF" in the same place that it is off.
    for (const CoilType coil : {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil}) {
        Object& slot = add(fmt::format("Item{}", coil), Role::Coil, SlapType::None, coil, Hue::Teal)->object();
        Text& word = Theme::AddNotice(slot, "Off", Place::Top({0, -22}, {80, 40}), "OFF");
        word.takesTouches = false;
        // AddNotice returns the text, whose parent is the board behind it. Switching the parent
        // hides board and word together; switching the text alone would leave an empty board.
        slot.Add<OnOffButton>().off = word.object().parent()->SetActive(false);
    }
}

InGamePanel& AddHud(Object& canvas) {
    // The panel has to exist first, since each helper below adds to it and fills its fields. The
    // order of the calls also sets the order of its children.
    auto& hud = Shared::AddOverlay<InGamePanel>(canvas, "InGamePanel", Order::Hud);
    AddProgress(hud);
    AddHealth(hud);
    AddGold(hud);
    AddTutorial(hud);
    AddButtons(hud);
    AddBoosters(hud);
    AddDuelBar(hud);
    AddWaveDisplay(hud);
    AddItemRow(hud);
    AddSettingsButton(hud.object()).object().Add<GlasButtonSetting>();
    // Hidden last, when all the parts have been added.
    StartHidden(hud);
    return hud;
}

}  // namespace

Template<Glas_CashPanel> CashPanelTemplate() {
    // Nothing is built here: the template carries a name and a function, and that function makes
    // the shop under the root it is given.
    return {"WeaponShop", [](Object& root) -> Glas_CashPanel& {
                auto& shop = MakePopUp<Glas_CashPanel>(root, Order::Chapters);
                const auto window = Theme::AddWindow(root, "WEAPONS", {1500, 820}, Hue::Orange, Icon("sword"));
                // The WeaponPanel goes on the window's frame, while the shop's own component is on
                // the root around it.
                window.frame->Add<WeaponPanel>();
                window.close->onClick.Add(&shop, &Glas_CashPanel::Close);
                struct Entry {
                    Glas_CashItem::ItemRole role;
                    SlapType slap;
                    CoilType coil;
                    const char* name;
                };
                using Role = Glas_CashItem::ItemRole;
                // The order decides the layout: entries 0 to 3 fill the top row and 4 to 6 the one
                // below. An eighth entry would push the preview to index 8, back in the second
                // row's first column.
                const std::vector<Entry> entries{
                    {Role::Slap, SlapType::IceSlap, CoilType::None, "Ice Slap"},
                    {Role::Slap, SlapType::InfinitySlap, CoilType::None, "Infinity Slap"},
                    {Role::Slap, SlapType::CosmicSlap, CoilType::None, "Cosmic Slap"},
                    {Role::Slap, SlapType::Hook, CoilType::None, "Hook"},
                    {Role::Coil, SlapType::None, CoilType::SpeedCoil, "Speed Coil"},
                    {Role::Coil, SlapType::None, CoilType::GravityCoil, "Gravity Coil"},
                    {Role::Coil, SlapType::None, CoilType::FusionCoil, "Fusion Coil"},
                };
                // The slaps on the top row and the coils below, each row a group; the slap in hand closes the second.
                Object& slaps = AddRect(*window.body, "Slaps");
                // Both groups are made alike in the same body, so one function can give the places
                // for either.
                Object& coils = AddRect(*window.body, "Coils");
                slaps.Add<EquipWeaponGroupItem>();
                coils.Add<EquipWeaponGroupItem>();
                constexpr Vec2 Size{300, 300};
                // Columns are 330 apart around the middle: -495, -165, 165 and 495. The rows are
                // at 170 and -170, so cell(5) is at -165, -170.
                const auto cell = [&](int i) {
                    const float column = static_cast<float>(i % 4) - 1.5f, row = i < 4 ? 1.0f : -1.0f;
                    return Place::Center({column * (Size.x + 30), row * (Size.y / 2 + 20)}, Size);
                };
                for (int i = 0; i < std::ssize(entries); ++i) {
                    const Entry& entry = entries[i];
                    // The role picks the parent as well as the colour, so a card always lies in
                    // the group of its own kind.
                    const auto card = Theme::AddCard(entry.role == Role::Slap ? slaps : coils, fmt::format("Card{}", i),
                                                     cell(i), entry.role == Role::Slap ? Hue::Red : Hue::Teal, 96);
                    card.root->Add<EquipWeaponItem>();
                    auto& item = card.root->Add<Glas_CashItem>();
                    item.role = entry.role;
                    item.slapType = entry.slap;
                    item.coilType = entry.coil;
                    item.displayName = entry.name;
                    item.icon = card.picture;
                    // The card must have a child of this name, as the result is used without a
                    // test.
                    item.background = card.root->FindChild("Glow")->Get<Image>();
                    item.txtName = card.title;
                    const auto video =
                        Theme::AddVideoButton(*card.footer, fmt::format("Buy{}", i), Place::Fill(), "0/1");
                    video.button->onClick.Add(&item, &Glas_CashItem::OnPurchase);
                    video.button->object().Add<EquipWeaponButton>();
                    item.btnVideo = video.button->object();
                    item.txtVidCount = video.label;
                    // The label fills the same footer as the video button. The item holds both, so
                    // that it can show one in place of the other.
                    item.btnPurchased =
                        Theme::AddLabel(*card.footer, "Owned", Place::Fill(), "Owned", 48, Hue::Green).object();
                    shop.allItems.push_back(item);
                }
                // With seven entries this is cell(7), the last place in the second row, beside the
                // fusion coil.
                auto& preview =
                    AddTurningPreview(*window.body, "WeaponPreview", cell(std::ssize(entries)), Hue::Shade, 210);
                preview.object().Add<PreviewWeapon>();
                Theme::AddLabel(preview.object(), "InHand", Place::Top({0, 12}, {260, 50}), "In hand", 40);
                // The recipe gets the item's name as text and builds it on the stage, tilted by 28
                // about the z axis.
                preview.recipe = [](Object& stage, const std::string& slap) {
                    Art::AddItem(stage, slap).SetLocalRotation(Euler(0, 0, 28));
                };
                shop.preview = preview;
                return shop;
            }};
}

Template<Glas_ShopSkinPanel> SkinShopTemplate() {
    // The cards on the right, the worn skin on the left, over the game.
    const Shared::SkinShopSettings settings{
        .sortingOrder = 30,
        .cashSkinsSoldIn = MiniGameID::Vannoch,
        .click = [] { AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick); },
        .windowSize = {1200, 900},
        .windowPlace = Place::Right({24, Shared::UnderTheNotices - 450}, {1200, 900}),
        .cardsLater = true,  // the interface manager adds them ahead of the first opening
    };
    // The settings are captured by value: the function runs after this one has returned, when a
    // reference to the local would be dead.
    return {"SkinShop", [settings](Object& root) -> Glas_ShopSkinPanel& {
                auto& shop = MakePopUp<Glas_ShopSkinPanel>(root, settings.sortingOrder);
                // The shared code lays out the shop, and calls this function for a card's
                // component. It returns the mode's own item as a SkinCard, the type that the
                // shared code works with.
                Shared::DressSkinShop(shop, settings, [](Object& card, CharacterType skin) -> Shared::SkinCard& {
                    return card.Add<Glas_SkinItem>(skin);
                });
                // The preview hangs on the root and not in the window: it stands at the left edge,
                // the window at the right, both with the same vertical offset.
                auto& preview =
                    AddTurningPreview(root, "SkinPreview", Place::Left({24, Shared::UnderTheNotices - 450}, {420, 760}),
                                      Hue::Orange.Darker(0.2f), 400);
                // The figure is put into its idle pose as it is made, so the picture doesn't show
                // the rig's bare stance.
                preview.recipe = [](Object& stage, const std::string& skin) {
                    Art::Rig::Strike(Art::AddCharacter(stage, skin).object(), "idle");
                };
                // A standing figure is taller than wide, so the height goes from the default 320
                // to 400.
                preview.settings.height = 400;
                preview.settings.width = 320;
                shop.preview = preview;
                return shop;
            }};
}

// Builds the parts that exist from the start, and returns the manager that holds them. The canvas
// and the manager come first because the rest hangs on them. The small panels get the manager
// itself, as they fill several of its fields. The two shops are left to their templates.
UIManager& AddInterface(Scene& scene) {
    Object& canvas = scene.Add("Interface");
    canvas.Add<Canvas>();
    auto& ui = canvas.Add<UIManager>();
    ui.TouchField = AddTouchField(canvas);
    ui.JoyStick = Theme::AddJoystick(canvas, "Move");
    ui.InGamePanel = AddHud(canvas);
    ui.HomePanel = AddChapterList(canvas);
    AddSmallPanels(canvas, ui);
    return ui;
}

}  // namespace Glastor
