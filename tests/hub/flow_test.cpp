/*
 * Plays the hub as a player would: launch, choose a game, go home, with taps on named controls and
 * time moved on by RunSeconds and RunFrames. The fixture's story gathers a line when a mode is
 * built, cleaned up or saved, and TakeEvents hands over the reported events and empties them, so a
 * test that leaves events untaken finds them in its next check. Settings that a launch reads are
 * put in the store before it, while configuration and rows are changed on Hub() after it. The
 * SceneTools tests at the end do without the hub and use two bare scenes.
 */
#include "app/modes.h"
#include "art/layers.h"
#include "art/level/piece_meshes.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/data.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "hub/debug_options.h"
#include "hub/events.h"
#include "hub/flow/content_delivery.h"
#include "hub/flow/scene_tools.h"
#include "hub/panels/mini_game_item.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/save/saved.h"
#include "modes/fendly/mode.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/mode.h"
#include "modes/vannoch/mode.h"
#include "services/services.h"
#include "tests/hub/hub_test.h"

namespace Common {
namespace {

using Lines = std::vector<std::string>;
using Flow = HubTest;

TEST_F(Flow, AFirstRunEndsInFendlyAndAsksForACharacterOnce) {
    std::optional<CharacterType> dressedIn;
    // The optional starts empty, so the comparison after the tap also fails if the event never
    // comes.
    ListenAlways(&owner, [&](const SelectCharacterEvent& event) { dressedIn = event.CharacterType; });
    Launch();
    EXPECT_EQ(story, Lines{"Fendly built"});
    EXPECT_FALSE(HubUI().mainCamera->IsActiveAndEnabled());
    EXPECT_FALSE(CanTap("Games"));

    RunSeconds(1);
    // The question is up by now and keeps the settings out of reach until a character is chosen.
    EXPECT_FALSE(CanTap("Settings"));
    Tap("Girl");
    EXPECT_EQ(dressedIn, CharacterType::GirlDefault);
    EXPECT_EQ(Store::GetInt("SavedGender"), 1);
    EXPECT_EQ(Store::GetInt("skin_equip"), 8);

    GoHome();
    RunSeconds(2);
    EXPECT_FALSE(CanTap("Girl"));
}

TEST_F(Flow, StartUpEntersTheModeWhoseRecordAsksForItWhereverItIsListed) {
    ModeRecord fendly = Fendly::Mode();
    fendly.entersAtStartUp = false;
    // The flags are the reverse of the order in the list: Fendly stands first but does not ask, so
    // entering Vannoch shows that the flag decides and not the position.
    ModeRecord vannoch = Vannoch::Mode();
    vannoch.entersAtStartUp = true;
    Videos().reelSeconds = 0;
    App::LaunchWith({BareMode(std::move(fendly)), BareMode(std::move(vannoch))});
    RunSeconds(5.9f);
    EXPECT_EQ(story, Lines{"Vannoch built"});
    EXPECT_EQ(Hub().StartUpMode()->id, MiniGameID::Vannoch);

    // With no record asking any more, StartUpMode still has to return a mode, here Fendly, the
    // first in the list.
    Hub().modes[1].entersAtStartUp = false;
    EXPECT_EQ(Hub().StartUpMode()->id, MiniGameID::Fendly);
}

TEST_F(Flow, HomeCleansUpSavesAndReachesTheListEvenFromAPausedMode) {
    LaunchToModeList();
    Tap("Vannoch");
    EXPECT_TRUE(Shows("Wave Escape"));
    RunSeconds(2);
    EXPECT_EQ(TakeEvents(), Lines{"enter_mode:Vannoch:Vannoch"});

    // Stops scaled time as soon as the event comes, as a paused mode does. The way home must then
    // get by without scaled time, and must leave the scale at 1 for the hub.
    ListenAlways<ResumePanelOpenEvent>(&owner, [] { Time::SetScale(0); });
    GoHome();
    EXPECT_EQ(story, (Lines{"Vannoch built", "Vannoch cleaned up", "Vannoch saved"}));
    EXPECT_TRUE(CanTap("Fendly"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Flow, GravityAndTheCollisionMatrixAreAtTheirDefaultsAgainAtHome) {
    LaunchToModeList();
    Tap("Vannoch");
    RunSeconds(2);
    Physics::SetGravity({0, -30, 0});
    // Set as Player with Rival but read back as Rival with Player, since a pair has no order.
    // Layer 2 against itself covers the diagonal of the matrix.
    Physics::SetLayersCollide(Art::Layers::Player, Art::Layers::Rival, false);
    Physics::SetLayersCollide(2, 2, false);
    GoHome();
    EXPECT_EQ(Physics::Gravity(), Physics::DefaultGravity);
    EXPECT_TRUE(Physics::LayersCollide(Art::Layers::Rival, Art::Layers::Player));
    EXPECT_TRUE(Physics::LayersCollide(2, 2));
}

TEST_F(Flow, ErrorsAreHeardThoughTheGameSwitchesTheLogOff) {
    LogCapture log;
    LaunchToModeList();
    // No scene has this name, and the callback is empty, so the logged line is the only sign of
    // the failure that the test reads.
    HubUI().commonLoadingPanel->LoadMiniGame("Nowhere", 0, {});
    RunFrames(2);
    EXPECT_TRUE(log.Has("Không thể vào game Nowhere"));
}

TEST_F(Flow, ASecondRequestDuringALoadIsIgnored) {
    LaunchToModeList();
    // These calls go straight to the handlers and not through Tap, so a panel that covers the
    // buttons cannot be what stops the second request. The same holds for the two calls of Home:
    // the story must have one clean-up and one save.
    HubUI().slectModePanel->miniGameItems[0]->OnSelectMode();
    HubUI().slectModePanel->miniGameItems[1]->OnSelectMode();
    RunSeconds(2);
    HubUI().settingPanel->Home();
    HubUI().settingPanel->Home();
    RunSeconds(3);
    EXPECT_EQ(story, (Lines{"Fendly built", "Fendly cleaned up", "Fendly saved"}));
}

TEST_F(Flow, InterstitialsAreReportedOnlyWhenTheConfigurationAsksForThem) {
    LaunchToModeList();
    // Without this flag the same trip reports only enter_mode. With it there is one interstitial
    // on the way in and one on the way home, and the second is reported under Fendly although
    // Vannoch is the mode being left.
    Hub().commonGameConfig.is_show_inter_to_home = true;
    Tap("Vannoch");
    RunSeconds(2);
    GoHome();
    EXPECT_EQ(TakeEvents(),
              (Lines{"enter_mode:Vannoch:Vannoch", "show_interstitial:Vannoch", "show_interstitial:Fendly"}));
}

TEST_F(Flow, EscapeOpensAndClosesTheSettings) {
    Store::SetInt("I_C_C", 1);
    Launch();
    for (const bool open : {true, false, true}) {
        Input::Device::SetKey(Key::Escape, true);
        // The key goes down and up with no frame between, so a press has to count even if the key
        // is no longer held when the frame runs. Three presses open, close and open again, which
        // leaves the panel up for the tap on Music.
        Input::Device::SetKey(Key::Escape, false);
        RunSeconds(0.5f);
        EXPECT_EQ(HubUI().settingPanel->IsVisible(), open);
    }
    Tap("Music");
    EXPECT_FALSE(Hub().settingData.IsMusicOn);
    EXPECT_TRUE(Shows("OFF"));
}

TEST_F(Flow, TheOfflineNoticeFollowsTheNetworkAndNeverBlocksPlay) {
    Application::SetNetworkReachable(false);
    LaunchToModeList();
    EXPECT_TRUE(Shows("No connection"));
    Tap("Offline");  // tapped away, it stays away for as long as this loss lasts
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("No connection"));
    // Getting the network back ends the loss that was tapped away, so the next loss has to show
    // the notice again. Each change is given half a second to be noticed before the next one.
    Application::SetNetworkReachable(true);
    RunSeconds(0.5f);
    Application::SetNetworkReachable(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("No connection"));
    Application::SetNetworkReachable(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("No connection"));
}

TEST_F(Flow, ALockedModeOpensAfterItsVideosButNotAfterSkippedOnes) {
    LaunchToModeList();
    // A tap on a locked game must not start it; the empty story further down checks this.
    Tap("Kelvora");
    Videos().videoEnding = Orl::Ads::VideoEnding::Skip;
    Tap("UnlockKelvora");
    EXPECT_TRUE(Shows("0/2"));

    Videos().videoEnding = Orl::Ads::VideoEnding::Complete;
    WaitOutVideoCoolDown();
    Tap("UnlockKelvora");
    // One finished video is counted in the store, the skipped one is not, and the unlock flag is
    // still absent because this game asks for two. The flag is written with the second video,
    // after the cool-down has been waited out again.
    EXPECT_EQ(Store::GetText("g_i_v_w"), "6,1");
    EXPECT_FALSE(Store::Has("Unlock_Game_Kelvora"));
    WaitOutVideoCoolDown();
    Tap("UnlockKelvora");
    EXPECT_EQ(Videos().placements.Take().back(), "unlock_game_with_adKelvora");
    EXPECT_EQ(Store::GetInt("Unlock_Game_Kelvora"), 1);

    EXPECT_TRUE(story.empty());
    Tap("Kelvora");
    RunSeconds(1);
    EXPECT_EQ(story, Lines{"Kelvora built"});
}

TEST_F(Flow, VideosOfAnEarlierRunKeepAModeOpen) {
    // Only the count of two videos is stored, not the unlock flag, so the mode has to open from
    // the count alone.
    Store::SetText("g_i_v_w", "6,2");
    LaunchToModeList();
    EXPECT_TRUE(HubUI().slectModePanel->miniGameItems[2]->isUnlocked());
    EXPECT_FALSE(CanTap("UnlockKelvora"));
}

TEST_F(Flow, ACountdownRunsFromItsFirstShowingWithoutDaysAndThenOpens) {
    // This text is no time that can be read, so it must count as no start at all: the countdown
    // begins when the row is first shown with its 48 hours.
    Store::SetText("Timer_Start_Kelvora", "yesterday");
    LaunchToModeList();
    RawGameItem& row = Hub().rawGameItemData.rawGameItems[2];
    row.timeCountDown = 48;
    row.countDownThenOpen = true;
    // The row was changed after the launch, so the panels are filled again to take it up, and this
    // showing starts the countdown.
    HubUI().FillPanels();
    Clock::Pass(3599.5);
    HubUI().FillPanels();
    // After 3599.5 seconds just over 47 hours are left, and the text leaves out the whole day: 47
    // - 24 is 23.
    EXPECT_TRUE(Shows("23:00:00"));

    // Together with the first wait this makes 172800.5 seconds, half a second more than the 48
    // hours, so the next frames must open the game and store its flag.
    Clock::Pass(47 * 3600 + 1);
    RunFrames();
    EXPECT_TRUE(HubUI().slectModePanel->miniGameItems[2]->isUnlocked());
    EXPECT_TRUE(Saved::Flag("Unlock_Game_Kelvora"));
}

TEST_F(Flow, TheGamesFillTheScreenFromUnderTheHeaderToItsFootOnEveryShape) {
    LaunchToModeList();
    const SelectModePanel& panel = *HubUI().slectModePanel;
    // The size is put back at the end, because the loop changes the screen that the rest of the
    // run uses.
    const int wide = Screen::Width(), high = Screen::Height();
    for (const auto [width, height] : Screens) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        RunFrames(2);
        const Area page = Rect::Of(*panel.pages[0]).ScreenArea();
        const Area header = Rect::Of(*panel.object().FindChild("Header")).ScreenArea();
        const Area first = Rect::Of(panel.miniGameItems.front()->object()).ScreenArea();
        // Screen y grows upwards, so min.y is the foot of an area. The list may end at most 3% of
        // the height above the foot of the screen, and the first row must start between the
        // header's foot and 15% below it.
        EXPECT_LE(page.min.y, 0.03f * static_cast<float>(height)) << "a band below the list is left empty";
        EXPECT_LE(first.max.y, header.min.y + 1) << "the first row of games is under the header";
        EXPECT_GE(first.max.y, header.min.y - 0.15f * static_cast<float>(height)) << "a band above the games";
    }
    Screen::SetSize(wide, high);
}

// Every mode of the game but the three that the hub's tests always bring, so that the list holds as many as it does.
std::vector<ModeRecord> TheOtherModes() {
    std::vector<ModeRecord> more;
    for (ModeRecord& mode : App::Modes())
        if (mode.id != MiniGameID::Fendly && mode.id != MiniGameID::Vannoch && mode.id != MiniGameID::Kelvora)
            more.push_back(std::move(mode));
    return more;
}

struct FirstView {
    int columns = 0;  // of the first row, and so the index of the next row's first entry
    Area nextShown;   // the part of that entry that shows
};

// At first sight the list says that there are more games than fit: the whole first row shows with part of the next
// below it, and on a wider screen more columns fill the width instead of margins, from edge to edge of the list as the
// header above it. Every card keeps its shape, and its button stays a finger's size.
FirstView LookAtTheGames(const SelectModePanel& panel) {
    const float width = static_cast<float>(Screen::Width());
    const Area page = Rect::Of(*panel.pages[0]).ScreenArea();
    const Area header = Rect::Of(*panel.object().FindChild("Header")).ScreenArea();
    std::vector<Area> cards;
    for (const auto& entry : panel.miniGameItems) cards.push_back(Rect::Of(entry->object()).ScreenArea());
    const Area first = cards.front();
    // Cards are in one row when their tops are less than a pixel apart, which allows for rounding
    // in the layout.
    const auto inFirstRow = [&](const Area& card) { return std::abs(card.max.y - first.max.y) < 1; };
    // The entries fill the rows in list order, so the first card outside the first row begins the
    // second, and its index is the number of columns: with four in a row it is entry 4.
    const auto next = std::ranges::find_if(cards, [&](const Area& card) { return !inFirstRow(card); });
    if (next == cards.end()) {
        ADD_FAILURE() << "every game stands in one row";
        return {};
    }
    // Cuts the card off at the foot of the page. A card from -100 to 300 on a page that starts at
    // 20 shows 280 of its height; one wholly below the page gets a negative height and fails the
    // 15% check.
    const Area shown{{next->min.x, std::max(next->min.y, page.min.y)}, next->max};
    const FirstView view{static_cast<int>(next - cards.begin()), shown};

    const float cardHeight = first.size().y;
    EXPECT_NEAR(first.size().x / cardHeight, 580.0f / 704, 0.01f) << "a card keeps its shape";
    EXPECT_GE(first.min.y, page.min.y - 1) << "the first row shows whole";
    EXPECT_GE(shown.size().y, 0.15f * cardHeight) << "too little of the next row shows";
    // They start at the opposite edges, so the first card of the row replaces both.
    float left = width, right = 0;
    for (const Area& card : cards) {
        if (!inFirstRow(card)) continue;
        left = std::min(left, card.min.x);
        right = std::max(right, card.max.x);
    }
    // The screen's edges are held to 5% of the width and the header's to 0.5%: on a screen 2400
    // wide that is 120 and 12 pixels.
    EXPECT_LE(left, 0.05f * width) << "an empty margin on the left";
    EXPECT_GE(right, 0.95f * width) << "an empty margin on the right";
    EXPECT_NEAR(left, header.min.x, 0.005f * width) << "the games do not line up with the header";
    EXPECT_NEAR(right, header.max.x, 0.005f * width) << "the games do not line up with the header";
    const Area play = Rect::Of(*panel.miniGameItems.front()->object().FindChild("Play")).ScreenArea();
    // The 88 is in canvas units and is turned into pixels of the current screen, so one limit
    // serves all shapes.
    EXPECT_GE(play.size().y, 88 * Canvas::PixelsPerUnit()) << "the button is smaller than a finger";
    return view;
}

struct Shape {
    int width, height;
    int columns;  // at the least

