#include "tools/playtest/monkey.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "hub/panels/mini_game_item.h"
#include "modes/shared/leads_away.h"
#include "tools/playtest/hands.h"
#include "tools/playtest/lookup.h"
#include "tools/playtest/pilot.h"

namespace Playtest {
namespace {

constexpr float OutingChance = 0.05f;  // for each action; outings then take about two thirds of the time
constexpr int StopsInOuting = 8;
constexpr float ReelTime = 3.5f;       // seconds
constexpr float LongestStay = 2.5f;    // seconds; some pads act only on a player who stands still
constexpr float ReachOfFinish = 1.5f;  // metres from a finish's shape within which the player's own may touch it

bool LeadsAway(const Object& button) {
    return IsCalled(button, "SettingPanel/Home") || button.FindInParents<Common::MiniGameItem>() ||
           button.FindInParents<Common::LeadsAway>();
}

class Monkey {
public:
    Monkey(Session& session, MonkeySettings settings)
        : session(session),
          settings(settings),
          random(session.seed() * 7919 + RoundToInt(session.time() * 60)),
          keepOff(settings.stays ? Hands::KeepOff(LeadsAway) : Hands::KeepOff()) {}

    void Act() {
        if (settings.hops && stopsLeft == 0 && random.Value() < OutingChance) stopsLeft = StopsInOuting;
        if (stopsLeft > 0) return MakeStop();
        const int roll = random.Range(0, 100);
        if (roll < 35) {
            TapAnyButton();
        } else if (roll < 65) {
            Hands::HoldStick(session, Normalized(random.InsideUnitCircle()));
        } else if (roll < 70) {
            Hands::HoldStick(session, {});
        } else if (roll < 80) {
            Hands::HoldJump(true);
        } else if (roll < 92) {
            const Vec2 from = AnyPixel();
            const Vec2 by = random.InsideUnitCircle() * Screen::Size() * 0.4f;
            if (MayTouch(from)) Hands::Drag(session, from, by, keepOff);
        } else if (roll < 98) {
            if (const Vec2 pixel = AnyPixel(); MayTouch(pixel)) Hands::TapAt(session, pixel, keepOff);
        } else {
            StepAway();
        }
        session.RunFrames(random.Range(1, 40));
        Hands::HoldJump(false);
    }

    int taps = 0;

private:
    Vec2 AnyPixel() { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

    /// Whether a finger there would stay clear of the ways out as things stand. A panel coming in may still move over
    /// the pixel before the finger lands: `keepOff` then takes it back.
    bool MayTouch(Vec2 pixel) const {
        const auto listener = Inspection::ListenerAt(pixel);
        return !settings.stays || !listener || !LeadsAway(*listener);
    }

    void TapAnyButton(const std::set<std::string>& except = {}) {
        std::vector<Vec2> pixels;
        for (const auto& shown : Inspection::Buttons()) {
            const auto pixel = Inspection::TouchPoint(shown.button->object());
            if (pixel && MayTouch(*pixel) && !except.contains(shown.button->object().name())) pixels.push_back(*pixel);
        }
        if (pixels.empty()) return;
        Hands::TapAt(session, random.Pick(pixels), keepOff);
        ++taps;
        if (settings.hops && Hands::Reach("CloseVideo") && random.Value() < 0.3f) session.RunSeconds(ReelTime);
    }

    /// One stop of an outing, which keeps away from the menus: it taps only what the place brings up.
    void MakeStop() {
        --stopsLeft;
        Hands::TapWayOut(session, keepOff);
        session.RunSeconds(0.3f);
        std::set<std::string> usual;
        for (const auto& shown : Inspection::Buttons()) usual.insert(shown.button->object().name());
        Hop();
        TapAnyButton(usual);
        Hands::HoldStick(session, random.InsideUnitCircle());
        session.RunFrames(random.Range(1, 40));
    }

    /// A name is drawn first, so that the one shop counts for as much as the hundred coins.
    void Hop() {
        if (!Hands::Reach("Jump") || !Scenes::FindWithTag("Player")) return;  // the player could not walk there either
        std::map<std::string, std::vector<Vec3>> places;
        for (const auto& collider : Scenes::FindAll<Collider>()) {
            const Object& object = collider->object();
            if (collider->enabled() && collider->isTrigger() && !object.IsWithin(Player()))
                places[object.name()].push_back(collider->bounds().center());
        }
        if (places.empty()) return;
        const Vec3 place = random.Pick(std::next(places.begin(), random.Range(0, int(places.size())))->second);
        Pilot::Teleport(session, place);
        Hands::HoldStick(session, {});
        session.RunSeconds(random.Range(0.0f, LongestStay));
    }

    void StepAway() {
        Application::SetInBackground(true);
        session.RunSeconds(random.Range(0.0f, 2.0f));
        Application::SetInBackground(false);
    }

    Session& session;
    MonkeySettings settings;
    RandomStream random;
    Hands::KeepOff keepOff;
    int stopsLeft = 0;
};

}  // namespace

int PlayAtRandom(Session& session, float seconds, MonkeySettings settings) {
    // Staying, it also walks into no finish: those are shut while it plays.
    std::vector<Ref<Collider>> shut;
    if (settings.stays) {
        for (const auto& collider : Scenes::FindAll<Collider>()) {
            if (collider->enabled() && collider->isTrigger() && collider->object().FindInParents<Common::LeadsAway>()) {
                collider->SetEnabled(false);
                shut.push_back(collider);
            }
        }
    }
    std::optional<Vec3> start;
    if (const auto player = Scenes::FindWithTag("Player")) start = player->position();
    const double end = session.time() + seconds;
    Monkey monkey(session, settings);
    while (session.time() < end) monkey.Act();
    Hands::HoldStick(session, {});
    // A finish opened under the player's feet would take him away at once: he goes back where he began first.
    if (const auto player = Scenes::FindWithTag("Player"); start && player) {
        const bool onFinish = std::ranges::any_of(shut, [&](const Ref<Collider>& collider) {
            return collider && Distance(collider->ClosestPoint(player->position()), player->position()) < ReachOfFinish;
        });
        if (onFinish) Pilot::Teleport(session, *start);
    }
    for (const auto& collider : shut) {
        if (collider) collider->SetEnabled(true);
    }
    return monkey.taps;
}

}  // namespace Playtest
