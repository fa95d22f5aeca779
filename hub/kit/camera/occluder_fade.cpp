#include "hub/kit/camera/occluder_fade.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Common {
namespace {

constexpr float Reach = 0.3f;        // metres round the line of sight, and round the camera
constexpr float Candidates = 2.5f;   // metres round it in which colliders are looked at
constexpr float PlayersRoom = 0.5f;  // metres at the player's end of the line, where the player's neighbours stand
constexpr float SightsApart = 1.2f;  // metres at most between two lines of sight down the player's figure
constexpr int MostSights = 5;
constexpr float NearTheEye = 1;  // metres: what is closer than this fills much of the view, wherever it is
// Metres from the camera to the point that it turns about, within which the player's own head fills the view.
constexpr float CloseToThePlayer = 3.5f;
constexpr float PlayerFadedShare = 0.4f;  // of its alpha: players still see where they are
constexpr std::string_view PlayerTag = "Player";

bool BelongsToAPlayer(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().Get()) {
        if (at->HasTag(PlayerTag)) return true;
    }
    return false;
}

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], move = to[axis] - from[axis];
        if (std::abs(move) < 1e-6f) {
            if (start < box.min[axis] || start > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - start) / move, far = (box.max[axis] - start) / move;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Whether a line of sight from the camera to one of `ends` passes through the letters of the label, which face it.
bool Crosses(const WorldText& label, const Transform& camera, std::span<const Vec3> ends) {
    if (!label.IsActiveAndEnabled() || label.alpha() <= 0 || label.text().empty()) return false;
    const Vec3 eye = camera.position(), facing = camera.forward(), at = label.transform().position();
    const float scale = label.transform().scale().x;
    auto [low, high] = label.Bounds();
    low = low * scale - Vec2{Reach}, high = high * scale + Vec2{Reach};
    for (const Vec3& end : ends) {
        const float across = Dot(end - eye, facing);
        if (across <= 1e-4f) continue;
        const float t = Dot(at - eye, facing) / across;
        if (t <= 0 || t >= 1) continue;
        const Vec3 through = eye + (end - eye) * t - at;
        const Vec2 onIt{Dot(through, camera.right()), Dot(through, camera.up())};
        if (glm::all(glm::greaterThanEqual(onIt, low)) && glm::all(glm::lessThanEqual(onIt, high))) return true;
    }
    return false;
}

/// Marks it as in the way, remembering its own alpha the first time.
template <class Entries, class Drawn>
void Mark(Entries& entries, const Ref<Drawn>& drawn) {
    const auto entry = std::ranges::find_if(entries, [&](const auto& each) { return each.drawn == drawn; });
    if (entry != entries.end()) {
        entry->inTheWay = true;
    } else {
        entries.push_back({drawn, drawn->alpha(), true, 1, drawn->alpha()});
    }
}

/// Moves each a step towards `share` of its own alpha while it is in the way, and back to it after; forgets those that
/// are back, or gone. An alpha that something else has set since, such as a sign's own fade by distance, is its own.
template <class Entries>
void Step(Entries& entries, float share, float step) {
    std::erase_if(entries, [&](auto& entry) {
        if (!entry.drawn) return true;
        if (entry.drawn->alpha() != entry.shownAs) entry.alpha = entry.drawn->alpha();
        entry.share = MoveTowards(entry.share, entry.inTheWay ? share : 1.0f, step);
        entry.shownAs = entry.alpha * entry.share;
        if (entry.shownAs != entry.drawn->alpha()) entry.drawn->SetAlpha(entry.shownAs);
        return !entry.inTheWay && entry.share == 1;
    });
}

template <class Entries>
void Restore(Entries& entries) {
    for (const auto& entry : entries) {
        if (entry.drawn && entry.drawn->alpha() == entry.shownAs) entry.drawn->SetAlpha(entry.alpha);
    }
    entries.clear();
}

/// Whether the box comes within reach of the camera or of its lines of sight, by their bounds: most scenery is far
/// from both, and told apart from them at once.
bool NearTheLine(const Bounds& box, Vec3 eye, std::span<const Vec3> ends) {
    constexpr float Slack = 0.01f;  // metres, over the rounding of the exact tests
    Vec3 low = eye, high = eye;
    for (const Vec3& end : ends) low = glm::min(low, end), high = glm::max(high, end);
    const float by = std::max(Reach, NearTheEye) + Slack;
    return glm::all(glm::lessThanEqual(box.min, high + by)) && glm::all(glm::greaterThanEqual(box.max, low - by));
}

}  // namespace

void SeeThrough::OnEnable() {
    drawn = object().FindAllInChildren<MeshRenderer>(Inactive::Include);  // a part shown later fades as well
    written = object().FindAllInChildren<WorldText>();
    roster.Join(*this);
}

void MarkSeeThrough(Object& root, std::span<const std::string_view> names, float nearTheEye) {
    const auto mark = [&](auto& self, Object& object) -> void {
        if (std::ranges::find(names, std::string_view(object.name())) != names.end()) {
            const auto marked = object.Find<SeeThrough>();  // by a piece of the map built earlier
            (marked ? *marked : object.Add<SeeThrough>()).nearTheEye = nearTheEye;
        }
        for (const auto& child : object.children()) self(self, *child);
    };
    mark(mark, root);
}

void OccluderFade::OnEnable() {
    if (!keeping.IsRunning()) keeping = RunRoutine(Keep());
}

void OccluderFade::OnDisable() {
    Restore(faded);
    Restore(fadedLabels);
    Restore(fadedPlayer);
}

Task OccluderFade::Keep() {
    for (;;) {
        co_await EndOfFrame();  // where the camera ends up in this frame
        if (IsActiveAndEnabled()) Fade();
    }
}

