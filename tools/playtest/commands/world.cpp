#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "engine/scene/scene_loading.h"
#include "tools/playtest/command.h"
#include "tools/playtest/lookup.h"
#include "tools/playtest/pilot.h"

namespace Playtest {
namespace {

constexpr float UsualTrip = 60;  // seconds

/// The nearest object of that name that stands at least `room` metres, along the ground, from every object of the
/// other name: a zibbit that no sleeping giant would hear being picked up, say.
Object& NearestAwayFrom(const std::string& name, const std::string& other, float room) {
    const auto shunned = ObjectsCalled(other);
    const Vec3 from = Player().position();
    Object* nearest = nullptr;
    for (const auto& each : ObjectsCalled(name)) {
        const bool clear = std::ranges::none_of(
            shunned, [&](const Ref<Object>& near) { return FlatDistance(near->position(), each->position()) < room; });
        if (clear && (!nearest || Distance(each->position(), from) < Distance(nearest->position(), from))) {
            nearest = &*each;
        }
    }
    if (!nearest) throw Failure("no active object called '{}' stands {} m from every '{}'", name, room, other);
    return *nearest;
}

void GoTo(Session& session, Arguments& arguments, Answer& answer) {
    Arguments ahead = arguments;
    if (arguments.remaining() >= 3 && ParseNumber<float>(ahead.Text())) {
        const Vec3 point = arguments.Point();
        Pilot::GoTo(session, point, arguments.Duration(UsualTrip));
    } else {
        const std::string name = arguments.Text();
        Object* target = nullptr;
        if (arguments.Accept("away-from")) {
            const std::string other = arguments.Text();
            target = &NearestAwayFrom(name, other, arguments.Number());
        } else {
            target = &NearestCalled(name);
        }
        Pilot::GoTo(session, *target, arguments.Duration(UsualTrip));
    }
    const auto player = Scenes::FindWithTag("Player");  // a portal may have taken it out of the scene
    answer["position"] = player ? ToJson(player->position()) : Answer();
}

void Follow(Session& session, Arguments& arguments, Answer& answer) {
    constexpr float LongestLeg = 15;  // seconds
    Pilot::Follow(session, NearestCalled(arguments.Text()), LongestLeg);
    answer["position"] = ToJson(Player().position());
    answer["time"] = ToJson(session.time());
}

/// On top of an object that is solid.
Vec3 PlaceToStand(const Object& object) {
    Vec3 place = object.position();
    for (const auto& collider : object.FindAll<Collider>()) {
        if (collider->enabled() && !collider->isTrigger()) place.y = std::max(place.y, collider->bounds().max.y);
    }
    return place;
}

void Teleport(Session& session, Arguments& arguments, Answer&) {
    const Vec3 place = arguments.remaining() > 1 ? arguments.Point() : PlaceToStand(NearestCalled(arguments.Text()));
    Pilot::Teleport(session, place);
}

void ListObjects(Session&, Arguments& arguments, Answer& answer) {
    const std::string pattern = arguments.Text();
    Answer& items = answer["items"] = Answer::array();
    Scenes::ForEachObject([&](Object& object) {
        if (!Contains(object.name(), pattern) && !Contains(object.tag(), pattern)) return;
        items.push_back({{"name", object.name()}, {"tag", object.tag()}, {"position", ToJson(object.position())}});
    });
}

/// Runs until the operation is done; fails if it did not succeed.
void Finish(Session& session, const SceneOperation& operation, std::string_view what, Answer& answer) {
    constexpr float Longest = 30;  // seconds
    const double began = session.time();
    if (!session.RunUntil([&] { return operation.IsDone(); }, Longest)) throw Failure("{} goes on", what);
    if (!operation.Succeeded()) throw Failure("{} failed", what);
    answer["time"] = ToJson(session.time() - began);
}

/// A scene of the catalogue beside those that are loaded: over several frames, or with `at-once` in one.
void LoadBeside(Session& session, Arguments& arguments, Answer& answer) {
    const std::string name = arguments.Text();
    const LoadMode mode = arguments.Accept("at-once") ? LoadMode::Additive : LoadMode::Beside;
    arguments.End();
    if (!Scenes::Lookup(name)) throw Failure("there is no scene '{}'", name);
    Finish(session, Scenes::Load(name, mode), "the load", answer);
}

void Unload(Session& session, Arguments& arguments, Answer& answer) {
    const std::string name = arguments.Text();
    arguments.End();
    const Ref<Scene> scene = Scenes::Named(name);
    if (!scene) throw Failure("no scene '{}' is loaded", name);
    Finish(session, Scenes::Unload(scene), "the unload", answer);
}

/// Runs S seconds and fails as soon as an active object of that name or tag has stood still, within half a metre of
/// one spot, for LIMIT seconds, unless it stands within R metres of an OTHER: a runner that has stopped for good short
/// of the finish, say. One that goes away, as into a pool, starts afresh when it comes back.
void KeepMoving(Session& session, Arguments& arguments, Answer& answer) {
    constexpr float Room = 0.5f;  // metres
    constexpr int Every = 6;      // frames between two looks
    const std::string name = arguments.Text();
    const float seconds = arguments.Duration(), limit = arguments.Duration();
    std::string other;
    float spared = 0;
    if (arguments.Accept("away-from")) {
        other = arguments.Text();
        spared = arguments.Number();
    }
    arguments.End();
    struct Stand {
        Vec3 spot;
        float since;  // seconds of the run
    };
    std::map<Object*, Stand> stands;
    std::set<Object*> seen;
    float stillest = 0;
    for (float now = 0; now < seconds;) {
        session.RunFrames(Every);
        now += Every / 60.0f;
        const auto spares = other.empty() ? std::vector<Ref<Object>>{} : ObjectsCalled(other);
        std::map<Object*, Stand> kept;
        for (const auto& each : ObjectsCalled(name)) {
            const Vec3 at = each->position();
            seen.insert(&*each);
            const auto found = stands.find(&*each);
            Stand stand =
                found == stands.end() || Distance(found->second.spot, at) > Room ? Stand{at, now} : found->second;
            const bool isSpared = std::ranges::any_of(
                spares, [&](const Ref<Object>& spare) { return Distance(spare->position(), at) <= spared; });
            if (isSpared) stand.since = now;
            const float still = now - stand.since;
            stillest = std::max(stillest, still);
            if (still >= limit)
                throw Failure("{} has stood still at {} for {:.1f} s", each->name(), ToJson(at).dump(), still);
            kept.emplace(&*each, stand);
        }
        stands = std::move(kept);
    }
    if (seen.empty()) throw Failure("no active object has the name or tag '{}'", name);
    answer["watched"] = seen.size();
    answer["stillest"] = ToJson(stillest);
}

}  // namespace

Commands WorldCommands() {
    return {
        {"goto", "NAME [away-from NAME R]|X Y Z [S]", GoTo},
        {"follow", "NAME", Follow},
        {"teleport", "NAME|X Y Z", Teleport},

        {"objects", "PATTERN", ListObjects},
        {"keep-moving", "NAME S LIMIT [away-from NAME R]", KeepMoving},

        {"load", "SCENE [at-once]", LoadBeside},
        {"unload", "SCENE", Unload},
    };
}

}  // namespace Playtest
