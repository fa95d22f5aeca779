/*
 * Converts vectors and rotations between the engine's types and Bullet's, component by component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/math.h"

namespace Engine::Collide {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Bullet's constructor takes w last, the engine's takes it first.
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace Engine::Collide
