/*
 * Turns a 64-bit state into evenly spread numbers and points. Each draw advances the state, so
 * adding or reordering draws changes all later results from that seed.
 */
#include "engine/math/random.h"

#include "engine/base/per_run.h"

namespace Engine {

std::uint64_t RandomStream::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even height gives an even
    // spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

RandomStream& Random() {
    return PerRun<RandomStream>();
}

void SeedRandom(std::uint64_t seed) {
    Random() = RandomStream(seed);
}

}  // namespace Engine
