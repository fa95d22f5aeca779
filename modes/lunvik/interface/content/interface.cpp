#include "art/characters/character.h"
#include "art/ui/theme.h"
#include "engine/ui/layout.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"
#include "hub/kit/warning_panel.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/content/inventory.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/fade_overlay.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/interface/panels/collection_panel.h"
#include "modes/lunvik/interface/panels/index_window.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/interface/panels/upgrade_power_panel.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/layout.h"
#include "modes/ormund/content/content.h"
#include "modes/shared/book/collection_book.h"
#include "modes/shared/chest/chest_window.h"
#include "modes/shared/chest/treasure_chest.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/skin_shop/skin_shop_template.h"
#include "modes/shared/upgrade/upgrade_window.h"

namespace Lunvik {
namespace {

using namespace Art;
using Handler = void (InGamePanel::*)();

/// A wide button over the stick's side of the thumbs, with its caption on it.
Object& AddContextButton(Object& parent, InGamePanel& hud, const char* name, const char* caption, Place place,
                         Color color, Key key, Handler handler) {
    const auto parts = Theme::AddButton(parent, name, place, "", color);
    Object& button = Shared::OnClick(parts, hud, handler);
    BindKey(button, key);
    Theme::AddKeyCap(parts.plate->object(), EnumName(key));
    Theme::AddLabel(button, "Caption", Place::Fill({20, 10}), caption, 54);
    return button;
}

void AddCounters(Object& root, InGamePanel& hud) {
    hud.txtStrength =
        Theme::AddCounter(root, "Strength", Place::TopLeft({430, 26}, {220, 88}), Icon("attack"), Hue::Orange);
    hud.txtRankCup = Theme::AddCounter(root, "Rank", Place::TopLeft({670, 26}, {240, 88}), Icon("trophy"), Hue::Yellow);
    hud.txtShieldQuantity =
        Theme::AddCounter(root, "Shields", Place::TopLeft({30, 130}, {170, 80}), Icon("shield"), Color::Hex(0x4fc3f7));
    hud.shieldInfo = hud.txtShieldQuantity->object().parent();
    hud.txtMagicKeyQuantity =
        Theme::AddCounter(root, "MagicKeys", Place::TopLeft({220, 130}, {170, 80}), Icon("lock"), Hue::Yellow);
    hud.magicKeyInfo = hud.txtMagicKeyQuantity->object().parent();
    hud.txtSnow =
        Theme::AddCounter(root, "Snow", Place::TopLeft({410, 130}, {200, 80}), Icon("star"), Color::Hex(0x9be7ff));
    // The traps laid, each kind with its own picture.
    const auto placed = [&](const char* name, float x, WeaponType type, Ref<Object>& badge) {
        Ref<Text> count(Theme::AddCounter(root, name, Place::TopLeft({x, 224}, {170, 80}), WeaponSprite(type)));
        badge = count->object().parent();
        badge->SetActive(false);
        return count;
    };
    hud.txtBearTrapUsedQuantity = placed("BearTrapsPlaced", 30, WeaponType::BearTrap, hud.bearTrapUsed);
    hud.txtSpikeTrapUsedQuantity = placed("SpikesPlaced", 220, WeaponType::SpikeTrap, hud.spikeTrapUsed);
    hud.txtGunTurretUsedQuantity = placed("TurretsPlaced", 410, WeaponType::GunTurret, hud.gunTurretUsed);
}

void AddActions(Object& root, InGamePanel& hud) {
    const auto jump =
        Shared::AddAction(root, "Jump", Place::BottomRight({70, 70}, {220, 220}), "jump", Hue::Blue, Key::Space);
    jump.button->onDown.Add(&hud, &InGamePanel::OnJump);
    hud.jumpBtn = jump.button->object();
    const auto leave =
        Theme::AddButton(root, "ExitVehicle", Place::BottomRight({520, 220}, {260, 120}), "", Hue::Purple);
    hud.imgExitVehicle = Theme::AddPicture(leave.button->object(), "Ride", Place::Left({6, 0}, {108, 108}));
    Theme::AddLabel(leave.button->object(), "Caption", Place::Fill({116, 8, 10, 8}), "Get off", 46);
    hud.btnExitVehicle = Shared::OnClick(leave, hud, &InGamePanel::ClickExitVehicle);
    hud.btnExitVehicle->SetActive(false);

    const Place upper = Place::BottomRight({40, 320}, {330, 140});
    hud.stealZibbitBtn =
        AddContextButton(root, hud, "Steal", "GRAB!", upper, Hue::Green, Key::E, &InGamePanel::OnStealZibbit);
    hud.dropZibbitBtn = AddContextButton(root, hud, "Drop", "Drop", Place::BottomRight({520, 70}, {220, 130}), Hue::Red,
                                         Key::Q, &InGamePanel::OnDrop);
    hud.dropZibbitToSlotBtn =
        AddContextButton(root, hud, "DropToSlot", "Put here", upper, Hue::Green, Key::E, &InGamePanel::OnDropToSlot);
    hud.stealZibbitBotBtn = AddContextButton(root, hud, "StealFromRival", "Take it!", upper, Hue::Purple, Key::E,
                                             &InGamePanel::OnStealZibbitBot);
    Object& sell = AddContextButton(root, hud, "Sell", "", upper, Hue::Yellow, Key::R, &InGamePanel::OnSellZibbit);
    Theme::AddLabel(sell, "SellCaption", Place::TopStrip(54, {20, 10}), "Sell", 44);
    hud.txtSellZibbit = Theme::AddLabel(sell, "Price", Place::BottomStrip(58, {20, 20}), "", 50, Hue::Ink);
    sell.FindChild("Caption")->SetActive(false);
    hud.sellZibbitBtn = sell;
}

/// A booster's video button on the left edge, with the countdown of a running booster in place of its video icon.
void AddBooster(Object& root, InGamePanel& hud, const char* name, const char* caption, float y, Color color,
                Ref<Button>& button, Ref<Object>& videoIcon, Ref<Text>& countdown, void (InGamePanel::*handler)()) {
    const auto parts = Theme::AddButton(root, name, Place::Left({24, y}, {200, 110}), "", color);
    button = parts.button;
    parts.button->onClick.Add(&hud, handler);
    Theme::AddLabel(parts.button->object(), "Caption", Place::TopStrip(56, {8, 6}), caption, 44);
    videoIcon =
        Theme::AddPicture(parts.button->object(), "Video", Place::Bottom({0, 8}, {52, 44}), Icon("video")).object();
    countdown = Theme::AddLabel(parts.button->object(), "Time", Place::BottomStrip(48, {8, 4}), "", 40, Hue::Yellow);
    countdown->object().SetActive(false);
}

void AddMenu(Object& root, InGamePanel& hud) {
    AddBooster(root, hud, "BonusGold", "x2 Gold", 40, Hue::Yellow, hud.btnBonusGold, hud.iconAdsButtonBonusGold,
               hud.txtTimeBonusGold, &InGamePanel::ClickBonusGold);
    AddBooster(root, hud, "FreezeRivals", "Freeze", -90, Hue::Teal, hud.btnFreezeAI, hud.iconAdsButtonFreezeAI,
               hud.txtTimeFreezeAI, &InGamePanel::ClickFreezeTime);
    const auto index =
        Shared::AddMenuEntry(root, "Index", Place::TopRight({174, 24}, {130, 130}), "book", Hue::Blue, Key::B);
    hud.btnCollection = Shared::OnClick(index, hud, &InGamePanel::OpenIndexPanel);
    hud.txtQuantityZibbit = Theme::AddLabel(*hud.btnCollection, "Count", Place::BottomStrip(40, {0, -44}), "", 36);
    const auto board =
        Shared::AddMenuEntry(root, "Board", Place::TopRight({320, 24}, {130, 130}), "trophy", Hue::Yellow, Key::L);
    Shared::OnClick(board, hud, &InGamePanel::ClickButtonLeaderBoard);
    const auto shop = Shared::AddMenuEntry(root, "SnowShop", Place::TopRight({466, 24}, {130, 130}), "shop",
                                           Color::Hex(0x6fd3ff), Key::N);
    Shared::OnClick(shop, hud, &InGamePanel::OpenSnowShop);
    shop.label->SetText("Shop");  // short enough to stand clear of its neighbours; the winter clock goes below
    hud.txtEventChristmas =
        Theme::AddLabel(shop.button->object(), "Winter", Place::BottomStrip(40, {-20, -44}), "", 30, Hue::Yellow);
    const auto upgrade =
        Shared::AddMenuEntry(root, "Upgrade", Place::TopRight({612, 24}, {130, 130}), "upgrade", Hue::Green, Key::U);
    Shared::OnClick(upgrade, hud, &InGamePanel::CLickButtonUpgrade);
    const auto outfits =
        Shared::AddMenuEntry(root, "Outfits", Place::TopRight({758, 24}, {130, 130}), "skin", Hue::Pink, Key::O);
    Shared::OnClick(outfits, hud, &InGamePanel::OpenOutfitPanel);
    hud.redDotUpgrade = Theme::AddBadge(upgrade.button->object(), "!").object().parent();
    hud.txtPercentUpgrade =
        Theme::AddLabel(upgrade.button->object(), "Percent", Place::BottomStrip(40, {0, -44}), "0%", 36);
}

InGamePanel& AddHud(Object& parent) {
    auto& hud = Shared::AddOverlay<InGamePanel>(parent, "InGamePanel", Layout::Order::Hud);
    Object& root = hud.object();
    AddCounters(root, hud);
    AddMenu(root, hud);
    AddActions(root, hud);
    return hud;
}

/// The gold, and under the settings the hub's skins.
InfoPanel& AddInfoBar(Object& parent) {
    auto& info = Shared::AddOverlay<InfoPanel>(parent, "InfoPanel", Layout::Order::Hud);
    Object& root = info.object();
    info.txtGold = Shared::AddCashCounter(root, "Gold", Place::TopLeft({30, 26}, {380, 88}));
    info.btnSetting = AddSettingsButton(root);
    info.btnSetting->onClick.Clear();  // the bar's own step opens the hub's settings
    info.btnOutFit =
        Shared::AddMenuEntry(root, "Skins", Place::TopRight({24, 174}, {130, 130}), "skin", Hue::Purple, Key::K).button;
    return info;
}

UpgradePowerPanel& MakeUpgradePanel(Object& root) {
    auto& panel = MakePopUp<UpgradePowerPanel>(root, Layout::Order::Upgrade);
    panel.UiElement().useBackground = false;
    const auto window = Theme::AddWindow(root, "Strength", {900, 640}, Hue::Orange, Icon("attack"));
    window.close->onClick.Add(&panel, &UpgradePowerPanel::Close);
    Object& body = *window.body;
    const auto column = [&](const char* name, float x, Ref<Text>& level, Ref<Text>& strength) {
        Object& card =
            Theme::AddSurface(body, name, Place::Top({x, 20}, {340, 230}), Surface::Rounded, Hue::Sand).object();
        level = Theme::AddLabel(card, "Level", Place::TopStrip(70, {10, 16}), "", 48);
        strength = Theme::AddLabel(card, "Strength", Place::BottomStrip(110, {10, 20}), "", 84, Hue::Orange);
    };
    column("Now", -200, panel.oldLevel, panel.oldStrength);
    column("Next", 200, panel.newLevel, panel.newStrength);
    Theme::AddPicture(body, "Arrow", Place::Top({0, 110}, {80, 80}), Icon("right"));

    const auto gold = Theme::AddButton(body, "BuyGold", Place::Bottom({-190, 24}, {340, 140}), "", Hue::Yellow);
    panel.bGold = gold.button;
    gold.button->onClick.Add(&panel, &UpgradePowerPanel::OnBuyGold);
    BindKey(gold.button->object(), Key::Digit1);
    panel.price = Theme::AddLabel(gold.button->object(), "Price", Place::Fill({20, 10}), "", 58);
    const auto video = Theme::AddVideoButton(body, "BuyVideo", Place::Bottom({190, 24}, {340, 140}), "FREE");
    panel.bVideo = video.button;
    video.button->onClick.Add(&panel, &UpgradePowerPanel::OnVideo);
    BindKey(video.button->object(), Key::Digit2);
    return panel;
}

LvCollectionPanel& MakeCollectionPanel(Object& root) {
    auto& panel = MakePopUp<LvCollectionPanel>(root, Layout::Order::Window);
    const auto [book, window] = Shared::AddBookWindow(root, {"Normal", "Gold", "Diamond", "Rainbow"});
    panel.book = book;
    window.title->SetText("Zibbit Index");
    panel.collectedTxt = Theme::AddLabel(*window.frame, "Collected", Place::TopRight({130, 18}, {320, 84}), "", 54,
                                         Hue::Yellow, Align::Right);
    Object& corner = AddRect(*window.frame, "Preview", Place::TopLeft({150, 14}, {440, 90}));
    panel.preview = Theme::AddPicture(corner, "Picture", Place::Left({0, 0}, {90, 90}));
    panel.previewName =
        Theme::AddLabel(corner, "Name", Place::Fill({100, 0, 0, 0}), "", 34, Colors::White, Align::Left);
    window.close->onClick.Add(&panel, &LvCollectionPanel::Close);
    return panel;
}

/// The index beside a close-up of the turntable: the left of the screen is the turntable's camera, where a finger turns
/// the model; the right holds the list of one variant at a time.
CollectionPanel& AddCloseUpIndex(Object& root) {
    auto& panel = AddPopUp<CollectionPanel>(root, "CollectionPanel", Layout::Order::Window);
    panel.UiElement().useBackground = false;  // the turntable's picture stays clear
    Object& screen = panel.object();
    Object& drag = AddRect(screen, "Preview", Place::Between({0, 0}, {0.42f, 1}));
    panel.mouseOverPlayer = drag;
    drag.Add<InputController>().area = drag.Add<MouseOverPlayer>();
    Theme::AddLabel(drag, "Hint", Place::BottomStrip(90, {20, 30}), "Drag to turn it", 44, Hue::Yellow);

    Object& side = AddRect(screen, "Side", Place::Between({0.42f, 0}, {1, 1}));
    const auto window = Theme::AddWindow(side, "Close-up Index", {800, 960}, Hue::Blue, Icon("book"));
    panel.btnClose = window.close;
    BindKey(window.close->object(), Key::Escape);
    Object& body = *window.body;

    const auto addTab = [&](Ref<ButtonTab>& tab, const char* name, float x, const char* label, Color color) {
        const auto parts = Theme::AddButton(body, name, Place::TopLeft({x, 0}, {136, 88}), label, color);
        auto& button = parts.button->object().Add<ButtonTab>();
        button.button = parts.button;
        Object& marker = Theme::AddSurface(parts.button->object(), "Active", Place::BottomStrip(10, {12, -14}),
                                           Surface::Rounded, Colors::White)
                             .object();
        button.activeButton = marker;
        tab = button;
    };
    addTab(panel.btnNormal, "Normal", 0, "Normal", Hue::Green);
    addTab(panel.btnGolden, "Golden", 146, "Gold", Hue::Yellow);
    addTab(panel.btnDiamond, "Diamond", 292, "Diamond", Hue::Blue);
    addTab(panel.btnRainbow, "Rainbow", 438, "Rainbow", Hue::Pink);
    addTab(panel.btnFrozen, "Frozen", 584, "Frozen", Hue::Purple);

    Object& well = Theme::AddSurface(body, "Well", Place::Fill({0, 104, 0, 0}), Surface::Rounded, Hue::Sand).object();
    panel.scrollView = AddWidget<ScrollView>(well, "List", Place::Fill(8));
    panel.scrollView->content().Add<GridLayout>(Vec2{220, 250}, Vec2{12, 12}, Margins{6});
    panel.makeCell = [](Object& content) -> Ref<SlotCollection> {
        Object& cell = AddRect(content, "SlotCollection");
        cell.SetActive(false);  // it binds its button as it is shown
        auto& slot = cell.Add<SlotCollection>();
        slot.imgSlot = Theme::AddSurface(cell, "Frame", Place::Fill(), Surface::Rounded, Colors::White);
        slot.frameChoose = Theme::AddSurface(cell, "Chosen", Place::Fill(-6), Surface::Rounded, Hue::Yellow).object();
        slot.frameChoose->SetActive(false);
        slot.imgZibbit = Theme::AddPicture(cell, "Zibbit", Place::Top({0, 12}, {140, 140}));
        slot.nameZibbit = Theme::AddLabel(cell, "Name", Place::BottomStrip(56, {6, 46}), "", 26);
        slot.txtGoldBySecond = Theme::AddLabel(cell, "Gold", Place::BottomStrip(44, {6, 6}), "", 30, Hue::Yellow);
        slot.slotButton = cell.Add<Button>();
        cell.SetActive(true);
        return slot;
    };
    return panel;
}

/// The pedestal's close-up: the turntable's camera on the left, where a swipe turns the model, and on the right what
/// the next base level asks for.
ShowcaseCloseUp& AddShowcaseCloseUp(Object& root) {
    auto& panel = AddPopUp<ShowcaseCloseUp>(root, "ShowcaseCloseUp", Layout::Order::Window);
    panel.UiElement().useBackground = false;  // the turntable's picture stays clear
    Object& screen = panel.object();
    Object& left = AddRect(screen, "Preview", Place::Between({0, 0}, {0.5f, 1}));
    Theme::AddLabel(left, "Hint", Place::BottomStrip(90, {20, 30}), "Swipe to turn it", 44, Hue::Yellow);

    Object& side = AddRect(screen, "Side", Place::Between({0.5f, 0}, {1, 1}));
    const auto window = Theme::AddWindow(side, "Next Base Level", {760, 520}, Hue::Purple, Icon("upgrade"));
    window.close->onClick.Add(&panel, &ShowcaseCloseUp::Close);
    BindKey(window.close->object(), Key::Escape);
    panel.title = Theme::AddLabel(*window.body, "Name", Place::TopStrip(90, {20, 30}), "", 58);
    panel.need = Theme::AddLabel(*window.body, "Need", Place::TopStrip(140, {20, 140}), "", 44, Hue::Purple);
    return panel;
}

LeaderBoardPanel& MakeLeaderBoardPanel(Object& root, Ref<LeaderBoardManager> manager) {
    auto& panel = MakePopUp<LeaderBoardPanel>(root, Layout::Order::Window);
    panel.leaderboardManager = manager;
    manager->panel = panel;
    const auto window = Theme::AddWindow(root, "Cup Ranking", {1000, 900}, Hue::Yellow, Icon("trophy"));
    window.close->onClick.Add(&panel, &LeaderBoardPanel::Close);
    BindKey(window.close->object(), Key::Escape);
    const auto rename =
        Theme::AddButton(*window.body, "Rename", Place::Bottom({0, 4}, {300, 80}), "New name", Hue::Green);
    rename.button->onClick.Add(&panel, &LeaderBoardPanel::Rename);
    Object& well =
        Theme::AddSurface(*window.body, "Well", Place::Fill({6, 6, 6, 94}), Surface::Rounded, Hue::Sand).object();
    panel.leaderboardPanel1 = well;
    well.SetActive(false);  // until the window first opens
    panel.scrollRect = AddWidget<ScrollView>(well, "List", Place::Fill(8));
    Object& list = panel.scrollRect->content();
    list.Add<ColumnLayout>(8.0f, Margins{6}, Align::Top);
    constexpr float RowHeight = 76, RowWidth = 860;
    const auto addRow = [&](Object& parent, std::string name) {
        LeaderBoardItem item;
        item.background = Theme::AddSurface(parent, std::move(name), Place::Sized({RowWidth, RowHeight}),
                                            Surface::Rounded, Colors::White);
        item.root = item.background->object();
        item.rankText = Theme::AddLabel(*item.root, "Rank", Place::Left({16, 0}, {130, 64}), "", 44);
        const auto medal = [&](const char* medalName, Color tint) {
            auto& picture = Theme::AddPicture(*item.root, medalName, Place::Left({46, 0}, {64, 64}), Icon("trophy"));
            picture.SetColor(tint);
            return Ref<Object>(picture.object());
        };
        item.Rank1Image = medal("Gold", Colors::White);
        item.Rank2Image = medal("Silver", Color::Hex(0xd6dde8));
        item.Rank3Image = medal("Bronze", Color::Hex(0xe0925a));
        item.nationImage = Theme::AddPicture(*item.root, "Flag", Place::Left({156, 0}, {66, 44}));
        item.nameText =
            Theme::AddLabel(*item.root, "Name", Place::Left({236, 0}, {400, 64}), "", 44, Colors::White, Align::Left);
        item.playerIndicator =
            Theme::AddSurface(*item.root, "You", Place::Left({156, 0}, {76, 52}), Surface::Pill, Hue::Green).object();
        Theme::AddLabel(*item.playerIndicator, "YouText", Place::Fill(4), "YOU", 32);
        item.cupPointText =
            Theme::AddLabel(*item.root, "Cups", Place::Right({24, 0}, {200, 64}), "", 44, Hue::Yellow, Align::Right);
        return item;
    };
    for (int index = 0; index < manager->RowCount(); ++index)
        panel.items.push_back(addRow(list, fmt::format("Row{}", index)));
    Object& floating = AddRect(*window.body, "Rising", Place::Center({0, 0}, {RowWidth, RowHeight}));
    panel.externalPlayerItem = addRow(floating, "RisingRow");
    panel.externalPlayerItem.root = floating;
    floating.SetActive(false);
    return panel;
}

ChristmasTreePanel& AddSnowShop(Object& parent) {
    auto& panel = AddPopUp<ChristmasTreePanel>(parent, "SnowShop", Layout::Order::Window);
    Object& root = panel.object();
    const auto window = Theme::AddWindow(root, "Snow Shop", {1500, 760}, Color::Hex(0x6fd3ff), Icon("star"));
    window.close->onClick.Add(&panel, &ChristmasTreePanel::Close);
    BindKey(window.close->object(), Key::Escape);
    // The snow held and the time left, on a strip under the title.
    panel.txtSnow =
        Theme::AddCounter(*window.body, "Snow", Place::TopLeft({20, 8}, {240, 80}), Icon("star"), Color::Hex(0x9be7ff));
    panel.textTime =
        Theme::AddLabel(*window.body, "Time", Place::TopRight({20, 8}, {700, 80}), "", 44, Colors::White, Align::Right);
    Object& row = AddRect(*window.body, "Offers", Place::Fill({10, 96, 10, 10}));
    row.Add<RowLayout>(24.0f);
    constexpr int Offers = 4;
    for (int index = 0; index < Offers; ++index) {
        const auto card =
            Theme::AddCard(row, fmt::format("Offer{}", index), Place::Sized({320, 500}), Color::Hex(0x6fd3ff));
        Object& face = *card.root;
        auto& slot = face.Add<SlotChristmas>();
        slot.iconItem = Theme::AddPicture(face, "Icon", Place::Top({0, 70}, {220, 220}));
        slot.textName = Theme::AddLabel(face, "Name", Place::Top({0, 300}, {300, 70}), "", 36);
        const auto buy =
            Theme::AddButton(face, "Buy", Place::Bottom({0, 24}, {260, 110}), "", Hue::Green, Icon("star"));
        slot.buyButton = buy.button;
        buy.button->onClick.Add(&slot, &SlotChristmas::ClickButtonBuy);
        slot.textPrice = Theme::AddLabel(buy.button->object(), "Price", Place::Fill({70, 8, 10, 8}), "", 52);
        slot.Purchased =
            Theme::AddLabel(face, "Bought", Place::Center({0, 30}, {300, 90}), "BOUGHT", 64, Hue::Green).object();
        slot.Purchased->SetActive(false);
        panel.slots.emplace_back(slot);
    }
    return panel;
}

UpgradePanel& AddBaseUpgrade(Object& parent) {
    auto& panel = AddPopUp<UpgradePanel>(parent, "UpgradeBase", Layout::Order::Window);
    Object& root = panel.object();
    const auto window = Theme::AddWindow(root, "Base Upgrade", {1200, 800}, Hue::Green, Icon("upgrade"));
    window.close->onClick.Add(&panel, &UpgradePanel::Close);
    BindKey(window.close->object(), Key::Escape);
    Object& body = *window.body;
    panel.txtLevel = Theme::AddLabel(body, "Level", Place::TopStrip(70, {10, 6}), "", 54);
    Object& board = AddRect(body, "Board", Place::Fill({0, 80, 0, 0}));
    panel.board = board;

    Object& rewards = AddRect(board, "Rewards", Place::TopStrip(120, {10, 0}));
    rewards.Add<RowLayout>(20.0f);
    const auto reward = [&](const char* name, const char* icon, Ref<Text>& value) {
        Object& cell = Theme::AddSurface(rewards, name, Place::Sized({240, 110}), Surface::Rounded, Hue::Sand).object();
        Theme::AddPicture(cell, "Icon", Place::Left({12, 0}, {70, 70}), Icon(icon));
        value = Theme::AddLabel(cell, "Value", Place::Fill({90, 0, 10, 0}), "", 50);
    };
    reward("Profit", "income", panel.txtProfit);
    reward("LockTime", "lock", panel.txtLockTime);
    reward("Luck", "star", panel.txtLuck);
    reward("OfflineEarn", "clock", panel.txtOfflineEarn);

    Object& needs = AddRect(board, "Needs", Place::Fill({40, 140, 40, 150}));
    needs.Add<RowLayout>(16.0f);
    panel.upgradeNeed = needs;
    const auto makeSlot = [](Object& where) -> Ref<SlotUpgrade> {
        Object& cell = Theme::AddSurface(where, "Need", Place::Sized({250, 230}), Surface::Rounded, Hue::Sand).object();
        auto& slot = cell.Add<SlotUpgrade>();
        slot.txtNameSlot = Theme::AddLabel(cell, "Name", Place::TopStrip(90, {10, 10}), "", 36);
        slot.txt = Theme::AddLabel(cell, "Amount", Place::Fill({10, 100, 10, 20}), "", 60, Hue::Yellow);
        slot.check = Theme::AddPicture(cell, "Check", Place::TopRight({-14, -14}, {70, 70}), Icon("check")).object();
        return slot;
    };
    panel.makeSlot = makeSlot;
    panel.slotGoldNeed = makeSlot(needs);
    const auto buy = Theme::AddButton(board, "UpgradeBase", Place::Bottom({0, 16}, {380, 120}), "Upgrade", Hue::Green);
    panel.btnUpgrade = buy.button;
    buy.button->onClick.Add(&panel, &UpgradePanel::ClickUpgrade);
    return panel;
}

OutfitPanel& AddOutfitPanel(Object& parent) {
    auto& panel = AddPopUp<OutfitPanel>(parent, "OutfitPanel", Layout::Order::Window);
    Ormund::DressOutfitPanel(panel);
    return panel;
}

/// One award of the ladder or of the board: its icon and gold, a tick once taken and an arrow over the next one.
SlotBonusReward& AddBonusSlot(Object& row, std::string name, Vec2 size) {
    Object& cell = Theme::AddSurface(row, std::move(name), Place::Sized(size), Surface::Rounded, Hue::Sand).object();
    auto& slot = cell.Add<SlotBonusReward>();
    const float side = std::min(size.x - 20, size.y - 70);
    slot.imgIcon = Theme::AddPicture(cell, "Icon", Place::Top({0, 10}, Vec2(side)), Icon("coin"));
    slot.txtAward = Theme::AddLabel(cell, "Award", Place::BottomStrip(50, {4, 8}), "", 38, Hue::Yellow);
    slot.check = Theme::AddPicture(cell, "Taken", Place::TopRight({-10, -10}, {56, 56}), Icon("check")).object();
    slot.arrow = Theme::AddPicture(cell, "Next", Place::Top({0, -52}, {56, 56}), Icon("down")).object();
    slot.check->SetActive(false);
    slot.arrow->SetActive(false);
    return slot;
}

/// The ad break: the countdown over the ladder of bonuses, and the board of ten videos that ends the breaks.
AdsBonusRewardPanel& AddAdBreak(Object& parent) {
    auto& panel = AddPopUp<AdsBonusRewardPanel>(parent, "AdBreak", Layout::Order::AdBreak);
    panel.spriteCollection = {{ButtonSettingType::Gray, Hue::Gray},
                              {ButtonSettingType::Gray_two, Hue::Gray},
                              {ButtonSettingType::Green_two, Hue::Green},
                              {ButtonSettingType::Yellow, Hue::Yellow}};
    const auto window = Theme::AddWindow(panel.object(), "Break time!", {1500, 840}, Hue::Orange, Icon("gift"));
    window.close->object().SetActive(false);  // the break ends with its bonus
    Object& body = *window.body;

    Object& ladder = AddRect(body, "Ladder", Place::Fill());
    panel.boardGetReward = ladder;
    Object& wait = AddRect(ladder, "CoolDown", Place::TopStrip(150, {10, 0}));
    Theme::AddLabel(wait, "Caption", Place::Left({40, 0}, {700, 100}), "A short break in", 56, Colors::White,
                    Align::Left);
    panel.txtCount = Theme::AddLabel(wait, "Count", Place::Right({60, 0}, {200, 140}), "3", 120, Hue::Yellow);
    panel.coolDown = wait;
    panel.takeReward =
        Theme::AddLabel(ladder, "TakeReward", Place::TopStrip(150, {10, 0}), "Thanks for waiting! Take your bonus:", 56)
            .object();
    Object& awards = AddRect(ladder, "Awards", Place::Fill({20, 210, 20, 180}));
    awards.Add<RowLayout>(40.0f);
    const auto& bonuses = ::RawRewardInterData::Load().rawRewardInters;
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        panel.listSlotBonus.emplace_back(AddBonusSlot(awards, fmt::format("Bonus{}", i), {260, 250}));
    const auto take = Theme::AddButton(ladder, "GetBonus", Place::Bottom({-280, 20}, {480, 130}), "Take bonus");
    panel.btnGetBonus = take.button;
    panel.imgButtonGetBonus = take.plate;
    BindKey(take.button->object(), Key::Enter);
    const auto free =
        Theme::AddButton(ladder, "RemoveAds", Place::Bottom({280, 20}, {480, 130}), "No more breaks", Hue::Yellow);
    panel.btnRemoveAds = free.button;
    panel.imgButtonRemoveAds = free.plate;

    Object& board = AddRect(body, "RemoveAdsBoard", Place::Fill());
    panel.boardRemoveAds = board;
    Theme::AddLabel(board, "Caption", Place::TopStrip(90, {10, 0}), "Ten videos end the breaks for good", 50);
    Object& steps = AddRect(board, "Steps", Place::Fill({10, 150, 10, 200}));
    steps.Add<RowLayout>(16.0f);
    constexpr int BoardSlots = 10;
    for (int i = 0; i < BoardSlots; ++i) {
        if (i > 0) {
            panel.listLines.emplace_back(Theme::AddSurface(steps, fmt::format("Line{}", i), Place::Sized({14, 12}),
                                                           Surface::Rounded, Colors::White));
        }
        panel.listSlotRemoveAds.emplace_back(AddBonusSlot(steps, fmt::format("Step{}", i), {112, 170}));
    }
    Theme::AddLabel(board, "Left", Place::BottomLeft({40, 40}, {300, 110}), "Videos left:", 44, Colors::White,
                    Align::Left);
    panel.txtCountAds =
        Theme::AddLabel(board, "Count", Place::BottomLeft({330, 40}, {120, 110}), "10", 64, Hue::Yellow);
    const auto watch = Theme::AddVideoButton(board, "WatchVideo", Place::Bottom({100, 20}, {420, 130}), "Watch");
    panel.btnWatchVideo = watch.button;
    const auto back = Theme::AddButton(board, "Back", Place::BottomRight({40, 20}, {300, 130}), "Back", Hue::Blue);
    panel.btnClose = back.button;
    board.SetActive(false);
    return panel;
}

/// The two covers of a change of server: the first darkens the screen and names the server; the second, in front of
/// it, takes it away as it starts and clears the screen.
void AddServerFades(UIMainManager& ui, Object& root) {
    const auto cover = [&](const char* name, float from, float to) -> OverlayFade& {
        Object& overlay = AddRect(root, name).SetActive(false);
        overlay.Add<Canvas>(Layout::Order::Coins);
        Theme::AddSurface(overlay, "Shade", Place::Fill(), Surface::Rounded, Hue::Shade);
        auto& fade = overlay.Add<OverlayFade>();
        fade.group = overlay.Add<Group>(from);
        fade.from = from;
        fade.to = to;
        return fade;
    };
    OverlayFade& in = cover("ServerFadeIn", 0, 1);
    ui.fadeText = Theme::AddLabel(in.object(), "Server", Place::Center({0, 0}, {1200, 120}), "", 72);
    ui.animatorIn = in.object();
    OverlayFade& out = cover("ServerFadeOut", 1, 0);
    out.duration = 0.6f;
    auto& ending = out.object().Add<FadeOUT>();
    out.onStart = {&ending, &FadeOUT::OnStart};
    out.onComplete = {&ending, &FadeOUT::OnComplete};
    ui.animatorOut = out.object();
}

}  // namespace

UIMainManager& AddInterface(Object& root) {
    root.Add<Canvas>(Layout::Order::Controls);
    auto& ui = root.Add<UIMainManager>();
    ui.touchField = AddTouchField(root);
    ui.joystick = Theme::AddJoystick(root, "Move");
    ui.inGamePanel = AddHud(root);
    AddInventory(ui, ui.inGamePanel->object(), Place::BottomRight({320, 70}, {180, 180}),
                 Place::Left({24, -240}, {130, 130}), Layout::Order::Window);
    ui.infoPanel = AddInfoBar(root);
    AddFlights(ui, ui.inGamePanel->object());
    ui.warningPanel = WarningPanelTemplate(Layout::Order::Notice).Instantiate({.parent = root});
    // Below the badges of laid traps and the captions under the menu, which the banner would cover.
    Rect::Of(ui.warningPanel->canvasGroup->object()).SetPlace(Place::Top({0, 320}, {1000, 130}));
    AddSmallPanels(ui, root);
    ui.upgradePanelTemplate = {"UpgradePowerPanel", MakeUpgradePanel};
    ui.collectionPanelTemplate = {"LvCollectionPanel", MakeCollectionPanel};
    ui.leaderboardManager = root.AddChild("LeaderBoardManager").Add<LeaderBoardManager>();
    ui.snowShop = AddSnowShop(root);
    ui.upgradeBasePanel = AddBaseUpgrade(root);
    ui.closeUpIndex = AddCloseUpIndex(root);
    ui.showcaseCloseUp = AddShowcaseCloseUp(root);
    ui.outfitPanel = AddOutfitPanel(root);
    ui.adsBonusRewardPanel = AddAdBreak(root);
    ui.chestPanel = Ormund::AddTreasureChestPanel(root, Layout::Order::Window);
    AddServerFades(ui, root);
    ui.shopOutfitPanelTemplate = Shared::SkinShopTemplate<ShopOutfitPanel, OutfitItem>(
        {.sortingOrder = Layout::Order::Window,
         .cashSkinsSoldIn = MiniGameID::Vannoch,
         .click =
             [] {
                 if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
             },
         .hidden = {std::begin(ShopOutfitPanel::Hidden), std::end(ShopOutfitPanel::Hidden)}});
    ui.leaderBoardPanelTemplate = {"LeaderBoardPanel",
                                   [manager = ui.leaderboardManager](Object& panelRoot) -> LeaderBoardPanel& {
                                       return MakeLeaderBoardPanel(panelRoot, manager);
                                   }};
    return ui;
}

}  // namespace Lunvik
