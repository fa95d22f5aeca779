/*
 * Checks the state of the running game, either at once or by waiting for it. A reader takes its
 * words from the arguments one time and returns a closure, which looks at the game afresh on each
 * call and gives back nothing when satisfied, or a sentence saying what it found instead. `expect`
 * asks the closure once and throws that sentence as a `Failure`; `until` runs the session until
 * the closure is silent or the time is up. `mark` stores the player's position for the conditions
 * that compare with it later.
 */
#include "art/characters/character.h"
#include "art/layers.h"
#include "engine/physics/physics.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_loading.h"
#include "engine/ui/inspection.h"
#include "engine/ui/world_text.h"
#include "tools/playtest/command.h"
#include "tools/playtest/hands.h"
#include "tools/playtest/journal.h"
#include "tools/playtest/lookup.h"
#include "tools/playtest/view_check.h"

namespace Playtest {
namespace {

constexpr float UsualPatience = 30;  // seconds

/// Nothing while a condition holds, and otherwise what is so in its place.
using Complaint = std::optional<std::string>;
using Condition = std::function<Complaint()>;

// The closure copies `name` but keeps `kind` as a view, so `kind` must be text that outlives it,
// as the literals passed below do.
Condition Presence(std::string_view kind, std::string name, bool wanted,
                   std::function<bool(const std::string&)> isThere) {
    return [=]() -> Complaint {
        if (isThere(name) == wanted) return std::nullopt;
        return fmt::format("the {} '{}' is {}", kind, name, wanted ? "not there" : "there");
    };
}

// The template parameter makes a condition and its opposite two plain functions, which fit the
// function pointer in `Kinds` without a further argument.
template <bool Wanted>
Condition TextShown(Arguments& arguments) {
    return Presence("text", arguments.Text(), Wanted, IsTextVisible);
}

template <bool Wanted>
Condition ButtonInReach(Arguments& arguments) {
    return Presence("button", arguments.Text(), Wanted,
                    [](const auto& name) { return Hands::Reach(name).has_value(); });
}

template <bool Wanted>
Condition ObjectActive(Arguments& arguments) {
    return Presence("object", arguments.Text(), Wanted, [](const auto& name) { return !ObjectsCalled(name).empty(); });
}

template <bool Wanted>
Condition EventSent(Arguments& arguments) {
    return Presence("event", arguments.Text(), Wanted, [](const auto& name) { return PerRun<Journal>().Has(name); });
}

Condition KeyAbsent(Arguments& arguments) {
    return Presence("key", arguments.Text(), false, [](const auto& key) { return Store::All().contains(key); });
}

Condition SceneLoaded(Arguments& arguments) {
    return Presence("scene", arguments.Text(), true, [](const std::string& name) {
        const SceneRecord* record = Scenes::Lookup(name);
        // A name without a record is tried as it stands. A scene that exists but is not whole yet
        // counts as not there, so `until scene` waits for the end of the loading.
        const Ref<Scene> scene = Scenes::Named(record ? record->name : name);
        return scene && Scenes::IsWhole(*scene);
    });
}

/// As numbers when both are, which covers the large amounts that are saved as text.
std::partial_ordering Compare(const std::string& stored, const std::string& wanted) {
    const auto left = ParseNumber<long double>(stored), right = ParseNumber<long double>(wanted);
    if (left && right) return *left <=> *right;
    // Texts are equal or not, with no order between them: `unordered` makes `!=` true, and `==`,
    // `<`, `<=`, `>` and `>=` false.
    return stored == wanted ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

// Reads a key, then an optional "contains" or sign, then the value. `key Coins >= 500` holds for a
// stored 750, and `key Coins 500` without a sign asks for equality.
Condition KeyHolds(Arguments& arguments) {
    using Relation = std::function<bool(std::partial_ordering)>;
    const std::pair<std::string_view, Relation> relations[] = {
        {"==", std::is_eq},   {"!=", std::is_neq}, {"<", std::is_lt},
        {"<=", std::is_lteq}, {">", std::is_gt},   {">=", std::is_gteq},
    };
    const std::string key = arguments.Text();
    const bool contains = arguments.Accept("contains");
    Relation relation = std::is_eq;
    for (const auto& [sign, meaning] : relations) {
        // Accept compares whole words, so "<" does not match a word "<=" and the order of the rows
        // does not matter for a sign.
        if (arguments.Accept(sign)) relation = meaning;
    }
    return [=, wanted = arguments.Text()]() -> Complaint {
        const auto found = Store::All().find(key);
        // An absent key is a complaint whatever the relation, so `!=` does not hold for it either;
        // `no-key` is the way to ask for absence.
        if (found == Store::All().end()) return fmt::format("the key '{}' is absent", key);
        const std::string stored = std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
        // "contains" looks at the stored value as text even when it is a number: 150 contains 5.
        if (contains ? Contains(stored, wanted) : relation(Compare(stored, wanted))) return std::nullopt;
        return fmt::format("the key '{}' holds {}", key, stored);
    };
}

Condition PlayerNear(Arguments& arguments) {
    return [point = arguments.Point(), radius = arguments.Number()]() -> Complaint {
        const auto player = Scenes::FindWithTag("Player");
        if (!player) return "there is no player";
        // Height counts here as well, and a player exactly at the radius is near.
        if (Distance(player->position(), point) <= radius) return std::nullopt;
        return "the player is at " + ToJson(player->position()).dump();
    };
}

/// No active object of that name or tag stands within the radius of the player: a moment when nobody is about.
Condition PlayerClearOf(Arguments& arguments) {
    return [name = arguments.Text(), radius = arguments.Number()]() -> Complaint {
        const auto player = Scenes::FindWithTag("Player");
        if (!player) return "there is no player";
        for (const auto& object : ObjectsCalled(name)) {
            const float distance = Distance(object->position(), player->position());
            // The player is passed over, since the name or tag may fit that object too. Another
            // object exactly at the radius is too close, and when nothing has the name the
            // condition holds.
            if (object != player && distance <= radius)
                return fmt::format("{} is {:.1f} m from the player", object->name(), distance);
        }
        return std::nullopt;
    };
}

/// Where the player stood at the last `mark`.
struct Mark {
    // Empty until a place is marked, which lets SinceMark complain instead of measuring from the
    // origin.
    std::optional<Vec3> point;
};

/// Asks `check` of where the player stands now and where it stood at the last `mark`.
Condition SinceMark(std::function<Complaint(Vec3 now, Vec3 mark)> check) {
    return [check = std::move(check)]() -> Complaint {
        // Looked up on each call and not when the condition is built, so the latest mark counts.
        const std::optional<Vec3>& mark = PerRun<Mark>().point;
        if (!mark) return "no place is marked";
        const auto player = Scenes::FindWithTag("Player");
        if (!player) return "there is no player";
        return check(player->position(), *mark);
    };
}

Condition PlayerMoved(Arguments& arguments) {
    return SinceMark([least = arguments.Number()](Vec3 now, Vec3 mark) -> Complaint {
        // Compares two places and not the path between them: a walk out and back to the mark comes
        // to 0.
        const float moved = FlatDistance(now, mark);
        if (moved >= least) return std::nullopt;
        return fmt::format("the player is {:.1f} m from the mark", moved);
    });
}

/// The player stands at least that many metres higher than at the mark: in the air after a jump, say.
template <bool Wanted>
Condition PlayerRisen(Arguments& arguments) {
    return SinceMark([least = arguments.Number()](Vec3 now, Vec3 mark) -> Complaint {
        const float risen = now.y - mark.y;
        // With a mark at height 2 and `least` 1, a player at 3.2 has risen 1.2, so `risen` holds
        // and `no-risen` does not. Only this comparison is turned over: without a mark or a player
        // both forms complain.
        if ((risen >= least) == Wanted) return std::nullopt;
        return fmt::format("the player is {:.2f} m above the mark", risen);
    });
}

Condition PlayerWears(Arguments& arguments) {
    return [skin = arguments.Text()]() -> Complaint {
        const auto player = Scenes::FindWithTag("Player");
        if (!player) return "there is no player";
        // Inactive objects are searched too, so the skin can be read while the figure is switched
        // off.
        const std::string& worn = player->FindInChildren<Art::Character>(Inactive::Include)->skin();
        if (worn == skin) return std::nullopt;
        return "the player wears " + worn;
    };
}

/// The main camera is out of the solid scenery, nothing solid stands between it and the player, and a ladder or a
/// character that does is faded.
Condition ViewClear(Arguments&) {
    // Looks for walls first, where any hit is a complaint, then gathers rivals and ladders in the
    // way and judges those by how opaque they are drawn.
    return []() -> Complaint {
        constexpr float Room = 0.05f;    // metres round the camera
        constexpr float HeadHeight = 2;  // metres: where the player is seen over a low wall
        const auto camera = Camera::Main();
        const auto player = Scenes::FindWithTag("Player");
        if (!camera || !player) return "there is no camera or no player";
        const Vec3 eye = camera->transform().position(), head = player->position() + Axis::Up * HeadHeight;
        const auto solids = LayerMask::Of(Art::Layers::Ground);
        // Finds a camera that sits in scenery or within 5 cm of it; the ray below tests the line
        // to the head instead.
        if (Physics::CheckSphere(eye, Room, solids, Triggers::Ignore)) return "the camera is inside a wall";
        const float length = Distance(eye, head);
        // The ray ends at the camera, so a wall behind it does not count.
        if (Physics::Raycast(head, eye - head, length, solids, Triggers::Ignore)) {
            return "a wall stands between the camera and the player";
        }
        const auto thin = LayerMask::Of(Art::Layers::Rival, Art::Layers::Ladder);
        // Starts with what the camera itself touches or is inside of, and the rays add what lies
        // further along.
        std::vector<Ref<Collider>> between = Physics::OverlapSphere(eye, Room, thin);
        // Aims at 2, 1 and 0.4 metres above the player's position, since something may cover the
        // legs and leave the head in sight.
        for (const float height : {HeadHeight, HeadHeight / 2, HeadHeight / 5}) {
            const Vec3 seen = player->position() + Axis::Up * height;
            // A cast gives one hit at most, so casting from both ends can find two different
            // colliders on the same line.
            for (const auto& hit : {Physics::Raycast(eye, seen - eye, Distance(eye, seen), thin),
                                    Physics::Raycast(seen, eye - seen, Distance(eye, seen), thin)}) {
                if (hit) between.push_back(hit->collider);
            }
        }
        for (const auto& collider : between) {
            for (const auto& renderer : collider->object().FindAllInChildren<MeshRenderer>()) {
                // An alpha of 0.9 or less passes as faded. The player's own renderers are left
                // out, because the rays end at the player and may hit a collider there.
                if (renderer->alpha() > 0.9f && !renderer->object().IsWithin(*player)) {
                    return fmt::format("{} fills the view", collider->object().name());
                }
            }
        }
        return std::nullopt;
    };
}

/// Where the letters of a text in the world lie on the screen, in pixels; none when it is behind the camera.
std::optional<Area> OnScreen(const WorldText& text, const Camera& camera) {
    const auto [low, high] = text.Bounds();
    const Transform& place = text.transform();
    const Vec3 scale = place.scale();
    // A billboard turns with the camera, so its letters spread along the camera's axes and not
    // along those of its own transform.
    const Vec3 right = (text.billboard ? camera.transform().right() : place.right()) * scale.x;
    const Vec3 up = (text.billboard ? camera.transform().up() : place.up()) * scale.y;
    // Begins inside out, so that the first corner sets both limits whatever its values.
    Area area{{Infinity, Infinity}, {-Infinity, -Infinity}};
    // All four corners are needed: when the text is tilted on the screen, any of them may be the
    // outermost.
    for (const Vec2& corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
        const Vec3 pixel = camera.WorldToScreenPoint(place.position() + right * corner.x + up * corner.y);
        // One corner behind the camera is enough to give up the whole text, since its projection
        // would not make a usable rectangle.
        if (pixel.z <= 0) return std::nullopt;
        area.min = glm::min(area.min, Vec2{pixel.x, pixel.y});
        area.max = glm::max(area.max, Vec2{pixel.x, pixel.y});
    }
    return area;
}

/// A text in the world that holds T is seen, and none such lies under a button: a sign read through the HUD.
Condition ClearOfButtons(Arguments& arguments) {
    return [wanted = arguments.Text()]() -> Complaint {
        const auto camera = Camera::Main();
        if (!camera) return "there is no camera";
        // Tells a sign that is clear of buttons from one that was not found at all, which would
        // otherwise pass as well.
        bool seen = false;
        for (const auto& shown : Inspection::Texts()) {
            // Part of a text is enough to match, and texts that are not in the world are skipped.
            if (!shown.inWorld || !shown.object || shown.text.find(wanted) == std::string::npos) continue;
            const auto text = shown.object->Find<WorldText>();
            const auto area = text ? OnScreen(*text, *camera) : std::nullopt;
            if (!area) continue;
            seen = true;
            for (const auto& button : Inspection::Buttons()) {
                // Compares the upright rectangle round the letters, so for a tilted text a button
                // over an empty corner of it counts too. Buttons scrolled out of view are ignored.
                if (!button.scrolledAway && button.area.Overlaps(*area))
                    return fmt::format("the text '{}' lies under the button '{}'", wanted,
                                       button.button->object().name());
            }
        }
        if (!seen) return fmt::format("the text '{}' is not there", wanted);
        return std::nullopt;
    };
}

struct ConditionKind {
    std::string_view name;
    Condition (*read)(Arguments&);
};

// To add a condition, add a row. Names are matched as whole words, so "clear" does not take
// "clear-of-buttons" and the rows need no special order, unlike the command table.
constexpr ConditionKind Kinds[] = {
    {"text", TextShown<true>},
    {"no-text", TextShown<false>},
    {"button", ButtonInReach<true>},
    {"no-button", ButtonInReach<false>},
    {"object", ObjectActive<true>},
    {"no-object", ObjectActive<false>},
    {"event", EventSent<true>},
    {"no-event", EventSent<false>},
    {"key", KeyHolds},
    {"no-key", KeyAbsent},
    {"scene", SceneLoaded},
    {"near", PlayerNear},
    {"clear", PlayerClearOf},
    {"moved", PlayerMoved},
    {"risen", PlayerRisen<true>},
    {"no-risen", PlayerRisen<false>},
    {"wears", PlayerWears},
    {"view-clear", ViewClear},
    {"clear-of-buttons", ClearOfButtons},
};

/// The player's figure shows, and nothing near the camera, no text across the player and no control over a sign
/// spoils the view: `view` gives the figures.
Condition ViewSeen(Session& session) {
    // Holds the session by reference, so the condition must not outlive it; both commands use
    // theirs up before they return.
    return [&session]() -> Complaint { return Lost(LookAtView(session)); };
}

Condition ReadCondition(Session& session, Arguments& arguments) {
    // Handled apart from the table, whose readers are given the arguments but no session.
    if (arguments.Accept("view-seen")) return ViewSeen(session);
    for (const auto& kind : Kinds) {
        if (arguments.Accept(kind.name)) return kind.read(arguments);
    }
    throw Failure("there is no condition '{}'", arguments.Text());
}

void Expect(Session& session, Arguments& arguments, Answer&) {
    const Condition condition = ReadCondition(session, arguments);
    // Comes before the check, so that a stray word is reported as such: `expect text Play now`
    // fails on 'now', and a text of two words needs quotes.
    arguments.End();
    if (const Complaint complaint = condition()) throw Failure("{}", *complaint);
}

void RunUntil(Session& session, Arguments& arguments, Answer& answer) {
    const Condition condition = ReadCondition(session, arguments);
    // Read after the condition has taken its own words, so a number left at the end is the time;
    // without one the wait is 30 seconds.
    const float seconds = arguments.Duration(UsualPatience);
    arguments.End();
    // A condition is met when it has no complaint, hence the `!`. After a wait in vain it is asked
    // once more, so the message tells how things stand at the end and not at the start.
    if (!session.RunUntil([&] { return !condition(); }, seconds)) throw Failure("after {} s {}", seconds, *condition());
    answer["time"] = ToJson(session.time());
}

void MarkPlace(Session&, Arguments& arguments, Answer& answer) {
    arguments.End();
    const auto player = Scenes::FindWithTag("Player");
    if (!player) throw Failure("there is no player");
    // Replaces any earlier mark, so `moved`, `risen` and `no-risen` measure from here on.
    PerRun<Mark>().point = player->position();
    answer["position"] = ToJson(player->position());
}

}  // namespace

Commands CheckCommands() {
    return {
        {"expect", "CONDITION...", Expect},
        {"until", "CONDITION... [S]", RunUntil},
        {"mark", "", MarkPlace},
    };
}

}  // namespace Playtest
