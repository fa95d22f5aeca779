/*
 * Emits particles in bursts and streams and draws them as sprites. Playing and emitting only note
 * times and counts. When the system is next drawn within range, `CatchUp` works out the births due
 * since `spawnedUntil`, and `AddQuads` places each particle from its age. A system out of range
 * therefore spawns nothing, yet looks as if it had been running once it is near again. Play, Stop
 * and Clear act on the whole family, the methods ending in `Alone` on one system.
 */
#include "engine/render/particle_system.h"

#include "engine/render/quad_shapes.h"

namespace Engine {
namespace {

constexpr std::size_t MostParticles = 600;  // in one system
constexpr float DefaultCullDistance = 120;  // metres
constexpr float GrowTime = 0.06f;           // seconds in which a particle swells to its size
constexpr float ShortestLoop = 0.02f;       // seconds

struct Seeds {
    std::uint64_t next = 1;
};

/// Any direction within that many degrees of the axis, each as likely as the others.
Vec3 WithinCone(RandomStream& random, Vec3 axis, float degrees) {
    // Equal steps along the axis cut equal areas from a sphere, so an even pick here gives even
    // directions; an even pick of the angle would crowd the axis.
    const float along = random.Range(std::cos(Radians(degrees)), 1.0f);
    const float around = random.Range(0.0f, 2 * Pi);
    return LookRotation(axis) *
           Vec3(std::sqrt(std::max(0.0f, 1 - along * along)) * Vec2(std::cos(around), std::sin(around)), along);
}

/// Where a particle has got to from its origin. Its whole flight follows from its age, so nothing is stepped.
Vec3 Travelled(Vec3 velocity, Vec3 pull, float drag, float age) {
    // With hardly any drag the formula below would divide by almost zero, so plain constant
    // acceleration stands in. With drag 2, no pull and speed 10, a particle nears 5 metres and
    // never passes it.
    if (drag < 0.01f) return velocity * age + pull * (age * age / 2);
    const Vec3 finalVelocity = pull / drag;
    return finalVelocity * age + (velocity - finalVelocity) * ((1 - std::exp(-drag * age)) / drag);
}

/// The share of its distance at which to draw a particle that faces the camera. Brought forward by its radius, and
/// shrunk to match, it looks the same but is not cut by the ground or hidden by the body that it surrounds.
float Nearness(float radius, float distance) {
    // Radius 1 at distance 4 gives 0.75. Both branches give 0.5 at two radii, so nothing jumps
    // there, and a distance of zero is never divided by.
    return distance > 2 * radius ? 1 - radius / distance : 0.5f;
}

float SizeOf(const Transform& transform) {
    return std::abs(transform.scale().y);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings(std::move(settings)), random(PerRun<Seeds>().next++) {
    cullDistance = DefaultCullDistance;
}

void ParticleSystem::OnEnable() {
    QuadDrawable::OnEnable();
    if (settings.playsOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    QuadDrawable::OnDisable();
    stopped = true;
    // With the bursts cleared as well, `LastDeath` becomes minus infinity, so the system counts as
    // neither playing nor alive.
    endTime = -Infinity;
    ClearAlone();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    return object().FindAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (const auto& system : Family()) system->PlayAlone();
}

void ParticleSystem::PlayAlone() {
    const double now = Time::Now();
    // A second Play at the same moment, such as one right after `playsOnEnable`, must not double
    // the burst. A Clear in between sets `clearedAt` to now and lets it start again.
    const bool justStarted = startTime == now && clearedAt < now;
    if (!IsActiveAndEnabled() || (!stopped && (settings.loops || justStarted))) return;
    stopped = false;
    startTime = spawnedUntil = now;
    // Without a stream the end is the start, and `LastDeath` then goes by the burst alone.
    endTime = settings.loops ? Infinity : now + (settings.rate > 0 ? settings.duration : 0);
    clearedAt = -Infinity;
    Emit(settings.rate > 0 ? std::max(settings.burst, 1) : settings.burst);  // a slow stream still answers at once
}

void ParticleSystem::Stop(StopMode mode) {
    for (const auto& system : Family()) {
        system->stopped = true;
        // Only new births end here; living particles fly on unless cleared. An end that has
        // already passed is kept.
        system->endTime = std::min(system->endTime, Time::Now());
        if (mode == StopMode::Clear) system->ClearAlone();
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : Family()) system->ClearAlone();
}

void ParticleSystem::ClearAlone() {
    particles.clear();
    bursts.clear();
    lastBurst = -Infinity;
    // Moving `spawnedUntil` up keeps `CatchUp` from bringing back births from before the clear.
    clearedAt = spawnedUntil = Time::Now();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !IsActiveAndEnabled()) return;
    lastBurst = Time::Now();
    // Only drawing empties this list, so bursts that have wholly died are dropped here, or a
    // system emitting out of sight would gather them without limit.
    std::erase_if(bursts, [&](const Burst& burst) { return burst.time + settings.lifetime.max < lastBurst; });
    bursts.push_back({lastBurst, count});
}

double ParticleSystem::LastDeath() const {
    // A stream counts only if it ran on after the start and the last clear. Played at 10 s for 2 s
    // with lifetimes up to 1.5 s, the last death is at 13.5 s.
    const bool streamed = endTime > std::max(startTime, clearedAt);
    return std::max(lastBurst, streamed ? endTime : -Infinity) + settings.lifetime.max;
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Family(),
                               [](const auto& each) { return !each->stopped && Time::Now() < each->LastDeath(); });
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Family(), [](const auto& each) { return Time::Now() < each->LastDeath(); });
}

void ParticleSystem::CatchUp(double now) {
    std::erase_if(particles, [&](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    // Births older than the longest lifetime would be dead already, so a minute out of sight costs
    // no more than one lifetime of spawning.
    const double from = std::max(spawnedUntil, now - settings.lifetime.max), to = std::min(now, endTime);
    const auto spawnEvery = [&](double interval, int count) {
        if (to <= from) return;
        // Births fall on whole intervals since the start, whatever the frame rate. `from` is left
        // out and `to` included, so none comes twice: at 10 a second, from 0.25 to 0.5 gives 0.3,
        // 0.4 and 0.5.
        for (double n = std::floor((from - startTime) / interval) + 1; n <= (to - startTime) / interval; ++n) {
            bursts.push_back({startTime + n * interval, count});
        }
    };
    if (settings.rate > 0) spawnEvery(1 / settings.rate, 1);
    if (settings.loops) spawnEvery(std::max(settings.duration, ShortestLoop), settings.burst);
    spawnedUntil = now;

    for (const Burst& burst : bursts) {
        // Births past the limit are lost, not put off, as the list is cleared below.
        for (int i = 0; i < burst.count && particles.size() < MostParticles; ++i) Spawn(burst.time);
    }
    bursts.clear();
}

void ParticleSystem::Spawn(double birth) {
    const auto pick = [&](Spread spread) { return random.Range(spread.min, spread.max); };
    Vec3 origin = random.InsideUnitSphere() * settings.radius;
    Vec3 direction = WithinCone(random, settings.direction, settings.cone);
    if (settings.flat) {
        origin = Flat(origin);
        direction = Normalized(Flat(direction));
    }
    // Added after flattening, so the height of the box still counts.
    origin += settings.box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    Vec3 velocity = direction * pick(settings.speed);
    // Free particles are fixed in world space here; those that follow stay local and are placed
    // anew at each draw.
    if (!settings.followsObject) {
        origin = transform().TransformPoint(origin);
        velocity = transform().TransformDirection(velocity) * SizeOf(transform());
    }
    const float spin = pick(settings.spin);
    particles.push_back({origin, velocity, birth, pick(settings.lifetime), pick(settings.size),
                         spin == 0 ? 0 : random.Range(0.0f, 360.0f), spin,
                         settings.colors.empty() ? Colors::White : random.Pick(settings.colors)});
}

void ParticleSystem::AddQuads(DrawList& list, const View& view) {
    const double now = Time::Now();
    // The particles are checked too, so that `CatchUp` runs once more to remove the last dead
    // ones.
    if (now >= LastDeath() && particles.empty()) return;
    const float scale = SizeOf(transform());
    const float distance = Distance(transform().position(), view.position);
    if (distance - Length(settings.box) * scale / 2 > cullDistance) return;
    CatchUp(now);

    list.BeginGroup(distance);
    const Sprite picture = settings.sprite ? settings.sprite : ShapeSprite(settings.shape);
    DrawStyle style = StyleOf(material());
    style.additive |= settings.additive;
    const Vec3 right = settings.liesFlat ? Axis::Right : view.right, up = settings.liesFlat ? Axis::Forward : view.up;
    // Followers get the scale from `TransformPoint` later, so scaling their pull here would count
    // it twice.
    const Vec3 pull = Axis::Down * settings.gravity * (settings.followsObject ? 1 : scale);
    for (const Particle& particle : particles) {
        const float age = now - particle.birth, life = age / particle.lifetime;
        // A late birth may have picked a lifetime that was over before it was spawned.
        if (life >= 1) continue;
        Vec3 center = particle.origin + Travelled(particle.velocity, pull, settings.drag, age);
        if (settings.followsObject) center = transform().TransformPoint(center);
        float half = particle.size / 2 * scale * Lerp(1.0f, settings.endScale, life) * Lerp(0.4f, 1.0f, age / GrowTime);
        if (!view.Sees(center, half)) continue;
        if (!settings.liesFlat) {
            const float nearness = Nearness(half, Distance(center, view.position));
            center = Lerp(view.position, center, nearness);
            half *= nearness;
        }

        Color color = particle.color * material().color * Lerp(Colors::White, settings.endTint, life);
        // With `fadeOut` 0.25, a particle at 0.9 of its life has 0.4 of its alpha.
        if (settings.fadeOut > 0) color.a *= Clamp01((1 - life) / settings.fadeOut);
        const float angle = Radians(particle.angle + particle.spin * age);
        // Both carry the half size, so the two axes passed on are already scaled.
        const float cos = std::cos(angle) * half, sin = std::sin(angle) * half;
        list.AddSprite(picture, center, right * cos + up * sin, up * cos - right * sin, color, style);
    }
}

}  // namespace Engine
