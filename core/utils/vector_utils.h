/*
 * Names constant vectors for scales, mirrors, offsets and turns, and wraps two vector functions of
 * the engine.
 */
#pragma once

#include "core/namespaces.h"

namespace TessarGame::Core::Runtime::Utils {

namespace Vector3Utils {

inline constexpr Vec3 Zero{0, 0, 0}, One{1, 1, 1}, Two{2, 2, 2}, Three{3, 3, 3};

// Mirrors.
inline constexpr Vec3 One1{-1, 1, 1}, One2{1, -1, 1}, One3{-1, -1, 1};

// Offsets and turns along one axis.
inline constexpr Vec3 OneX{1, 0, 0}, Other{-0.15f, 0, 0}, Other2{-0.25f, 0, 0};
// The digit at the end is the height in tenths: `ZeroYP2` is 0.2 up.
inline constexpr Vec3 ZeroYP2{0, 0.2f, 0}, ZeroYP3{0, 0.3f, 0}, ZeroYP4{0, 0.4f, 0}, ZeroYP5{0, 0.5f, 0};
// Here `P5` adds a half to the one, so `OneP5Y` is 1.5.
inline constexpr Vec3 OneY{0, 1, 0}, OneP5Y{0, 1.5f, 0};
inline constexpr Vec3 ZeroP30{0, 0, 30}, P360{0, 0, 360};

// Flat scales, which leave the depth alone.
inline constexpr Vec3 ZeroP1{0.1f, 0.1f, 1}, ZeroP2{0.2f, 0.2f, 1}, ZeroP3{0.3f, 0.3f, 1}, ZeroP35{0.35f, 0.35f, 1};
// The digits after `P` are decimals. The depth stays 1, where a 0 would flatten the object.
inline constexpr Vec3 ZeroP4{0.4f, 0.4f, 1}, ZeroP5{0.5f, 0.5f, 1}, ZeroP6{0.6f, 0.6f, 1}, ZeroP7{0.7f, 0.7f, 1};
inline constexpr Vec3 ZeroP8{0.8f, 0.8f, 1}, ZeroP9{0.9f, 0.9f, 1};
inline constexpr Vec3 OneP1{1.1f, 1.1f, 1}, OneP2{1.2f, 1.2f, 1}, OneP25{1.25f, 1.25f, 1}, OneP3{1.3f, 1.3f, 1};
// `OneYP8` stretches the height alone; `OneP8` scales width and height alike.
inline constexpr Vec3 OneP5{1.5f, 1.5f, 1}, OneP6{1.6f, 1.6f, 1}, OneP8{1.8f, 1.8f, 1}, OneYP8{1, 1.8f, 1};
inline constexpr Vec3 TwoP2{2.2f, 2.2f, 1}, TwoP5{2.5f, 2.5f, 1};

inline float FastDistance(Vec3 a, Vec3 b) {
    // The same result as `Distance`, with no approximation.
    return Distance(a, b);
}

/// `t` is not clamped.
inline void FastLerp(Vec3 a, Vec3 b, float t, Vec3& result) {
    // `a` and `b` are copies, so `result` may be the very variable passed as one of them. A `t` of
    // 1.5 goes half the way again beyond `b`.
    result = LerpUnclamped(a, b, t);
}

}  // namespace Vector3Utils

namespace Vector2Utils {
inline constexpr Vec2 Zero{0, 0};
}

}  // namespace TessarGame::Core::Runtime::Utils
