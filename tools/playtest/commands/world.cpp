#include "engine/physics/collider.h"
#include "tools/playtest/command.h"
#include "tools/playtest/lookup.h"
#include "tools/playtest/pilot.h"

namespace Playtest {
namespace {

constexpr float UsualTrip = 60;  // seconds

void GoTo(Session& session, Arguments& arguments, Answer& answer) {
    if (arguments.remaining() >= 3) {
        const Vec3 point = arguments.Point();
        Pilot::GoTo(session, point, arguments.Duration(UsualTrip));
    } else {
        Object& target = NearestCalled(arguments.Text());
        Pilot::GoTo(session, target, arguments.Duration(UsualTrip));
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

}  // namespace

Commands WorldCommands() {
    return {
        {"goto", "NAME|X Y Z [S]", GoTo},
        {"follow", "NAME", Follow},
        {"teleport", "NAME|X Y Z", Teleport},

        {"objects", "PATTERN", ListObjects},
    };
}

}  // namespace Playtest