    // GoogleTest finds this function by its name and uses it to show the parameter in its
    // messages; without it they would show the raw bytes of the struct.
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }
};

class FirstViewOfTheGames : public HubTest, public ::testing::WithParamInterface<Shape> {};

// A new player on a phone of that shape: the game starts, asks for a character, and the way home shows the list. A
// finger on the part of the next row that shows starts that game.
TEST_P(FirstViewOfTheGames, ShowsMoreThanARowFillsTheWidthAndTakesAFingerOnTheNextRow) {
    const Shape shape = GetParam();
    // Set before the launch, so that the first layout is made for this shape and does not come
    // from a later resize.
    Screen::SetSize(shape.width, shape.height);
    Launch(TheOtherModes());
    RunSeconds(1);
    Tap("Girl");
    GoHome();
    const SelectModePanel& panel = *HubUI().slectModePanel;
    ASSERT_GE(panel.miniGameItems.size(), 10u);
    const FirstView view = LookAtTheGames(panel);
    EXPECT_GE(view.columns, shape.columns) << "too few columns for the width";

    // The row ends after as many entries as there are columns, or with the list: five columns give
    // 5 up to 10, but only up to 7 if there are seven games. If LookAtTheGames found no second
    // row, both ends are 0 and the assertion below stops the test before an entry is read.
    const std::size_t nextRow = view.columns, rowEnd = std::min(panel.miniGameItems.size(), nextRow + view.columns);
    std::size_t open = nextRow;
    while (open < rowEnd && !panel.miniGameItems[open]->isUnlocked()) ++open;
    ASSERT_LT(open, rowEnd) << "the next row has no open game";
    const Area card = Rect::Of(panel.miniGameItems[open]->object()).ScreenArea();
    // The middle of the whole card may lie below the foot of the page, so the height comes from
    // the part that shows. Cards of one row show the same strip, which lets the first card's strip
    // serve for the open one.
    const Vec2 finger{card.center().x, view.nextShown.center().y};
    // Drops the events of the first run and the way home, so that only the finger's own are
    // compared below.
    TakeEvents();
    Input::Device::FingerDown(0, finger);
    Input::Device::FingerUp(0, finger);
    RunSeconds(0.5f);
    const std::string mode = EnumName(panel.miniGameItems[open]->miniGameID);
    EXPECT_EQ(TakeEvents(), Lines{fmt::format("enter_mode:{0}:{0}", mode)});
}

// The third number is the fewest columns accepted for the shape. The names are built from the size
// because GoogleTest takes only letters, digits and underscores there, as in 1280x720.
INSTANTIATE_TEST_SUITE_P(Shapes, FirstViewOfTheGames,
                         ::testing::Values(Shape{1280, 720, 4}, Shape{2400, 1080, 5}, Shape{1024, 768, 3},
                                           Shape{2520, 1080, 5}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

// Every shape from 4:3 to 21:9, and the list follows the screen when it changes.
TEST_F(Flow, TheGamesFillTheWidthOnEveryShapeAsTheScreenChanges) {
    LaunchToModeList(TheOtherModes());
    const int wide = Screen::Width(), high = Screen::Height();
    // At a height of 1080 these widths run from 4:3 at 1440 to 21:9 at 2520, in 28 steps. The two
    // frames after each change let the layout follow before it is measured.
    for (int width = 1440; width <= 2520; width += 40) {
        SCOPED_TRACE(fmt::format("{}x1080", width));
        Screen::SetSize(width, 1080);
        RunFrames(2);
        LookAtTheGames(*HubUI().slectModePanel);
    }
    Screen::SetSize(wide, high);
}

TEST_F(Flow, ANewPlayerHasThreeOrFourGamesFirstInTheListAndCanOpenEveryOther) {
    int free = 0;
    int countdowns = 0;
    // Once set it stays set, so a single free game after a locked one fails the test. Free rows
    // leave the loop early, and the checks on videos and countdowns apply to the locked ones only.
    bool lockedSeen = false;
    for (const ModeRecord& mode : App::Modes()) {
        const auto row = Data::Load(mode.entry).As<RawGameItem>();
        SCOPED_TRACE(row.GameName);
        if (row.BuyType == BuyType::Free) {
            EXPECT_FALSE(lockedSeen) << "a free game stands after a locked one";
            ++free;
            continue;
        }
        lockedSeen = true;
        EXPECT_EQ(row.BuyType, BuyType::Video);
        EXPECT_GE(row.VidCount, 1);
        if (row.timeCountDown > 0) {
            EXPECT_TRUE(row.countDownThenOpen);
            ++countdowns;
        }
    }
    EXPECT_GE(free, 3);
    EXPECT_LE(free, 4);
    EXPECT_GE(countdowns, 1);
}

TEST_F(Flow, RatingOpensAtItsTargetsUntilItHasFiveStars) {
    LaunchToModeList();
    Rating& rating = *HubUI().rating;
    std::vector<int> openedAt;
    for (int find = 1; find <= 13; ++find) {
        // Closed before each find, so that a visible panel means that this very find opened it.
        // With 3 and 5 passed in, it opens at 3, then 3 + 5 = 8, then 13, and the last opening
        // stays up for the tap on the stars.
        rating.Close();
        rating.OnFoundNewZibbitByMode("Dk", 3, 5);
        if (rating.IsVisible()) openedAt.push_back(find);
    }
    EXPECT_EQ(openedAt, (std::vector{3, 8, 13}));

    RunSeconds(0.5f);
    Tap("FiveStar");
    RunSeconds(0.5f);
    rating.SetInfo();
    EXPECT_TRUE(Rating::IsRatedFiveStar());
    EXPECT_FALSE(rating.IsVisible());
}

TEST_F(Flow, AResetIsNotUndoneByTheSaveOnQuit) {
    LaunchToModeList();
    // Quitting saves the profile in memory, which would bring the old values back; after a reset
    // that save must leave the store empty.
    DebugOptions::ResetData();
    Application::Quit();
    EXPECT_TRUE(Store::All().empty());
}

TEST_F(Flow, AHeldSceneIsUnloadedOnTheWayHomeAndAMissingOneCallsNobody) {
    LaunchToModeList();
    int calls = 0;
    const Callback<> count{&owner, [&] { ++calls; }};
    HubUI().commonLoadingPanel->LoadMiniGame("Nowhere", 0, count);
    HubUI().commonLoadingPanel->LoadMiniGame("Kelvora", 0, count);
    RunFrames(2);
    owner.Run(SceneManagerExtensions::LoadSceneAsync("Kelvora", LoadMode::Additive, count));
    // The missing scene adds no call, the load of Kelvora adds one, and asking for it again while
    // it is loaded adds the second. No frame runs between that request and this check, and the
    // story has only one line for a build.
    EXPECT_EQ(calls, 2);

    HubUI().commonLoadingPanel->UnloadCurrentMiniGame(count);
    RunFrames(2);
    EXPECT_EQ(story, (Lines{"Kelvora built", "Kelvora saved"}));
    RunSeconds(3);
    EXPECT_EQ(calls, 3);
}

// A mode that shows the hub again itself does so in place of the hub, once, and the loading panel waits for it: the
// House Rivals mode gives the hub its camera back half a second after the hub is back, and its list half a second
// after that, with the panel away.
TEST_F(Flow, AModeThatShowsTheHubAgainItselfIsLeftToIt) {
    int shown = 0;
    ModeRecord ormund = Ormund::Mode();
    ormund.loader = {};
    // Counts the call and then does what the mode's own record does, so the hub still comes back
    // by the mode's steps.
    ormund.unloaded = [&shown] {
        ++shown;
        Ormund::InGamePanel::OnUnloaded();
    };
    LaunchToModeList({ormund});
    Tap("Ormund");
    RunSeconds(2);
    ASSERT_EQ(story, Lines{"Ormund built"});

    const Ref<CommonUIManager> before = CommonUIManager::Instance();
    Tap("Settings");
    // GoHome would run the whole way home, but the test has to stop at the moment the mode is
    // unloaded, since the times below are measured from there. The loop gives up after 600 turns,
    // so a way home that never ends fails at the assertion and does not hang.
    PutFingerOn("Home");
    for (int frame = 0; shown == 0 && frame < 600; ++frame) RunFrames();
    ASSERT_EQ(shown, 1);
    const Ref<CommonUIManager> hub = CommonUIManager::Instance();
    ASSERT_TRUE(hub && hub != before);
    hub->SetActionCamera(false);  // to see who turns it on
    // 0.7 seconds lies between the camera's return at 0.5 and the list's at 1.0; the half second
    // that follows brings it to 1.2, past both.
    RunSeconds(0.7f);
    EXPECT_TRUE(hub->mainCamera->object().IsActive());
    EXPECT_TRUE(hub->commonLoadingPanel->IsVisible());
    RunSeconds(0.5f);
    EXPECT_FALSE(hub->commonLoadingPanel->IsVisible());
    EXPECT_TRUE(CanTap("Ormund"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(story, (Lines{"Ormund built", "Ormund cleaned up", "Ormund saved"}));
}

TEST_F(Flow, DownloadsStopAtTheFirstLabelThatFails) {
    LaunchToModeList();
    // The middle label has no scene. Vannoch after it would load, so the lack of any event for it
    // shows that the run ended at the failure.
    Hub().commonGameConfig.allMiniGameLabels = {"Fendly", "Nowhere", "Vannoch"};
    auto& downloads = NewObject().Add<SceneDownloadManager>();
    downloads.Run(downloads.DownloadAllGames());
    RunSeconds(0.5f);
    EXPECT_EQ(TakeEvents(), (Lines{"load_assets:start", "load_assets:success", "load_assets:false"}));
    EXPECT_FALSE(downloads.isDownloadSuccess);
}

/// The game's other modes as their records have them, but that a chapter's start only counts and nothing loads by
/// itself. The three that every hub test has are left to it.
std::vector<ModeRecord> OtherModes(int& chapters) {
    std::vector<ModeRecord> modes;
    for (ModeRecord mode : App::Modes()) {
        if (mode.id == MiniGameID::Fendly || mode.id == MiniGameID::Vannoch || mode.id == MiniGameID::Kelvora) continue;
        mode.loader = {};
        // Only a start that exists is replaced, so modes without one stay without, and the counter
        // shows real chapter starts. It is held by reference and must outlive the use of these
        // records.
        if (mode.arrival.start) mode.arrival.start = [&chapters] { ++chapters; };
        modes.push_back(std::move(mode));
    }
    return modes;
}

TEST_F(Flow, TheOtherWayHomeUnloadsOnlyTheHeldScene) {
    int chapters = 0;
    LaunchToModeList(OtherModes(chapters));
    const auto hub = CommonUIManager::Instance();
    // Kelvora is the scene that is held, but Ormund's handler receives it, which hides the hub.
    // The list launched here includes Ormund, as the handler needs its record.
    hub->commonLoadingPanel->LoadMiniGame("Kelvora", 0, {&owner, [&] { hub->commonLoadingPanel->OrmundLoaded(); }});
    RunSeconds(1);
    EXPECT_FALSE(CanTap("Games"));

    // Art that only the mode used is let go on the way home; art still shown stays as it is.
    int builds = 0;
    const auto build = [&](Art::ModelBuilder&) { ++builds; };
    Art::Level::CachedMesh("flow-test-left-behind", build);
    // The first mesh is left to the cache alone, while this one is also held by the test and so
    // counts as still shown. After the way home the held one must come back without a build, and
    // the other must be built anew, which takes the count from 2 to 3.
    const SharedMesh kept = Art::Level::CachedMesh("flow-test-still-shown", build);
    ASSERT_EQ(builds, 2);

    Time::SetScale(0);
    hub->settingPanel->UnloadMiniGameCallback();
    RunSeconds(3);
    // The hub taken before the trip must still be there: this way home brings back the same one,
    // where the mode in the test above ended with a new one.
    ASSERT_TRUE(hub);
    EXPECT_EQ(story, (Lines{"Kelvora built", "Kelvora saved"}));
    EXPECT_TRUE(hub->mainCamera->IsActiveAndEnabled());
    EXPECT_TRUE(CanTap("Games"));
    EXPECT_EQ(Art::Level::CachedMesh("flow-test-still-shown", build), kept);
    EXPECT_EQ(builds, 2);
    Art::Level::CachedMesh("flow-test-left-behind", build);
    EXPECT_EQ(builds, 3);
}

TEST_F(Flow, EachModeArrivesThroughItsOwnHandlerAndHidesItsShareOfTheHub) {
    struct Case {
        MiniGameID id;
        bool panelStays = false;   // half a second after the load
        bool cameraStays = false;  // the mode turns it off itself
        bool hasHandler = true;
    };
    // Flags not given keep the defaults above: panel gone, camera off, handler present. Sellith
    // has no handler and must still arrive with the panel away and the camera off.
    const Case cases[] = {
        {MiniGameID::Fendly},
        {MiniGameID::Kelvora},
        {MiniGameID::Vannoch, true},
        {MiniGameID::Ormund},
        {MiniGameID::LunvikZibbit},
        {MiniGameID::Dravik},
        {MiniGameID::Pavrel},
        {MiniGameID::Glastor, true},
        {MiniGameID::Ruskel, true, true},
        {MiniGameID::Sellith, false, false, false},
    };
    int chapters = 0;
    LaunchToModeList(OtherModes(chapters));
    Hub().commonGameConfig.is_show_inter_to_home = true;
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.id));
        const ModeRecord* mode = Hub().FindMode(each.id);
        ASSERT_TRUE(mode);
        EXPECT_EQ(mode->loaded != nullptr, each.hasHandler);
        CommonLoadingPanel& panel = *HubUI().commonLoadingPanel;
        panel.SetInfo(each.id);
        RunSeconds(1.6f);
        EXPECT_TRUE(Scenes::Named(mode->scene.name));
        EXPECT_FALSE(HubUI().slectModePanel->IsVisible());
        EXPECT_EQ(panel.IsVisible(), each.panelStays);
        EXPECT_EQ(HubUI().mainCamera->IsActiveAndEnabled(), each.cameraStays);
        // SetInfo is called directly, with no tap on an entry, so the interstitial is the only
        // event and no enter_mode comes before it.
        EXPECT_EQ(TakeEvents(), Lines{fmt::format("show_interstitial:{}", each.id)});
        if (each.id == MiniGameID::LunvikZibbit) {
            EXPECT_EQ(Orl::Ads::AdManager::Instance()->adsConfig.bannerPosition,
                      Orl::Ads::BannerPosition::BottomCenter);
        }
        RunSeconds(1.5f);
        // A mode that starts a chapter puts the panel away itself.
        panel.Hide();
        RunSeconds(0.5f);
        GoHome();
        // The way home reports an interstitial too; it is dropped here so that the next mode's
        // check finds only its own.
        TakeEvents();
    }
    // The counter runs on over all the modes entered above, so this is the sum of their chapter
    // starts.
    EXPECT_EQ(chapters, 2);
}

TEST_F(Flow, AModeOfItsOwnArrivesAsItsRecordSays) {
    LaunchToModeList({{.id = MiniGameID::Tavesh,
                       .arrival = {.placement = "select_pad_mode", .hidesNextFrame = false, .panelLingers = 1.5f}}});
    Hub().commonGameConfig.is_show_inter_to_home = true;
    HubUI().commonLoadingPanel->SetInfo(MiniGameID::Tavesh);
    // The panel lingers 1.5 seconds after the arrival, so it must still show at 1.2 seconds, when
    // the scene is already built, and be gone at 2.7.
    RunSeconds(1.2f);
    EXPECT_EQ(story, Lines{"Tavesh built"});
    EXPECT_FALSE(HubUI().slectModePanel->IsVisible());
    EXPECT_TRUE(HubUI().commonLoadingPanel->IsVisible());
    EXPECT_EQ(TakeEvents(), Lines{"show_interstitial:Tavesh"});
    RunSeconds(1.5f);
    EXPECT_FALSE(HubUI().commonLoadingPanel->IsVisible());
}

TEST_F(Flow, TheHandlerOfAModeThatThisBuildLacksIsAFault) {
    LaunchToModeList();
    // Only the hub tests' usual modes are launched here, so the handler finds no record for Ormund
    // and must throw.
    EXPECT_THROW(HubUI().commonLoadingPanel->OrmundLoaded(), Fault);
}

/// Two empty scenes, of which the first is loaded.
class SceneTools : public EngineTest {
protected:
    SceneTools() {
        // The catalogue comes first because Load looks the scene up by its index. The frames let
        // the load finish before a test's body starts.
        Scenes::SetCatalogue({{.name = "Old", .index = 0, .recipe = [](Scene&) {}},
                              {.name = "New", .index = 1, .address = "0_New", .recipe = [](Scene&) {}}});
        Scenes::Load(0, LoadMode::Single);
        RunFrames(2);
    }

    int calls = 0;
    const Callback<> count{&owner, [this] { ++calls; }};
};

TEST_F(SceneTools, ASwapEndsWithOnlyTheNewScene) {
    Object& runner = Scenes::Current().Add("Runner");
    // The runner is made in the old scene and carries out the swap. Were it unloaded with that
    // scene, the work would stop before the callback.
    runner.KeepAcrossLoads();
    SceneExtensions::LoadSceneAndUnloadCurrent(runner.Add<SceneDownloadManager>(), 1, count);
    RunFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Scenes::Named("Old"));
    EXPECT_EQ(Scenes::Current().name(), "New");
}

TEST_F(SceneTools, OnlyAKnownAddressLoadsAndAnAbsentSceneStillAnswersAnUnload) {
    owner.Run(SceneManagerExtensions::UnloadSceneAsync(1, count));
    // Scene 1 is not loaded yet, and the answer must come without a frame being run, or whoever
    // waits for the unload would wait for ever.
    EXPECT_EQ(calls, 1);
    // The unknown address must not call back and the known one must, so the count goes from 1 to
    // 2.
    for (const char* address : {"Nowhere", "0_New"}) {
        owner.Run(SceneManagerExtensions::LoadRemoteScene(address, {}, count, LoadMode::Additive));
    }
    RunFrames(5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Scenes::Named("New"));
}

TEST_F(SceneTools, ALoaderCopiesItsPanelOnlyOnceThatIsPublished) {
    Object& parent = Scenes::Current().Add("Parent");
    auto& loader = parent.Add<AddressableLoader>();
    loader.uiParent = parent;
    RunSeconds(0.2f);
    // The loader has had time to look for its panel, but nothing is published under that name, so
    // the parent must stay without a child. After Publish the load is asked for again.
    EXPECT_FALSE(parent.FindChild("InGamePanel"));
    ContentDelivery::Publish({"InGamePanel", [](Object&) {}});
    loader.LoadRemotePanel();
    RunFrames(2);
    EXPECT_TRUE(parent.FindChild("InGamePanel"));
}

}  // namespace
}  // namespace Common
