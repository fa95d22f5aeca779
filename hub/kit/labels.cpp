#include "hub/kit/labels.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect.h"

namespace Common {

void CameraFoward::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    main = Camera::Main();
    activeDistance = 70;
}

void CameraFoward::OnStart() {
    if (findPlayer) Run(TakePlayer());
}

Task CameraFoward::TakePlayer() {
    co_await NextFrame();
    hasLooked = true;
    player = findPlayer();
}

void CameraFoward::OnTickableUpdated(float) {
    if (!player && hasLooked) player = findPlayer();
    if (hidesFar) Culling();
}

void CameraFoward::OnLateUpdate() {
    // The hub's camera is the main one until the mode's own takes over.
    if (!main || !main->IsActiveAndEnabled()) main = Camera::Main();
    if (main) transform().SetRotation(LookRotation(main->transform().forward()));
}

void CameraFoward::Culling() {
    if (!txtInfo || !player) return;
    const Vec3 apart = player->position() - transform().position();
    const bool near = glm::dot(apart, apart) <= activeDistance * activeDistance;
    if (txtInfo->enabled() != near) txtInfo->SetEnabled(near);
}

void ScrolTextMesh::ChangedTexture(SharedTexture newTexture) {
    texture = std::move(newTexture);
    if (txPro) txPro->face.texture = texture;
    if (txProUI) txProUI->face.texture = texture;
}

void ScrolTextMesh::OnTickableUpdated(float dt) {
    if (txPro) txPro->face.offset = offset -= dt * speed;
    if (txProUI) txProUI->face.offset = offset -= dt * speed;
}

namespace {

/// Of some labels; a label is forgotten once it has gone.
struct LabelSet {
    std::vector<Ref<WorldText>> labels;

    bool Has(const WorldText& label) {
        std::erase_if(labels, [](const Ref<WorldText>& each) { return !each; });
        return std::ranges::any_of(labels, [&](const Ref<WorldText>& each) { return each.Get() == &label; });
    }
};

/// Those favoured now.
struct FavouredLabels : LabelSet {};

/// The signs that stand still and still give way.
struct YieldingSigns : LabelSet {};

/// Those that the last layout took out of the way.
struct GivingWayLabels : LabelSet {};

/// The lines of one sign, or a name and the rarity under it, are one label to the others.
const Object* GroupOf(const WorldText& label) {
    Ref<Object> holder = label.object().parent();
    while (holder && holder->parent() && holder->Find<WorldText>()) holder = holder->parent();
    return holder.Get();
}

/// A billboard turns by itself; a name that a `CameraFoward` keeps square to the view, such as a rival's over its head,
/// turns as well, and so gives way as a billboard does. Only a sign that stands still is left where it is.
bool Turns(const WorldText& label) {
    if (label.billboard) return true;
    const auto turner = label.object().FindInParents<CameraFoward>();
    return turner && turner->enabled();
}

Area Grown(Area area, float by) {
    return {area.min - by, area.max + by};
}

float AreaOf(const Area& area) {
    return area.IsEmpty() ? 0 : area.size().x * area.size().y;
}

bool HangsBelow(const WorldText& label, const Object* holder) {
    for (Ref<Object> at = label.object(); at; at = at->parent()) {
        if (at.Get() == holder) return true;
    }
    return false;
}

}  // namespace

void LabelLayout::Favour(const WorldText& label, bool favoured) {
    auto& favourites = PerRun<FavouredLabels>();
    if (favoured == favourites.Has(label)) return;
    if (favoured) {
        favourites.labels.push_back(Ref(const_cast<WorldText&>(label)));
    } else {
        std::erase_if(favourites.labels, [&](const Ref<WorldText>& each) { return each.Get() == &label; });
    }
}

bool LabelLayout::IsFavoured(const WorldText& label) {
    return PerRun<FavouredLabels>().Has(label);
}

void LabelLayout::GivesWay(const WorldText& sign) {
    auto& signs = PerRun<YieldingSigns>();
    if (!signs.Has(sign)) signs.labels.push_back(Ref(const_cast<WorldText&>(sign)));
}

