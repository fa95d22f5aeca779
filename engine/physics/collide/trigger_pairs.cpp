#include "engine/physics/collide/trigger_pairs.h"

#include "engine/scene/scene_loading.h"

namespace Engine::Collide {
namespace {

TriggerPairs::Pair PairOf(const Proxy& a, const Proxy& b) {
    if (a.collider.isTrigger()) return {a.collider, b.collider};
    return {b.collider, a.collider};
}

/// When both have changed, the older one has already seen to the pair.
bool IsSettled(const Proxy& proxy, const Proxy& other) {
    return other.changed && other.serial <= proxy.serial;
}

bool CanPair(const Proxy& a, const Proxy& b) {
    return (a.collider.isTrigger() || b.collider.isTrigger()) && !Space::AreOneActor(a, b) &&
           TheSpace().MaskOf(a).Has(b.collider.object().layer());
}

/// A pad and the floor that it was built into.
bool IsSetInScenery(const Proxy& a, const Proxy& b) {
    const auto isScenery = [](const Proxy& proxy) { return !proxy.collider.isTrigger() && proxy.collider.HasTag(""); };
    return a.fresh && b.fresh && !a.actor && !b.actor && (isScenery(a) || isScenery(b));
}

/// A box square to the axes fills its bounds: a convex piece whose every face looks along an axis.
bool FillsBounds(const Shape& shape) {
    const auto alongAnAxis = [](Vec3 normal) { return (normal.x != 0) + (normal.y != 0) + (normal.z != 0) == 1; };
    return !shape.isTriangles && shape.radius == 0 && shape.faceNormals.size() == 6 &&
           std::ranges::all_of(shape.faceNormals, alongAnAxis);
}

/// A ball or a capsule: a point or a segment, and what lies within its radius of it.
bool IsRound(const Shape& shape) {
    return !shape.isTriangles && shape.faceNormals.empty() && (shape.points.size() == 1 || shape.points.size() == 2);
}

Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 way = to - from;
    const float squared = Dot(way, way);
    return squared > 0 ? from + way * std::clamp(Dot(point - from, way) / squared, 0.0f, 1.0f) : from;
}

/// Whether two shapes are that far apart or nearer, unless it is too close to call.
std::optional<bool> WithinReach(float apart, float reach) {
    constexpr float Margin = 1e-3f;  // metres
    if (apart < reach - Margin) return true;
    if (apart > reach + Margin) return false;
    return {};
}

/// The pairs whose overlap is plain arithmetic, which most are: someone's ball or capsule in a zone that is a box
/// square to the axes, or by another's ball. Right at the surface, where rounding could tell otherwise, and for any
/// other pair, the search for the nearest points decides.
std::optional<bool> OverlapOfSimple(const Shape& a, const Shape& b) {
    if (!IsRound(a)) return {};
    if (a.points.size() == 1) {
        const Vec3 centre = a.points.front();
        if (FillsBounds(b))
            return WithinReach(Length(centre - glm::clamp(centre, b.bounds.min, b.bounds.max)), a.radius);
        if (IsRound(b)) {
            const Vec3 nearest = NearestOnSegment(b.points.front(), b.points.back(), centre);
            return WithinReach(Length(centre - nearest), a.radius + b.radius);
        }
    }
    // A capsule whose middle is well inside a box overlaps it.
    if (FillsBounds(b)) {
        constexpr float Depth = 1e-3f;  // metres
        const Vec3 middle = (a.points.front() + a.points.back()) * 0.5f;
        if (glm::all(glm::greaterThan(middle, b.bounds.min + Depth)) &&
            glm::all(glm::lessThan(middle, b.bounds.max - Depth)))
            return true;
    }
    return {};
}

bool Overlap(const Proxy& a, const Proxy& b) {
    if (const auto met = OverlapOfSimple(a.shape, b.shape)) return *met;
    if (const auto met = OverlapOfSimple(b.shape, a.shape)) return *met;
    bool overlap = false;
    a.shape.ForEachPiece(b.shape.bounds, [&](const Convex& piece) { overlap = overlap || b.shape.Touches(piece); });
    return overlap;
}

bool MetOnTheWay(const Proxy& a, const Proxy& b) {
    const Vec3 motion = a.travel - b.travel;
    if (a.teleported || b.teleported || motion == Vec3{}) return false;
    bool met = false;
    a.shape.ForEachPiece(Swept(b.shape.bounds, motion), [&](Convex piece) {
        piece.offset = -motion;
        met = met || b.shape.Cast(piece, motion).has_value();
    });
    return met;
}

/// A collider of a scene that is still being built beside play meets nothing until the scene wakes: its game
/// components are not there to hear it. Then it meets what it overlaps with an enter, as after a load in one frame.
bool IsHeldBack(const Proxy& proxy) {
    return !Scenes::IsWhole(proxy.collider.object().scene());
}

}  // namespace

