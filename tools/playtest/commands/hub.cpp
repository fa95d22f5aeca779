#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "hub/flow/start_up.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "services/ads/ad_manager.h"
#include "tools/playtest/command.h"
#include "tools/playtest/hands.h"
#include "tools/playtest/lookup.h"

namespace Playtest {
namespace {

using Common::HubUI;

constexpr float Patience = 90;     // seconds; a ride to the end of Fendly's road takes the stick away for over 30
constexpr float PopUpTime = 0.3f;  // seconds
constexpr int MostTries = 10;

void Await(Session& session, std::string_view what, const std::function<bool()>& condition) {
    if (!session.RunUntil(condition, Patience)) throw Failure("waited in vain for {}", what);
}

/// Gives a panel that is popping up the time to come to rest.
void TapWhenReady(Session& session, std::string_view name) {
    Await(session, name, [&] { return Hands::Reach(name).has_value(); });
    session.RunSeconds(PopUpTime);
    Hands::Tap(session, name);
}

bool IsInModeList() {
    return Hands::Reach("SelectModePanel/Games") && !HubUI().commonLoadingPanel->IsVisible();
}

/// Null in the mode list, and while the mode's scene is still being built behind the loading panel. The loading panel
/// names the mode the player is in, except where two entries share one controller: a chapter run entered from one
/// entry names the other once it moves on to a chapter of the other's, so the mode whose scene is whole is asked too.
const Common::ModeRecord* RunningMode() {
    const auto isWhole = [](const Common::ModeRecord& mode) {
        const Ref<Scene> scene = Scenes::Named(mode.scene.name);
        return scene && Scenes::IsWhole(*scene);
    };
    const auto& hub = Common::Hub();
    const auto* named = hub.FindMode(HubUI().commonLoadingPanel->miniGame);
    if (named && isWhole(*named)) return named;
    const auto whole = std::ranges::find_if(hub.modes, isWhole);
    return whole == hub.modes.end() ? nullptr : &*whole;
}

bool CanMove() {
    if (HubUI().commonLoadingPanel->IsVisible() || !Scenes::FindWithTag("Player")) return false;
    return std::ranges::any_of(Scenes::FindAll<Joystick>(),
                               [](const auto& stick) { return Inspection::TouchPoint(stick->object()).has_value(); });
}

/// Sees start-up, any loading and the first choice of a character through.
void Settle(Session& session) {
    if (!session.HasLaunched()) session.Launch();
    Await(session, "the hub", [] {
        const auto ui = Common::CommonUIManager::Instance();
        return ui && !ui->commonLoadingPanel->IsBusy() && !Scenes::Find<Common::CommonLoadScene>();
    });
    if (!Common::SharedProfile().IsChooseCharacter) TapWhenReady(session, "ChooseCharacterPanel/Boy");
}

/// Closes videos and panels, and waits out what has no button, until the game itself takes input again. A seat or a
/// lookout takes the stick away and gives the player back on a jump: once the wait has gone on for as long as a ride
/// may take, the jump button is pressed as a player would.
void Dismiss(Session& session) {
    constexpr float Breath = 0.5f;  // seconds
    const auto isClear = [] { return RunningMode() ? CanMove() && Hands::Reach("Settings") : IsInModeList(); };
    const double start = session.time(), end = start + Patience;
    for (; !isClear(); session.RunSeconds(Breath)) {
        if (session.time() > end) {
            const auto front = Inspection::HitAt(Screen::Size() / 2.0f);
            throw Failure("the screen is stuck{}", front ? fmt::format(" on '{}'", front->name()) : "");
        }
        if (Hands::TapWayOut(session)) continue;
        if (RunningMode() && session.time() > start + Patience / 2 && Hands::Reach("Jump")) Hands::Tap(session, "Jump");
    }
}

/// False when the player is in the mode list already.
bool OpenSettings(Session& session) {
    // A panel may open by itself between any two taps.
    for (int tries = 0; !Hands::Reach("SettingPanel/Home"); ++tries) {
        if (tries == MostTries) throw Failure("the settings do not open");
        Dismiss(session);
        if (!RunningMode()) return false;
        session.RunSeconds(PopUpTime);
        if (!Hands::Reach("Settings")) continue;
        Hands::Tap(session, "Settings");
        if (session.RunUntil([] { return Hands::Reach("SettingPanel/Home").has_value(); }, 1))
            session.RunSeconds(PopUpTime);
    }
    return true;
}

void GoHome(Session& session) {
    // The pad that the player stands on may start a video under the finger, and that takes the tap.
    for (int tries = 0; OpenSettings(session); ++tries) {
        if (tries == MostTries) throw Failure("the Home button does nothing");
        Hands::Tap(session, "SettingPanel/Home");
        if (!Application::IsPaused()) break;
    }
    Await(session, "the mode list", IsInModeList);
}

void WatchUnlockVideos(Session& session, Common::MiniGameID id) {
    // None is shown until the cool-down after the last video has passed, and one may have closed a moment ago.
    const auto coolDown = [&session] {
        const auto ads = Orl::Ads::AdManager::Instance();
        session.RunSeconds(std::max(1.0f, ads ? ads->adsConfig.rewardAdsIntervalTime + 0.1f : 0.0f));
    };
    const std::string button = fmt::format("Unlock{}", id);
    if (Hands::Shows(button)) coolDown();
    while (Hands::Shows(button)) {
        const int watched = Common::SharedProfile().GetGameIdVideoWatchedCount(id);
        Hands::Tap(session, button);
        Await(session, "the reward of a video", [&] {
            return !Application::IsPaused() && Common::SharedProfile().GetGameIdVideoWatchedCount(id) > watched;
        });
        coolDown();  // and the next video has to load
    }
}

/// By its name or its number.
std::optional<Common::MiniGameID> ModeCalled(std::string_view word) {
    const auto number = ParseNumber<int>(word);
    return number ? EnumFromNumber<Common::MiniGameID>(*number) : EnumFromName<Common::MiniGameID>(word);
}

void Enter(Session& session, Arguments& arguments, Answer& answer) {
    const std::string name = arguments.Text();
    const auto id = ModeCalled(name);
    Settle(session);
    const auto* mode = id ? Common::Hub().FindMode(*id) : nullptr;
    if (!mode) throw Failure("this build has no mode '{}'", name);

    if (RunningMode() != mode) {
        GoHome(session);
        Hands::Tap(session, "SelectModePanel/Games");
        WatchUnlockVideos(session, *id);
        Hands::Tap(session, "GamePage/" + EnumName(*id));
        Await(session, "the mode's scene", [&] { return RunningMode() == mode; });
    } else {
        Dismiss(session);  // already there, but a panel may hold the stick
    }
    Await(session, "an object tagged 'Player' and a joystick within reach", CanMove);
    answer["time"] = ToJson(session.time());
}

void Home(Session& session, Arguments&, Answer& answer) {
    Settle(session);
    GoHome(session);
    answer["time"] = ToJson(session.time());
}

void DismissPanels(Session& session, Arguments&, Answer& answer) {
    Settle(session);
    Dismiss(session);
    answer["time"] = ToJson(session.time());
}

/// Tries one direction after another: a wall, a stun or a ride may be in the way for a while. Up counts as much as
/// across: on a ladder the stick climbs, and a climb each way up and down would otherwise look like standing still.
/// A mode that puts a new figure in the player's place (a revival, a change of skin) is waited for, and the step is
/// tried again with it.
void Walk(Session& session, Arguments&, Answer& answer) {
    constexpr Vec2 Directions[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    constexpr float Step = 1;    // metres
    constexpr float Stride = 3;  // seconds for a step: one who carries a heavy zibbit goes slowly
    const double end = session.time() + Patience;
    for (int turn = 0; session.time() < end; ++turn) {
        Dismiss(session);
        const Ref<Object> player = Scenes::FindWithTag("Player");
        if (!player) {
            session.RunSeconds(1);  // as a mode that has gone home, where the screen is clear and nobody is to walk
            continue;
        }
        const Vec3 start = player->position();
        const auto same = [&] { return Scenes::FindWithTag("Player") == player; };
        Hands::HoldStick(session, Directions[turn % std::size(Directions)]);
        const bool moved =
            session.RunUntil([&] { return same() && Distance(player->position(), start) > Step; }, Stride);
        Hands::HoldStick(session, {});
        if (!same()) continue;
        answer["position"] = ToJson(player->position());
        if (moved) return;
        // A panel may hold the player and still leave the stick and the settings within reach, as a fall strip
        // does: after a round of the four directions without a step, the way out that it shows is taken.
        if (turn % std::size(Directions) == std::size(Directions) - 1) Hands::TapWayOut(session);
    }
    if (!answer.contains("position")) throw Failure("there is no player");
    throw Failure("the player is stuck at {}", answer["position"].dump());
}

void ListModes(Session& session, Arguments&, Answer& answer) {
    Settle(session);
    for (const auto& mode : Common::Hub().modes) answer["items"].push_back(EnumName(mode.id));
}

void DescribePlayer(Session&, Arguments&, Answer& answer) {
    answer["position"] = ToJson(Player().position());
    const bool inMode = Common::CommonUIManager::Instance() && RunningMode();
    answer["mode"] = inMode ? Answer(EnumName(RunningMode()->id)) : Answer();
}

}  // namespace

Commands HubCommands() {
    return {
        {"enter", "MODE", Enter}, {"player", "", DescribePlayer}, {"home", "", Home}, {"dismiss", "", DismissPanels},
        {"walk", "", Walk},       {"modes", "", ListModes},
    };
}

}  // namespace Playtest