void LabelLayout::GivesWay(const Object& sign) {
    for (const auto& lettering : sign.FindAllInChildren<WorldText>()) GivesWay(*lettering);
}

bool LabelLayout::IsGivingWay(const WorldText& label) {
    return PerRun<GivingWayLabels>().Has(label);
}

void LabelLayout::FindHud() {
    // The HUD changes seldom, and a search of the scenes is not free.
    constexpr float FindEvery = 0.25f;  // seconds
    constexpr float LargestShare =
        0.2f;  // of the screen: a look area or a full-screen catcher is no HUD to keep clear of
    if ((hudAge += Time::UnscaledDelta()) < FindEvery) return;
    hudAge = 0;
    hud.clear();
    const Vec2 screen = Screen::Size();
    const auto keep = [&](Area area) {
        if (area.size().x * area.size().y <= LargestShare * screen.x * screen.y) hud.push_back(area);
    };
    for (const Area& area : Inspection::ButtonAndShownAreas()) keep(area);
    for (const Joystick* stick : Roster<Joystick>::All()) {
        // Its own rectangle may be a wide area that the base jumps about in; the base is what is seen.
        const Rect& seen = stick->base ? *stick->base : Rect::Of(stick->object());
        if (!stick->object().FindInParents<WorldCanvas>()) keep(seen.ScreenArea());
    }
    // A button's picture and text lie within the button: what meets them meets it, so only the outermost are kept.
    // A HUD can have a hundred areas or more, and every label that turns is held against them, every frame.
    const auto within = [](const Area& inner, const Area& outer) {
        return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
               glm::all(glm::lessThanEqual(inner.max, outer.max));
    };
    std::ranges::sort(hud, std::greater{}, [](const Area& area) { return area.size().x * area.size().y; });
    std::vector<Area> outermost;
    for (const Area& area : hud) {
        if (std::ranges::none_of(outermost, [&](const Area& kept) { return within(area, kept); }))
            outermost.push_back(area);
    }
    hud = std::move(outermost);
}

LabelLayout::Viewpoint::Viewpoint(const Camera& camera)
    : camera(camera),
      eye(camera.transform()),
      toEye(glm::conjugate(eye.rotation())),
      from(eye.position()),
      half(Vec2(Screen::Aspect(), 1) * std::tan(Radians(camera.fieldOfView) / 2)),
      // The view's two edges on an axis are the planes x + h z = 0 and -x + h z = 0, whose normals are
      // sqrt(1 + h h) long.
      edgeLength(glm::sqrt(1.0f + half * half)) {}

bool LabelLayout::Viewpoint::Beyond(Vec3 centre, float radius) const {
    const Vec3 local = toEye * (centre - from);
    if (local.z <= -radius) return true;
    for (int axis = 0; axis < 2; ++axis) {
        if (half[axis] * local.z - std::abs(local[axis]) < -radius * edgeLength[axis]) return true;
    }
    return false;
}

std::optional<Area> LabelLayout::ScreenArea(const WorldText& label, const Viewpoint& viewpoint, Vec2 screen) const {
    const Transform& where = label.transform();
    const Transform& eye = viewpoint.eye;
    const Camera& camera = viewpoint.camera;
    const auto [low, high] = label.Bounds();
    const float scale = where.scale().x;
    const Vec3 at = where.position();
    const std::array<Vec2, 4> offsets{low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}};
    // The corners lie in a ball round its position, with room for rounding; one beyond the view needs no projection.
    float reach = 0;
    for (const Vec2& offset : offsets) reach = std::max(reach, Length(offset));
    if (viewpoint.Beyond(at, reach * std::abs(scale) * 1.001f + 0.001f)) return std::nullopt;
    const Vec3 right = (label.billboard ? eye.right() : where.right()) * scale;
    const Vec3 up = (label.billboard ? eye.up() : where.up()) * scale;
    std::array<Vec3, 4> corners;
    for (int i = 0; const Vec2& offset : offsets) corners[i++] = at + right * offset.x + up * offset.y;
    camera.WorldToScreenPoints(corners);
    Area area{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec3& seen : corners) {
        if (seen.z <= 0) return std::nullopt;  // behind the camera
        area.min = glm::min(area.min, Vec2(seen));
        area.max = glm::max(area.max, Vec2(seen));
    }
    if (area.max.x < 0 || area.max.y < 0 || area.min.x > screen.x || area.min.y > screen.y) return std::nullopt;
    return area;
}

