#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

using Bytes4 = std::array<std::uint8_t, 4>;

/// 0..1 as 0..255, to the nearest. It runs for every corner of the interface, so it rounds in one instruction.
inline std::uint8_t PackUnit(float value) {
    return static_cast<std::uint8_t>(std::lrint((value > 0 ? std::min(value, 1.0f) : 0) * 255));
}

inline Bytes4 Pack(Color color) {
    return {PackUnit(color.r), PackUnit(color.g), PackUnit(color.b), PackUnit(color.a)};
}

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace Engine
