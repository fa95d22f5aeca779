#include "engine/physics/collide/mover.h"

#include "engine/physics/collide/contact_log.h"

namespace Engine::Collide {
namespace {

constexpr float Skin = 0.01f;         // metres. An edge that would cut no deeper is a seam, not an obstacle
constexpr float Slack = 5e-4f;        // metres of overlap that are left alone: positions are rounded to floats
constexpr float LookAhead = 100;      // metres along which a graze must stay a graze
constexpr float SameSurface = 0.95f;  // the cosine between the normals on the two sides of a seam
constexpr float Parallel = 1e-6f;     // radians
constexpr int MostSlides = 5;
constexpr int MostPushes = 3;

Vec3 Along(Vec3 velocity, Vec3 normal) {
    return velocity - normal * std::min(Dot(velocity, normal), 0.0f);
}

/// The part of a velocity that goes into none of the surfaces: along the newest, along a crease, or nothing.
Vec3 Clip(Vec3 velocity, Vec3 normal, std::span<const Vec3> earlier) {
    const auto isFree = [&](Vec3 candidate) {
        const float tolerance = -1e-4f * Length(candidate);
        return std::ranges::all_of(earlier, [&](Vec3 other) { return Dot(candidate, other) >= tolerance; });
    };
    if (const Vec3 along = Along(velocity, normal); isFree(along)) return along;
    for (const Vec3& other : earlier) {
        const Vec3 crease = Normalized(Cross(normal, other));
        const Vec3 along = crease * Dot(velocity, crease);
        if (crease != Vec3{} && isFree(along)) return along;
    }
    return {};
}

}  // namespace

Mover::Mover(Proxy& self, float reach, const Proxy* passes) : self(self) {
    Space& space = TheSpace();
    space.CatchUp();
    shape = self.shape.hull();
    shape.radius = std::max(shape.radius, 2 * Skin);  // a bare box has no normal where it touches
    const Bounds region = Grown(shape.bounds(), reach + Skin);
    for (Proxy* other : space.Find(region, {}, {space.MaskOf(self)})) {
        if (other == passes || Space::AreOneActor(self, *other)) continue;
        other->shape.ForEachPiece(
            region, [&](const Convex& piece) { obstacles.push_back({other, piece, Grown(piece.bounds(), Slack)}); });
    }
}

void Mover::Rewind(const Mark& mark) {
    shape.offset = mark.offset;
    touchList.resize(mark.touchCount);
}

bool Mover::OnlyGrazes(const Obstacle& obstacle, Vec3 motion) const {
    Convex core = shape;
    core.radius -= Skin;
    return !Sweep(core, glm::normalize(motion) * LookAhead, obstacle.piece);
}

// Coming in at a shallow angle just before a seam, it grazes the near slab and strikes the far one's edge.
void Mover::PreferSurfaceBehindSeam(Touch& touch, Vec3 motion) const {
    Convex there = shape;
    there.offset += Precise(motion * touch.fraction);
    const Bounds region = there.bounds();
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.piece.points.data() == touch.piece.points.data() || !Intersect(obstacle.bounds, region)) continue;
        const Gap gap = GapBetween(there, obstacle.piece);
        const bool isSameSurface = Dot(gap.normal, touch.gap.normal) > SameSurface;
        if (isSameSurface && gap.distance < touch.gap.distance &&
            Dot(gap.normal, motion) < -Parallel * Length(motion)) {
            touch = {obstacle.owner, obstacle.piece, gap, touch.fraction};
        }
    }
}

std::optional<Mover::Touch> Mover::Probe(Vec3 motion) const {
    std::optional<Touch> first;
    const Bounds region = Swept(shape.bounds(), motion);
    for (const Obstacle& obstacle : obstacles) {
        if (!Intersect(obstacle.bounds, region)) continue;
        const auto impact = Sweep(shape, motion, obstacle.piece);
        if (!impact || (first && impact->fraction >= first->fraction) || OnlyGrazes(obstacle, motion)) continue;
        first = Touch{obstacle.owner, obstacle.piece, impact->gap, static_cast<float>(impact->fraction)};
    }
    if (first) PreferSurfaceBehindSeam(*first, motion);
    return first;
}

std::optional<Mover::Touch> Mover::Advance(Vec3 motion) {
    const auto touch = Probe(motion);
    shape.offset += Precise(motion) * (touch ? double{touch->fraction} : 1);
    if (touch) touchList.push_back(*touch);
    return touch;
}

Vec3 Mover::Slide(Vec3 velocity, float seconds, const Response& respond) {
    std::array<Vec3, MostSlides> normals;
    for (std::size_t i = 0; i < MostSlides && velocity != Vec3{}; ++i) {
        const auto touch = Advance(velocity * seconds);
        if (!touch) break;
        seconds *= 1 - touch->fraction;
        if (respond) respond(*touch, velocity);
        normals[i] = touch->gap.normal;
        velocity = Clip(velocity, normals[i], {normals.data(), i});
    }
    return velocity;
}

void Mover::Depenetrate(From from) {
    for (int push = 1; push <= MostPushes; ++push) {
        // The deepest first: at a seam that is the true surface, and it frees the shape from the edge as well.
        const Obstacle* deepest = nullptr;
        Gap worst{-Slack};
        const Bounds region = shape.bounds();
        for (const Obstacle& obstacle : obstacles) {
            if ((from == From::MovedSolids && !obstacle.owner->changed) || !Intersect(obstacle.bounds, region))
                continue;
            const Gap gap = GapBetween(shape, obstacle.piece);
            if (gap.distance < worst.distance) deepest = &obstacle, worst = gap;
        }
        if (!deepest) return;
        touchList.push_back({deepest->owner, deepest->piece, worst});
        if (push == MostPushes && worst.deep) return ClimbOnto(*deepest);
        Slide(worst.normal * static_cast<float>(-worst.distance), 1);
    }
}

// The last resort of something that was put inside a tiled floor, where each tile pushes it into the next.
void Mover::ClimbOnto(const Obstacle& obstacle) {
    const float rise = obstacle.bounds.max.y - bottom();
    if (rise <= shape.bounds().size().y) shape.offset.y += rise;
}

void Mover::Commit(Object& object) {
    for (const Touch& touch : touchList)
        PerRun<ContactLog>().Note(self, *touch.other, touch.gap.point, touch.gap.normal);
    if (moved() == Vec3{}) return;
    object.Translate(moved());
    TheSpace().NoteTravel(object, Length(moved()));
}

}  // namespace Engine::Collide
