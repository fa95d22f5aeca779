#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/fault.h"
#include "engine/math/math.h"

namespace Engine {

/// A stream of random numbers that is the same on every machine for the same seed.
/// Art and effects keep their own, so that looking at something never changes how the game plays out.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    /// In 0..1, the end excluded.
    float Value();

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One item of a list, each as likely as the others. An empty list is a fault.
    template <class List>
    decltype(auto) Pick(List& list) {
        if (std::empty(list)) throw Fault("a random item of an empty list was asked for");
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The stream that all rules share: `Random().Range(0, 6)`.
RandomStream& Random();
void SeedRandom(std::uint64_t seed);

}  // namespace Engine
