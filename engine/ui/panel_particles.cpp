/*
 * Draws bursts of sprites whose positions are worked out afresh from the clock at each `Paint`,
 * with no state kept per particle. A burst stores just its start, origin and seed. Arrivals are
 * reported by timers set in `PlayFrom`, apart from the drawing, so clearing `bursts` does not
 * cancel them.
 */
#include "engine/ui/panel_particles.h"

#include "engine/ui/painter.h"

namespace Engine {
namespace {

constexpr float BurstShare = 0.4f;  // of a flight, spent flying outwards
constexpr float PopShare = 0.15f;   // spent growing
constexpr float ArrivalScale = 0.65f;
constexpr float MostSpin = 2.5f;  // radians over a flight

}  // namespace

void PanelParticles::Play() {
    PlayFrom(rect().ScreenPosition());
}

void PanelParticles::PlayFrom(Vec2 pixel) {
    std::erase_if(bursts, [this](const Burst& burst) { return IsOver(burst); });
    bursts.push_back({Time::UnscaledNow(), rect().FromScreen(pixel), ++burstCount});
    After(flightTime, [this] { onFirstArrival(); });
    After(flightTime + emitTime, [this] { onLastArrival(); });
}

bool PanelParticles::IsOver(const Burst& burst) const {
    return Time::UnscaledNow() >= burst.start + flightTime + emitTime;
}

bool PanelParticles::IsPlaying() const {
    // Bursts are added in order of their start and share the same durations, so the last one is
    // the last to end.
    return !bursts.empty() && !IsOver(bursts.back());
}

void PanelParticles::Paint(Painter& painter, Vec2 /*size*/) const {
    if (!IsPlaying()) return;
    const Vec2 goal = target ? rect().FromScreen(target->ScreenArea().center()) : Vec2(0);
    for (const Burst& burst : bursts) {
        // The same seed repeats each particle's scatter and spin at every paint. Both are drawn
        // before the age check, as skipping a draw would shift the values of later particles.
        RandomStream random(burst.seed);
        for (int i = 0; i < count; ++i) {
            const Vec2 scatter = random.InsideUnitCircle() * spread;
            const float spin = random.Range(-MostSpin, MostSpin);
            // With 12 particles over 0.3 seconds, the last is born at 0.3; `max` avoids dividing
            // by zero for a single one.
            const double born = burst.start + emitTime * i / std::max(count - 1, 1);
            const auto age = static_cast<float>((Time::UnscaledNow() - born) / flightTime);
            if (age <= 0 || age >= 1) continue;

            const float homing = Eased(Ease::InCubic, InverseLerp(BurstShare / 2, 1, age));
            const Vec2 loose = burst.origin + scatter * Eased(Ease::OutCubic, InverseLerp(0, BurstShare, age));
            const float radius = size / 2 * InverseLerp(0, PopShare, age) * Lerp(1.0f, ArrivalScale, homing);
            // The quad runs from -1 to 1, so this axis has half the sprite's size as its length.
            const Vec2 right = Vec2{std::cos(spin * age), std::sin(spin * age)} * radius;
            painter.Within({right, {-right.y, right.x}, target ? Lerp(loose, goal, homing) : loose})
                .Quad(sprite, {Vec2(-1), Vec2(1)}, Painter::Whole,
                      color().WithAlpha(alpha() * (target ? 1 : 1 - homing)));
        }
    }
}

}  // namespace Engine
