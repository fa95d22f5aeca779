/*
 * Builds the round's interface under one root canvas and wires the controls to the panels behind
 * them. AddInterface leads: it lays the touch field and stick lowest, then the HUD and the info
 * bar, then the notices and windows, with sorting orders taken from Order. The helpers fill the
 * fields of a panel and return it, and AddInterface passes those references on to the UI manager,
 * the game controller and other panels, so the order of its steps matters. Some windows are built
 * here and wait for a tap, while the chest, the collection and the skin shop are only registered
 * as templates.
 */
#include "core/ui/ui_panel.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/collection_panel.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ormund_shop_panel.h"
#include "modes/ormund/hud/outfit_panel.h"
#include "modes/ormund/hud/setting_panels.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/hud/upgrade_panel.h"
#include "modes/ormund/interface/display/zibbit_model.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/interface/profile/pref_keys.h"
#include "modes/ormund/interface/progress/leaderboard_panel.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/inventory/inventory_template.h"
#include "modes/shared/skin_shop/skin_shop_template.h"
#include "modes/shared/upgrade/upgrade_window.h"

namespace Ormund {

namespace {

using namespace Art;
using Handler = void (InGamePanel::*)();

namespace Order {
// Sorting orders of the layers, where a higher one is drawn over a lower one. A notice at 40 thus
// shows over a window at 20, and the HUD at 10 over the touch field and stick at 0.
inline constexpr int Controls = 0, Hud = 10, Window = 20, Notices = 40;
}

/// A round button that comes and goes, with its word above it.
Object& AddContextual(InGamePanel& hud, Object& parent, const char* name, const Place& place, const char* icon,
                      Color color, Key key, Handler handler) {
    const auto parts = Shared::AddAction(parent, name, place, icon, color, key);
    Object& button = Shared::OnClick(parts, hud, handler);
    // The name is also the caption the player reads, so renaming the button changes the text on
    // screen.
    Theme::AddLabel(button, "Caption", Place::Top({0, -52}, {260, 56}), name, 48);
    return button;
}

void AddActions(InGamePanel& hud) {
    // AddInterface finds this object by the name "Actions" and passes it to AddInventory, so the
    // name must stay the same in both places.
    Object& actions = AddRect(hud.object(), "Actions");
    Shared::OnClick(
        Shared::AddAction(actions, "Jump", Place::BottomRight({70, 70}, {230, 230}), "jump", Hue::Blue, Key::Space),
        hud, &InGamePanel::OnJumpClick);

    const Place contextual = Place::BottomRight({330, 150}, {200, 200});
    // Buy and Steal share one place and the E key, so the two must not be shown together.
    hud.buyZibbitBtn =
        AddContextual(hud, actions, "Buy", contextual, "coin", Hue::Green, Key::E, &InGamePanel::OnBuyClick);
    hud.stealZibbitBtn =
        AddContextual(hud, actions, "Steal", contextual, "carry", Hue::Pink, Key::E, &InGamePanel::OnStealClick);
    hud.sellZibbitBtn = AddContextual(hud, actions, "Sell", Place::BottomRight({330, 400}, {200, 200}), "cash",
                                      Hue::Orange, Key::Q, &InGamePanel::OnSellClick);
    hud.sellPriceTxt =
        Theme::AddLabel(*hud.sellZibbitBtn, "Price", Place::Top({0, -104}, {260, 56}), "", 48, Hue::Yellow);

    hud.exitVehicleBtn = AddContextual(hud, actions, "Get off", Place::BottomRight({330, 400}, {200, 200}), "run",
                                       Hue::Purple, Key::X, &InGamePanel::OnExitVehicleClick);
    hud.imgExitVehicle = hud.exitVehicleBtn->FindChild("Icon")->Find<Image>();  // the ride's picture, once ridden

    // The two boosters: a video mark while they can be had, the time left while they run.
    const auto booster = [&](const char* name, const Place& place, Color color, Key key, Handler handler,
                             Ref<Object>& button, Ref<Object>& videoMark, Ref<Text>& time) {
        // The last three parameters are the HUD's own fields, filled here by reference, so one
        // recipe serves both boosters.
        const auto parts = Shared::AddMenuEntry(hud.object(), name, place, "video", color, key);
        button = Shared::OnClick(parts, hud, handler);
        videoMark = parts.icon->object();
        time = Theme::AddLabel(*button, "Time", Place::Right({-150, 0}, {160, 50}), "", 40, Hue::Yellow);
    };
    booster("Freeze", Place::TopLeft({36, 412}, {132, 132}), Hue::Blue, Key::Z, &InGamePanel::OnFreezeClick,
            hud.freezeBtn, hud.iconAdsButtonFreezeAI, hud.freezeTxt);
    booster("x2 Gold", Place::TopLeft({204, 236}, {132, 132}), Hue::Yellow, Key::G, &InGamePanel::ClickBonusGold,
            hud.btnBonusGold, hud.iconAdsButtonBonusGold, hud.txtTimeBonusGold);
    for (const auto& time : {hud.freezeTxt, hud.txtTimeBonusGold}) time->object().SetActive(false);

    Shared::OnClick(
        Shared::AddMenuEntry(hud.object(), "Index", Place::TopLeft({36, 588}, {132, 132}), "book", Hue::Pink, Key::B),
        hud, &InGamePanel::OnCollectionClick);

    // The board sits under the settings, its place beside it.
    const auto board = Shared::AddMenuEntry(hud.object(), "Board", Place::TopRight({24, 176}, {130, 130}), "trophy",
                                            Hue::Yellow, Key::L);
    // Kept as a button because AddInterface adds a second listener to it: a tap runs
    // ClickButtonLeaderBoard and also the board's ShowLeaderBoard.
    hud.btnLeaderBoard = board.button;
    hud.txtRankCup = Theme::AddLabel(Shared::OnClick(board, hud, &InGamePanel::ClickButtonLeaderBoard), "Rank",
                                     Place::Left({-214, 0}, {200, 56}), "", 44, Hue::Yellow, Align::Right);

    const auto upgradeEntry = Shared::AddMenuEntry(hud.object(), "Upgrade", Place::TopLeft({204, 588}, {132, 132}),
                                                   "upgrade", Hue::Green, Key::U);
    hud.btnUpgrade = upgradeEntry.button;
    Object& upgrade = Shared::OnClick(upgradeEntry, hud, &InGamePanel::CLickButtonUpgrade);
    // AddBadge hands back the inner part, and its parent is the dot. Hiding the parent takes both
    // away.
    hud.redDotUpgrade = Theme::AddBadge(upgrade, "!").object().parent();
    hud.redDotUpgrade->SetActive(false);
    // Beside the button, as the boosters' times are: under it the stick's ring would touch it.
    hud.txtPercentUpgrade =
        Theme::AddLabel(upgrade, "Percent", Place::Right({-150, 0}, {160, 50}), "", 40, Hue::Yellow);

    hud.houseBackBtn = Shared::OnClick(
        Shared::AddMenuEntry(hud.object(), "Home", Place::TopLeft({36, 236}, {132, 132}), "home", Hue::Orange, Key::H),
        hud, &InGamePanel::OnHouseBackClick);
}

InGamePanel& AddHud(Object& root) {
    auto& hud = Shared::AddOverlay<InGamePanel>(root, "Hud", Order::Hud);
    Object& layer = hud.object();
    hud.cupTxt = Theme::AddCounter(layer, "Cups", Place::TopLeft({36, 124}, {240, 88}), Icon("trophy"));
    hud.txtQuantityZibbit =
        Theme::AddCounter(layer, "Collected", Place::TopLeft({292, 124}, {260, 88}), Icon("zibbit"));
    // What is always the player's, under the board's button.
    const auto badge = [&](const char* name, float y, const char* text, Color color) {
        // The plate is the label's parent, and it is the plate that is returned, so switching the
        // badge off leaves no empty plate behind. Badges are 58 high and 68 apart, and the first,
        // at 330, clears the board's button, which ends at 306.
        Text& label = Theme::AddNotice(layer, name, Place::TopRight({24, y}, {300, 58}), text, color);
        return Ref<Object>(label.object().parent());
    };
    hud.Luckx10 = badge("Luck", 330, "LUCK x10", Hue::Green.Darker(0.35f));
    hud.GoldX2 = badge("GoldBonus", 398, "GOLD x2", Hue::Orange.Darker(0.3f));
    hud.serverMode = badge("Server", 466, "PRIVATE SERVER", Hue::Purple.Darker(0.3f));
    for (const auto& shown : {hud.Luckx10, hud.GoldX2, hud.serverMode}) shown->SetActive(false);
    // The traps placed at home, each kind by its picture.
    const auto placed = [&](const char* name, float y, WeaponType trap) {
        // Here the label is returned, not its parent, so that the count can be written to it. To
        // show the counter, the parent has to be switched on.
        Text& label = Theme::AddCounter(layer, name, Place::BottomRight({600, y}, {180, 54}), WeaponSprite(trap));
        label.object().parent()->SetActive(false);
        return Ref(label);
    };
    hud.txtBearTrapUsedQuantity = placed("BearTrapsPlaced", 420, WeaponType::BearTrap);
    hud.txtSpikeTrapUsedQuantity = placed("SpikesPlaced", 360, WeaponType::SpikeTrap);
    hud.txtGunTurretUsedQuantity = placed("TurretsPlaced", 300, WeaponType::GunTurret);
    hud.shieldTxt = Theme::AddCounter(layer, "Shields", Place::Top({-140, 24}, {220, 88}), Icon("shield"));
    hud.keyTxt = Theme::AddCounter(layer, "Keys", Place::Top({140, 24}, {220, 88}), Icon("lock"));
    AddActions(hud);
    return hud;
}

InfoPanel& AddInfoBar(Object& root) {
    auto& info = Shared::AddOverlay<InfoPanel>(root, "InfoBar", Order::Hud);
    Object& layer = info.object();
    // AddInterface turns this frame into a button by way of the face's parent, so the face must
    // stay its direct child.
    Object& frame =
        Theme::AddSurface(layer, "Avatar", Place::TopLeft({36, 24}, {88, 88}), Surface::Knob, Hue::Blue).object();
    info.imgAvatar = Theme::AddPicture(frame, "Face", Place::Center({76, 76}));
    info.defaultAva = Hub().commonSpriteCollection.GetOutfit(CharacterType::Default);
    info.girlDefaultAva = Hub().commonSpriteCollection.GetOutfit(CharacterType::GirlDefault);
    info.txtGold = Shared::AddCashCounter(layer, "Gold", Place::TopLeft({136, 24}, {340, 88}));
    info.btnSetting = AddSettingsButton(layer);
    info.btnOutFit =
        Theme::AddMenuButton(layer, "Skins", Place::TopRight({176, 24}, {130, 130}), Icon("skin"), "", Hue::Orange)
            .button;
    BindKey(info.btnOutFit->object(), Key::K);
    info.txtSeason =
        Theme::AddLabel(layer, "Season", Place::Top({0, 124}, {1000, 60}), "", 40, Hue::Orange.Lighter(0.4f));
    info.seasonBar = info.txtSeason->object();
    return info;
}

// Given to a template as its recipe, so it runs when the book is instantiated, not when the
// interface is built.
CollectionPanel& MakeCollectionPanel(Object& root) {
    auto& panel = MakePopUp<CollectionPanel>(root, Order::Window);
    const auto [book, window] = Shared::AddBookWindow(root, {"Normal", "Golden", "Diamond", "Rainbow", "Cursed"});
    panel.book = book;
    panel.UiElement().useBackground = false;  // the close-up shows the turntable's view undimmed
    panel.window = window.frame;
    Object& corner = AddRect(*window.frame, "Preview", Place::TopLeft({150, 14}, {440, 90}));
    panel.preview = Theme::AddPicture(corner, "Picture", Place::Left({0, 0}, {90, 90}));
    // A tap on the corner shows the chosen kind close up.
    corner.Add<Button>().onClick.Add(&panel, [&panel] { panel.ShowCloseUp(true); });
    Theme::AddLabel(panel.preview->object(), "3D", Place::BottomRight({-12, -8}, {64, 40}), "3D", 32, Hue::Yellow);
    panel.previewName =
        Theme::AddLabel(corner, "Name", Place::Fill({100, 0, 0, 0}), "", 34, Colors::White, Align::Left);
    window.close->onClick.Add(&panel, &CollectionPanel::Close);

    // Close up, the turntable's camera shows the chosen kind on the left, where a swipe turns it.
    Object& closeUp = AddRect(root, "CloseUp", Place::Fill());
    // The close-up is a child of the root, not of the window, so the window can be hidden while
    // the close-up stays up.
    panel.closeUp = closeUp;
    Object& card = Theme::AddSurface(closeUp, "Card", Place::Right({60, 0}, {620, 560}), Surface::Rounded,
                                     Hue::Ink.WithAlpha(0.8f))
                       .object();
    panel.closeUpName = Theme::AddLabel(card, "Name", Place::TopStrip(200, {20, 30}), "", 56, Colors::White);
    Theme::AddLabel(card, "Hint", Place::Center({0, 30}, {560, 80}), "Swipe on the left to turn it", 38, Hue::Yellow);
    // Called "Close" like every other way out of a panel, though it reads "Back": it returns to the book.
    const auto back = Theme::AddButton(card, "Close", Place::Bottom({0, 40}, {360, 120}), "Back", Hue::Blue);
    back.button->onClick.Add(&panel, [&panel] { panel.ShowCloseUp(false); });
    BindKey(back.button->object(), Key::Escape);
    closeUp.SetActive(false);
    // By this time the round may have no controller, or one without a turntable. The book is then
    // still made, and only the swipe is left unwired.
    if (const auto game = GameController::Instance(); game && game->_renderModelManager)
        game->_renderModelManager->collectionPanel = root;  // the swipe turns the model while the book is open
    return panel;
}

// Unlike the book, this window is built at once, since both the controller and the HUD hold a
// reference to it. It starts hidden and its lines are empty: the listener in AddInterface calls
// SetInfo before Open.
UpgradePanel& AddUpgradePanel(Object& parent) {
    auto& panel = AddPanel<UpgradePanel>(AddRect(parent, "UpgradePanel"), Order::Window);
    StartHidden(panel);
    const auto window = Shared::AddUpgradeWindow(panel, "House Upgrade", 2);
    window.close->onClick.Add(&panel, &UpgradePanel::Close);
    Object& body = *window.body;
    panel.levelTxt = Theme::AddLabel(body, "Level", Place::Sized({1200, 90}), "", 60, Hue::Yellow);
    panel.termsTxt = Theme::AddLabel(body, "Terms", Place::Sized({1200, 70}), "", 44);
    panel.requirementTxt = Theme::AddLabel(body, "Needs", Place::Sized({1200, 70}), "", 40);
    const auto buy =
        Theme::AddButton(body, "Upgrade", Place::Sized({360, 116}), "Upgrade", Hue::Green, Icon("upgrade"));
    buy.button->onClick.Add(&panel, &UpgradePanel::OnBuyClick);
    panel.buyBtn = buy.button->object();
    panel.imgBtnUpgrade = buy.plate;
    return panel;
}

namespace Board {
// Shared by the rows, the panel's scroll arithmetic and StaysInBoard. A change here reaches the
// three together, which keeps the climbing row the size of the row beneath it.
inline constexpr float Width = 1160, RowHeight = 96, Spacing = 14;
}

/// One row of the board: a plate, the place or a medal, a flag, the name and the cups.
LeaderBoard::LeaderBoardItem& MakeBoardRow(Object& root) {
    using namespace Board;
    Rect::Of(root).SetPlace(Place::Sized({Width, RowHeight}));
    auto& item = root.Add<LeaderBoard::LeaderBoardItem>();
    // The row's contents sit on this face and not on the root, so the face can be hidden or moved
    // while the root keeps its place in the list.
    Object& face = AddRect(root, "Face", Place::Fill());
    item.face = face;
    Theme::AddSurface(face, "Plate", Place::Fill(), Surface::Rounded, Hue::Ink.Lighter(0.15f));
    item.playerIndicator = Theme::AddSurface(face, "You", Place::Fill(), Surface::Rounded, Hue::Purple);
    item.rankText = Theme::AddLabel(face, "Rank", Place::Left({16, 0}, {120, 80}), "", 44, Colors::White);
    constexpr Color Medals[] = {Color::Hex(0xffd335), Color::Hex(0xd7dbe8), Color::Hex(0xd08a4e)};
    // Pointers to the three fields let one loop fill them: at i = 1 the second medal is made,
    // reads 2 and goes to Rank2Image. The medals stand where the rank text stands, so a row should
    // show one or the other.
    Ref<Image>* medals[] = {&item.Rank1Image, &item.Rank2Image, &item.Rank3Image};
    for (int i = 0; i < 3; ++i) {
        Image& medal = Theme::AddSurface(face, fmt::format("Medal{}", i + 1), Place::Left({40, 0}, {76, 76}),
                                         Surface::Knob, Medals[i]);
        Theme::AddLabel(medal.object(), "Place", Place::Fill(), std::to_string(i + 1), 44, Hue::Ink);
        *medals[i] = medal;
    }
    item.nationImage = Theme::AddPicture(face, "Flag", Place::Left({150, 0}, {72, 48}));
    // The columns are laid out for a width of 1160: the name runs from 244 to 804, and the cups
    // start at 1160 - 96 - 240 = 824, which leaves 20 between them. A wider name has to take its
    // room from that gap.
    item.nameText = Theme::AddLabel(face, "Name", Place::Left({244, 0}, {560, 80}), "", 44, Colors::White, Align::Left);
    item.cupPointText =
        Theme::AddLabel(face, "Cups", Place::Right({96, 0}, {240, 80}), "", 44, Hue::Yellow, Align::Right);
    Theme::AddPicture(face, "Cup", Place::Right({20, 0}, {64, 64}), Icon("trophy"));
    return item;
}

/// The player's row, lifted over the board while it climbs: the more it swells, the narrower it is laid, so that it
/// never reaches past the board's edges; at its own size it covers a row exactly.
class StaysInBoard final : public Component {
public:
    // Runs after the frame's updates, so it works from the scale they have left.
    void OnLateUpdate() override {
        const auto board = object().parent();
        if (!board) return;
        // The floor of 0.001 keeps a zero scale out of the division below.
        const float scale = std::max(transform().localScale().x, 1e-3f);
        // The drawn width is size times scale. On a board 1200 wide, a scale of 1.25 gives 1200 /
        // 1.25 = 960, which is drawn 1200 wide; at scale 1 the row keeps its own 1160.
        const float width = std::min(Board::Width, Rect::Of(*board).size().x / scale);
        Rect& row = Rect::Of(object());
        // Differences up to half a unit are ignored, so the row is not laid out afresh for
        // rounding noise.
        if (std::abs(row.size().x - width) > 0.5f) row.SetSize({width, Board::RowHeight});
    }
};

LeaderBoard::LeaderBoardPanel& AddLeaderboardPanel(Object& parent) {
    Object& root = AddRect(parent, "LeaderboardPanel");
    auto& panel = MakePopUp<LeaderBoard::LeaderBoardPanel>(root, Order::Window);
    const auto window = Theme::AddWindow(root, "Most Cups", {1300, 1000}, Hue::Purple, Icon("trophy"));
    window.close->onClick.Add(&panel, &LeaderBoard::LeaderBoardPanel::Close);
    Object& board = AddRect(*window.body, "Board", Place::Fill());
    panel.leaderboardPanel1 = board;
    ScrollView& list = Theme::AddList(board, "Rows", Place::Fill());
    panel.scrollRect = list;
    panel.itemsContainer = list.content();
    panel.itemPrefab = {"Row", MakeBoardRow};
    panel.itemHeight = Board::RowHeight;
    panel.itemSpacing = Board::Spacing;
    panel.padding = Board::Spacing;
    // Comes to 1000 - 164 - 28 = 808, and the 1000 is the window's height given above, so the two
    // must change together. With 110 from one row to the next, about seven rows fit.
    panel.viewHeight = 1000 - 164 - 2 * Board::Spacing;
    // The player's row while it climbs, over the list.
    panel.externalPlayerItem = panel.itemPrefab.Instantiate({.parent = board});
    panel.externalPlayerItem->object().Add<StaysInBoard>();
    panel.externalPlayerItem->object().SetActive(false);
    // The board starts hidden apart from its window, so showing the panel alone is not enough to
    // bring up the rows.
    board.SetActive(false);
    return panel;
}

SelectSkinPanel& AddSelectSkinPanel(Object& parent) {
    Object& root = AddRect(parent, "SelectSkinPanel");
    auto& panel = MakePopUp<SelectSkinPanel>(root, Order::Window);
    const auto window = Theme::AddWindow(root, "Choose your player", {1100, 760}, Hue::Blue, Icon("skin"));
    window.close->onClick.Add(&panel, &SelectSkinPanel::Close);  // the choice can wait
    // Makes one choice as a card that is a button over its whole face. The name is both the
    // object's and the title on the card.
    const auto card = [&](const char* name, float x, CharacterType skin, Color color) {
        const auto parts = Theme::AddCard(*window.body, name, Place::Center({x, 0}, {400, 520}), color);
        parts.picture->SetSprite(Hub().commonSpriteCollection.GetOutfit(skin));
        parts.title->SetText(name);
        return Ref(parts.root->Add<Button>());
    };
    // At 240 either side and 400 wide, the cards leave 80 between them.
    panel.btnSelectMen = card("Boy", -240, CharacterType::Default, Hue::Blue);
    panel.btnSelectWomen = card("Girl", 240, CharacterType::GirlDefault, Hue::Pink);
    panel.btnSelectMen->onClick.Add(&panel, &SelectSkinPanel::ClickSelectMen);
    panel.btnSelectWomen->onClick.Add(&panel, &SelectSkinPanel::ClickSelectWomen);
    return panel;
}

namespace Outfits {
inline constexpr Vec2 Window = Shared::OutfitWindow, Cell = Shared::CardSize;
}

OutfitPanel& AddOutfitPanel(Object& parent) {
    auto& panel = AddPopUp<OutfitPanel>(parent, "OutfitPanel", Order::Window);
    Shared::DressOutfitPanel(panel);
    return panel;
}

// In the candy world the outfits are a look-book: every outfit in its frame, and whether it is the player's. The cards
// are laid out afresh at each opening, from the profile as it is then.
void FillLookBook(Transform& content) {
    // The old cards go first, or a second opening would add a full set after the first.
    for (const auto& card : content.object().children()) card->DestroyNow();
    const auto& owned = Profile().outfitProfile.skinUnlocked;
    for (const RawOutfit& row : Manager().tables.rawOutfitData.rawOutfits) {
        Object& card = AddRect(content.object(), "Look_" + EnumName(row.CharacterType), Place::Sized(Outfits::Cell));
        Object& face = Theme::AddSurface(card, "Frame", Place::Fill(), Surface::Plate, Hue::Gray).object();
        Theme::AddPicture(face, "Picture", Place::Top({0, 14}, {150, 150}),
                          Hub().commonSpriteCollection.GetOutfit(row.CharacterType));
        // An outfit that the profile does not list gets the lock, and so does each one while the
        // list is empty.
        const bool isOwned = std::ranges::find(owned, row.CharacterType) != owned.end();
        Theme::AddPicture(face, isOwned ? "Owned" : "Lock", Place::TopRight({6, 6}, {64, 64}),
                          Icon(isOwned ? "check" : "lock"));
        Theme::AddLabel(face, "Cups", Place::Bottom({0, 20}, {200, 48}), "+" + std::to_string(row.Cup), 40,
                        Hue::Yellow);
    }
}

// The window is made once and its grid stays empty until the opener is tapped, which fills it and
// then shows it. The listener belongs to the panel, and it holds the grid's content as a Ref that
// is tested before use, so a grid that has gone is skipped.
OutfitCubelandPanel& AddOutfitCubelandPanel(Object& parent, Button& opener) {
    auto& panel = AddPopUp<OutfitCubelandPanel>(parent, "OutfitCubelandPanel", Order::Window);
    const auto window =
        Theme::AddWindow(panel.object(), "Cubeland Outfits", Outfits::Window, Hue::Purple, Icon("skin"));
    window.close->onClick.Add(&panel, [&panel] { panel.Hide(); });
    Ref<Transform> content = Theme::AddGrid(*window.body, "Outfits", Place::Fill(), Outfits::Cell).content();
    opener.onClick.Add(&panel, [&panel, content] {
        if (content) FillLookBook(*content);
        panel.Show();
    });
    return panel;
}

}  // namespace

void AddInterface(Object& object, GameController& root) {
    object.Add<Canvas>(Order::Controls);
    auto& ui = object.Add<UIMainManager>();
    ui._TouchField = AddTouchField(object);
    // The controller must already have its camera controller, for the touch field is handed to it
    // here.
    root._CameraController->_touchField = ui._TouchField;
    ui.joystickMove = Theme::AddJoystick(object, pThirdPersonController::Joystick);
    auto& hud = AddHud(object);
    root._inGamePanel = hud;
    ui.inGamePanel = hud;
    ui.infoPanel = AddInfoBar(object);
    // The flights need the gold counter of the info bar and the cup counter of the HUD, and the
    // inventory needs the HUD's "Actions" object, so both panels are built before this point.
    AddFlights(hud.object(), ui.infoPanel->txtGold, hud.cupTxt);
    AddInventory(ui, *hud.object().FindChild("Actions"),
                 {.useWeapon = Place::BottomRight({90, 330}, {180, 180}),
                  .inventory = Place::TopLeft({204, 412}, {132, 132}),
                  .panelOrder = Order::Window});

    Object& notices = AddWidget<Canvas>(object, "Notices", {}, Order::Notices).object();
    hud.notEnoughMoney = Shared::AddNotice(notices, "NoMoney", "Not enough gold!", Shared::AboveTheWindows);
    hud.noEmptySlot = Shared::AddNotice(notices, "NoSlot", "Your house is full! Sell a zibbit first.");
    hud.houseLocked = Shared::AddNotice(notices, "Locked", "This house is locked!");
    hud.warningPanel = WarningPanelTemplate(Order::Notices).Instantiate({.parent = object});
    hud.warningPanel->newerReplaces = true;  // a second theft is news too
    // Below the top row of the HUD and the season's lines, and inside the side columns on every screen shape: a
    // theft is read at a glance.
    Rect::Of(*hud.warningPanel->object().FindChild("Banner")).SetPlace(Place::Top({0, 330}, {900, 130}));
    // One panel, held by the controller and by the HUD. It must exist before the listener below,
    // which takes its bare pointer.
    root._upgradePanel = AddUpgradePanel(object);
    hud.upgradePanel = root._upgradePanel;
    hud.btnUpgrade->onClick.Add(hud.upgradePanel.Get(), [panel = hud.upgradePanel.Get()] {
        if (!GameController::Instance()) return;  // the round's scene is going
        // SetInfo comes before Open, so the panel is filled from the present state before it is
        // seen.
        panel->SetInfo();
        panel->Open();
    });
    ui.chestTemplate = ChestPanelTemplate();
    ui.collectionTemplate = {"CollectionPanel", MakeCollectionPanel};
    hud.leaderBoardPanel = AddLeaderboardPanel(object);
    hud.btnLeaderBoard->onClick.Add(hud.leaderBoardPanel.Get(), &LeaderBoard::LeaderBoardPanel::ShowLeaderBoard);
    ui.selectSkinPanel = AddSelectSkinPanel(object);
    ui.settingPanel = Shared::AddHouseSettings<SettingPanel>(object, Order::Window);
    // The face in the bar changes the player's choice; the speaker beside the settings has the mode's switches.
    SelectSkinPanel* choice = ui.selectSkinPanel.Get();
    // The face has no button of its own, so one is added to the frame around it. The choice panel
    // is both the listener's owner and what the lambda points to.
    ui.infoPanel->imgAvatar->object().parent()->Add<Button>().onClick.Add(choice, [choice] { choice->Open(); });
    Theme::AddMenuButton(ui.infoPanel->object(), "Sound", Place::TopRight({328, 24}, {130, 130}), Icon("sound"), "",
                         Hue::Teal)
        .button->onClick.Add(ui.settingPanel.Get(), [settings = ui.settingPanel.Get()] {
            settings->SetInfo();
            settings->Open();
        });
    // The mode's own outfits open beside the hub's skins, filled afresh each time; the candy world shows its own.
    auto& outfitsButton = *Theme::AddMenuButton(ui.infoPanel->object(), "Outfits",
                                                Place::TopRight({480, 24}, {130, 130}), Icon("crown"), "", Hue::Pink)
                               .button;
    // Built in both modes; the mode decides only which window the button opens.
    OutfitPanel* outfits = &AddOutfitPanel(object);
    // The mode is read once, while the interface is built, and counts as Normal if none is saved.
    // The button gets one of the two listeners, so a tap opens one window.
    if (Saved::Enum(PlayerPrefKey::GAME_MODE, GameMode::Normal) == GameMode::Cubeland) {
        AddOutfitCubelandPanel(object, outfitsButton);
    } else {
        outfitsButton.onClick.Add(outfits, [outfits] {
            outfits->SetInfo();
            outfits->Open();
        });
    }
    ui.adsBonusRewardPanel = AddPopUp<AdsBonusRewardPanel>(object, "AdBreak", Order::Window);
    // The shop's recipe goes to the pool, not to the UI manager as the chest's and the
    // collection's do.
    ObjectPool::Instance().shopPanel = Shared::SkinShopTemplate<OrmundShopPanel, OrmundSkinItem>(
        {.sortingOrder = Order::Window, .cashSkinsSoldIn = MiniGameID::Vannoch, .click = [] {
             // Looked up at each click, and without an audio manager the click is silent.
             if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
         }});
}

}  // namespace Ormund