TriggerPairs::Events TriggerPairs::Step() {
    Events events;
    std::erase_if(waiting, [](const auto& entry) {
        const Ref<Collider>& collider = entry.second;
        if (!collider) return true;
        if (IsHeldBack(Space::ProxyOf(*collider))) return false;
        TheSpace().NoteUnsettled(Space::ProxyOf(*collider));
        return true;
    });
    const auto changed = TheSpace().TakeChanged();
    for (Proxy* proxy : changed) {
        if (!proxy->tree) Forget(*proxy);
    }
    for (Proxy* proxy : changed) FindExits(*proxy, events);
    for (const auto& [key, pair] : staying) events.stays.push_back(pair);
    std::vector<Proxy*> heldBack;
    for (Proxy* proxy : changed) {
        if (!proxy->tree) continue;
        IsHeldBack(*proxy) ? heldBack.push_back(proxy) : FindEnters(*proxy, events);
    }

    for (Proxy* proxy : changed) {
        proxy->changed = proxy->fresh = proxy->teleported = false;
        proxy->travel = {};
    }
    // Looked at again once their scene wakes, and new then.
    for (Proxy* proxy : heldBack) {
        proxy->fresh = true;
        waiting.emplace(proxy->serial, proxy->collider);
    }
    // Their exit is due in the next step, whether or not they move again.
    for (Proxy* proxy : passedThrough) TheSpace().NoteChanged(*proxy);
    passedThrough.clear();
    justLeft.clear();
    return events;
}

void TriggerPairs::FindExits(Proxy& proxy, Events& events) {
    for (std::size_t i = 0; i < proxy.partners.size();) {
        Proxy& other = *proxy.partners[i];
        const bool together = IsSettled(proxy, other) || (CanPair(proxy, other) && Overlap(proxy, other));
        if (together && !proxy.fresh && !other.fresh) {
            ++i;
            continue;
        }
        // One that was switched off and on in the same place starts over with an enter.
        Separate(proxy, other);
        if (together) continue;
        events.exits.push_back(PairOf(proxy, other));
        justLeft.push_back(KeyOf(proxy, other));
    }
}

void TriggerPairs::FindEnters(Proxy& proxy, Events& events) {
    const Filter filter{.solids = proxy.collider.isTrigger(), .triggers = true};
    for (Proxy* other : TheSpace().Find(Swept(proxy.shape.bounds, -proxy.travel), {}, filter)) {
        if (IsSettled(proxy, *other) || !CanPair(proxy, *other) || IsSetInScenery(proxy, *other)) continue;
        if (IsHeldBack(*other)) continue;
        if (std::ranges::count(proxy.partners, other) > 0) continue;
        if (!Overlap(proxy, *other)) {
            if (std::ranges::count(justLeft, KeyOf(proxy, *other)) > 0 || !MetOnTheWay(proxy, *other)) continue;
            passedThrough.push_back(&proxy);
        }
        proxy.partners.push_back(other);
        other->partners.push_back(&proxy);
        staying[KeyOf(proxy, *other)] = events.enters.emplace_back(PairOf(proxy, *other));
    }
}

void TriggerPairs::Separate(Proxy& a, Proxy& b) {
    std::erase(a.partners, &b);
    std::erase(b.partners, &a);
    staying.erase(KeyOf(a, b));
}

void TriggerPairs::Mute(const Pair& pair) {
    if (pair.trigger && pair.visitor)
        staying.erase(KeyOf(Space::ProxyOf(*pair.trigger), Space::ProxyOf(*pair.visitor)));
}

void TriggerPairs::Forget(Proxy& proxy) {
    while (!proxy.partners.empty()) Separate(proxy, *proxy.partners.back());
}

}  // namespace Engine::Collide