void OccluderFade::Fade() {
    for (auto& entry : faded) entry.inTheWay = false;
    for (auto& entry : fadedLabels) entry.inTheWay = false;
    for (auto& entry : fadedPlayer) entry.inTheWay = false;
    if (const auto parent = object().parent()) {
        const Vec3 eye = transform().position(), pivot = parent->position();
        const float length = Distance(eye, pivot);
        if (length > PlayersRoom) {
            const Vec3 along = (pivot - eye) / length;
            // The camera looks at the player's head; a rival can hide the body below it, and a sign what he rides.
            const int sights =
                std::clamp(static_cast<int>(std::ceil(bodyDrop / SightsApart - 1e-3f)), 1, MostSights - 1);
            std::array<Vec3, MostSights> lines;
            for (int sight = 0; sight <= sights; ++sight)
                lines[sight] = pivot - Axis::Up * (bodyDrop * sight / sights) - along * PlayersRoom;
            const std::span<const Vec3> ends(lines.data(), sights + 1);
            // Bodies and ladders are found by their colliders, which may be smaller than what is drawn of them (a
            // guard is drawn larger than its trigger), and then judged by what is drawn.
            const Vec3 halfSize{Candidates, Candidates, length / 2 + Candidates};
            const auto found = Physics::OverlapBox((eye + pivot) * 0.5f, halfSize, LookRotation(along), layers);
            std::vector<const Object*> seen;
            for (const auto& collider : found) {
                const Object& actor = collider->object();
                if (std::ranges::find(seen, &actor) != seen.end()) continue;
                seen.push_back(&actor);
                MarkInTheWay(actor, eye, ends);
            }
            for (const SeeThrough* marked : Roster<SeeThrough>::All()) {
                bool inTheWay = false;
                for (const auto& renderer : marked->drawn) {
                    if (MarkInTheWay(renderer, eye, ends)) {
                        inTheWay = true;
                        continue;
                    }
                    if (marked->nearTheEye <= 0) continue;
                    if (renderer && renderer->IsActiveAndEnabled() &&
                        renderer->bounds().DistanceTo(eye) < marked->nearTheEye)
                        Mark(faded, renderer);
                }
                // Letters left whole on a board that has faded would still stand over the player.
                if (!inTheWay) continue;
                if (marked->fadesWhole) {
                    for (const auto& renderer : marked->drawn) {
                        if (renderer && renderer->IsActiveAndEnabled()) Mark(faded, renderer);
                    }
                }
                for (const auto& text : marked->written) {
                    if (text && text->IsActiveAndEnabled()) Mark(fadedLabels, text);
                }
            }
        }
        if (length < CloseToThePlayer) MarkThePlayer(pivot);
    }

    const float step = Time::UnscaledDelta() / std::max(fadeTime, 1e-3f);
    Step(faded, fadedAlpha, step * (1 - fadedAlpha));
    Step(fadedLabels, 0, step);  // a name at a quarter would still be read over the player
    Step(fadedPlayer, PlayerFadedShare, step * (1 - PlayerFadedShare));
}

void OccluderFade::MarkInTheWay(const Object& actor, Vec3 eye, std::span<const Vec3> ends) {
    if (BelongsToAPlayer(actor)) return;
    auto renderers = actor.FindAllInChildren<MeshRenderer>();
    // A guard who carries the player holds the player up above itself, in view: it fades only when the camera is
    // in it or it hides the player's head.
    const auto carried =
        std::erase_if(renderers, [](const auto& renderer) { return BelongsToAPlayer(renderer->object()); });
    bool inTheWay = false;
    for (const auto& renderer : renderers) inTheWay |= MarkInTheWay(renderer, eye, carried ? ends.first(1) : ends);
    if (!inTheWay) {
        // Below the line, it may still hold up its name in front of the player.
        for (const auto& label : actor.FindAllInChildren<WorldText>()) {
            if (!BelongsToAPlayer(label->object()) && Crosses(*label, transform(), ends)) Mark(fadedLabels, label);
        }
        return;
    }
    // All of it, the slap in its hand too: a part left whole would still stand over the player, and read as half of
    // a rival in front of a ghost.
    for (const auto& renderer : renderers) {
        if (renderer->IsActiveAndEnabled()) Mark(faded, renderer);
    }
    for (const auto& label : actor.FindAllInChildren<WorldText>()) {
        if (!BelongsToAPlayer(label->object())) Mark(fadedLabels, label);
    }
}

void OccluderFade::MarkThePlayer(Vec3 pivot) {
    // Only while this camera is the one looking: a rig handed over to another camera may rest anywhere.
    const auto camera = object().Find<Camera>();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    for (const auto& collider : Physics::OverlapSphere(pivot, OnFootDrop, players)) {
        for (const auto& renderer : collider->object().FindAllInChildren<MeshRenderer>()) {
            if (renderer->IsActiveAndEnabled()) Mark(fadedPlayer, renderer);
        }
    }
}

bool OccluderFade::MarkInTheWay(const Ref<MeshRenderer>& renderer, Vec3 eye, std::span<const Vec3> ends) {
    if (!renderer) return false;
    Bounds drawn = renderer->bounds();
    if (!NearTheLine(drawn, eye, ends) || !renderer->IsActiveAndEnabled()) return false;
    const bool nearTheEye = drawn.DistanceTo(eye) < NearTheEye;
    drawn.min -= Vec3{Reach};
    drawn.max += Vec3{Reach};
    if (!nearTheEye && std::ranges::none_of(ends, [&](Vec3 end) { return Crosses(drawn, eye, end); })) return false;
    Mark(faded, renderer);
    return true;
}

}  // namespace Common