namespace {

/// Whether the collider is a solid part of the level: drawn, and opaque, so that nothing is seen through it, and
/// standing still, as no body, character or agent carries it. A barrier of light or an invisible wall hides nothing.
bool IsLevel(const Collider& collider) {
    const auto drawn = collider.object().Find<MeshRenderer>();
    if (!drawn || !drawn->IsActiveAndEnabled() || drawn->alpha() < 1) return false;
    if (collider.attachedBody()) return false;
    for (Ref<Object> at = collider.object(); at; at = at->parent()) {
        for (const auto& component : at->components()) {
            if (dynamic_cast<const PhysicsActor*>(component.get())) return false;
        }
    }
    return true;
}

/// Whether a wall or floor of the level stands between the two points. What either point lies in is looked past: a
/// stand that a label sits in, a wall that the camera has backed into and sees out of. So are moving things, such as
/// the player's own character: they hide a label only for a moment.
bool LevelBetween(Vec3 from, Vec3 to) {
    constexpr int MostHits = 4;
    const Vec3 way = to - from;
    const float length = Length(way);
    float gone = 0;
    for (int i = 0; i < MostHits && gone < length; ++i) {
        const auto hit = Physics::Raycast(from + way * (gone / length), way, length - gone, {}, Triggers::Ignore);
        if (!hit) return false;
        const Collider& met = *hit->collider;
        if (IsLevel(met) && met.ClosestPoint(to) != to && met.ClosestPoint(from) != from) return true;
        gone += hit->distance + 0.05f;
    }
    return false;
}

}  // namespace

void LabelLayout::FindFigures(const Camera& camera) {
    figures.clear();
    for (const KeepLabelsOff* figure : KeepLabelsOff::All()) {
        if (!figure->object().IsActive()) continue;
        Bounds box;
        for (const auto& part : figure->object().FindAllInChildren<MeshRenderer>()) {
            if (!part->IsActiveAndEnabled()) continue;
            if (const Bounds bounds = part->bounds(); !bounds.IsEmpty()) {
                box.Include(bounds.min);
                box.Include(bounds.max);
            }
        }
        if (box.IsEmpty()) continue;
        std::array<Vec3, 8> corners;
        for (std::size_t corner = 0; const float x : {box.min.x, box.max.x}) {
            for (const float y : {box.min.y, box.max.y}) {
                for (const float z : {box.min.z, box.max.z}) corners[corner++] = {x, y, z};
            }
        }
        camera.WorldToScreenPoints(corners);
        Area area{Vec2(Infinity), Vec2(-Infinity)};
        bool behind = false;
        for (const Vec3& seen : corners) {
            behind = behind || seen.z <= 0;
            area.min = glm::min(area.min, Vec2(seen));
            area.max = glm::max(area.max, Vec2(seen));
        }
        // One the camera stands in or beyond has no shape on the screen to keep clear.
        if (!behind) figures.push_back({area, &figure->object()});
    }
}

bool LabelLayout::BehindLevel(const WorldText& label, Vec3 eye) {
    WallCheck& check = walls[&label];
    check.seen = true;
    // A look each few frames is enough; the first one straight away, so that a label never flashes through a wall.
    if (check.age > 0 && (check.age += Time::UnscaledDelta()) < wallCheckEvery) return check.hidden;
    // Spread the looks of labels that came together over the frames that follow.
    check.age = 0.001f + wallCheckEvery * static_cast<float>(walls.size() % 4) / 4;
    check.hidden = LevelBetween(label.transform().position(), eye);
    return check.hidden;
}

