/*
 * Drives the real start-up and hub by touch. Launch sends each mode record through BareMode, which
 * replaces its scene with a bare HUD whose callbacks write to `story`. Buttons are looked up by
 * name in Reach, which both CanTap and PutFingerOn use, so a test presses only what a finger could
 * hit. LaunchToModeList fills the store before start-up reads it, and discards events and story
 * last, so that a test sees only what it caused itself.
 */
#include "tests/hub/hub_test.h"

#include "app/modes.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "hub/content/kit.h"
#include "hub/flow/start_up.h"
#include "hub/save/auto_save.h"
#include "modes/fendly/mode.h"
#include "modes/kelvora/mode.h"
#include "modes/vannoch/mode.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_analytics.h"

namespace Common {
namespace {

// Scrolls a match into view before asking for its touch point, so even a mere question through
// CanTap can move a list. A match without a touch point does not end the search, as a later button
// may bear the same name.
std::optional<Vec2> Reach(std::string_view name) {
    for (const auto& visible : Inspection::Buttons()) {
        Object& button = visible.button->object();
        if (button.name() != name) continue;
        Inspection::ScrollIntoView(button);
        if (const auto point = Inspection::TouchPoint(button)) return point;
    }
    return std::nullopt;
}

}  // namespace

ModeRecord HubTest::BareMode(ModeRecord record) {
    const MiniGameID id = record.id;
    // The recipe and callbacks run after this call has returned, so `id` is copied and `story` is
    // bound to the vector behind the member, not to a local.
    const auto tell = [&story = story, id](const char* what) { story.push_back(fmt::format("{} {}", id, what)); };
    const auto recipe = [tell](Scene& scene) {
        Object& hud = scene.Add("Hud");
        hud.Add<Canvas>(0);
        hud.Add<AutoSave>(Callback<>{&hud, [tell] { tell("saved"); }});
        AddSettingsButton(hud);
        tell("built");
    };
    record.scene = {.name = EnumName(id), .recipe = recipe};
    record.cleanUp = [tell] { tell("cleaned up"); };
    record.furtherScenes.clear();
    record.picture = {};
    return record;
}

void HubTest::Launch(std::vector<ModeRecord> more) {
    Videos().reelSeconds = 0;
    std::vector<ModeRecord> modes{BareMode(Fendly::Mode()), BareMode(Vannoch::Mode()), BareMode(Kelvora::Mode())};
    for (ModeRecord& mode : more) modes.push_back(BareMode(std::move(mode)));
    App::LaunchWith(modes);
    RunSeconds(5.9f);
    ASSERT_FALSE(Scenes::Find<CommonLoadScene>());
}

void HubTest::LaunchToModeList(std::vector<ModeRecord> more) {
    Store::SetInt("I_C_C", 1);
    Store::SetInt("Unlock_Game_Vannoch", 1);  // its video watched, so that one free game and one locked are left
    Launch(std::move(more));
    GoHome();
    TakeEvents();
    story.clear();
}

void HubTest::GoHome() {
    Tap("Settings");
    Tap("Home");
    RunSeconds(2.5f);
}

bool HubTest::CanTap(std::string_view name) {
    return Reach(name).has_value();
}

void HubTest::PutFingerOn(std::string_view name) {
    const auto point = Reach(name);
    // A fatal assertion leaves only this function; Tap still runs its half second afterwards.
    ASSERT_TRUE(point) << name << " is out of reach";
    Input::Device::FingerDown(0, *point);
    Input::Device::FingerUp(0, *point);
    RunFrames(2);
}

void HubTest::Tap(std::string_view name) {
    PutFingerOn(name);
    RunSeconds(0.5f);
}

void HubTest::WaitOutVideoCoolDown() {
    Clock::Pass(Orl::Ads::AdManager::Instance()->adsConfig.rewardAdsIntervalTime);
}

bool HubTest::Shows(std::string_view text) {
    return std::ranges::any_of(Inspection::Texts(), [&](const auto& shown) { return shown.text == text; });
}

std::vector<std::string> HubTest::TakeEvents() {
    std::vector<std::string> lines;
    for (const auto& event : PerRun<LocalAnalytics>().events.Take()) {
        std::string& line = lines.emplace_back(event.name);
        for (const auto& parameter : event.parameters) {
            // Parameters that hold no string are left out: an event "x" with "a" and 3 becomes
            // "x:a".
            if (const auto* text = std::get_if<std::string>(&parameter.value)) line += ":" + *text;
        }
    }
    return lines;
}

}  // namespace Common