void LabelLayout::OnLateUpdate() {
    const auto camera = Camera::Main();
    if (!camera) return;
    FindHud();
    const Vec2 screen = Screen::Size();
    const Vec3 eye = camera->transform().position();
    const float step = Time::UnscaledDelta() / std::max(fadeTime, 0.01f);
    auto& favourites = PerRun<FavouredLabels>();
    const Viewpoint viewpoint(*camera);
    FindFigures(*camera);

    candidates.clear();
    for (WorldText* label : Roster<WorldText>::All()) {
        const float distance = Distance(eye, label->transform().position());
        // One that is not drawn, such as the name of a character faded out of the camera's way, takes no room.
        const bool drawn = distance < label->cullDistance && !label->text().empty() && label->alpha() > 0;
        const auto area = drawn ? ScreenArea(*label, viewpoint, screen) : std::nullopt;
        if (!area) {
            label->giveWay = 1;  // out of sight: whole again when it comes back
            continue;
        }
        if (BehindLevel(*label, eye)) {
            label->giveWay = std::max(0.0f, label->giveWay - step);  // takes no room while it goes
            continue;
        }
        const bool favoured = favourites.Has(*label);
        const bool turns = Turns(*label);
        candidates.push_back({label, favoured ? -1 : distance, Grown(*area, margin), turns,
                              !turns && PerRun<YieldingSigns>().Has(*label), GroupOf(*label)});
    }
    std::ranges::sort(candidates, {}, &Candidate::distance);

    taken.clear();
    for (const Area& area : hud) taken.push_back({area, nullptr});
    const std::size_t hudCount = taken.size();
    auto& givingWay = PerRun<GivingWayLabels>();
    LabelSet before{std::exchange(givingWay.labels, {})};  // as the last frame left them
    for (const Candidate& each : candidates) {
        WorldText& label = *each.label;
        const bool favoured = each.distance < 0;
        const auto overlaps = [&](const Taken& other) {
            return (!other.group || other.group != each.group) && other.area.Overlaps(each.area);
        };
        const auto others = taken.begin() + static_cast<std::ptrdiff_t>(hudCount);
        // One the screen's edge would cut goes rather than show a part of itself.
        const Area whole = Grown(each.area, -margin);
        const bool cut = (whole.min.x < 0 || whole.min.y < 0 || whole.max.x > screen.x || whole.max.y > screen.y);
        const bool onFigure = std::ranges::any_of(figures, [&](const Figure& figure) {
            return figure.area.Overlaps(whole) && !HangsBelow(label, figure.holder);
        });
        // A still sign goes where a share of its letters lies under the HUD, whose areas are the outermost ones and
        // do not lie over each other. Once going it comes back only well clear, so that a camera that sways about
        // the line does not make it flicker.
        const auto stillSignGoes = [&] {
            float under = 0;
            for (auto area = taken.begin(); area != others; ++area) under += AreaOf(area->area.Intersection(whole));
            return under > 0 && under >= stillSignShare * AreaOf(whole) * (before.Has(label) ? 0.5f : 1.0f);
        };
        const bool blocked = each.turns ? cut || onFigure || std::any_of(taken.begin(), others, overlaps) ||
                                              (!favoured && std::any_of(others, taken.end(), overlaps))
                                        : each.yields && stillSignGoes();
        const float far = label.cullDistance * std::clamp(farFade, 0.01f, 1.0f);
        const float distance = each.distance < 0 ? 0 : each.distance;
        const float byDistance = std::clamp((label.cullDistance - distance) / far, 0.0f, 1.0f);
        const float target = blocked ? 0 : byDistance;
        label.giveWay =
            label.giveWay < target ? std::min(target, label.giveWay + step) : std::max(target, label.giveWay - step);
        if (blocked) {
            givingWay.labels.push_back(Ref(label));
        } else {
            taken.push_back({each.area, each.group});
        }
    }
    for (auto each = walls.begin(); each != walls.end();) {
        each = std::exchange(each->second.seen, false) ? std::next(each) : walls.erase(each);
    }
}

}  // namespace Common
