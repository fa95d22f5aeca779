/*
 * Turns a transform about the vertical axis, either at once through Face or by a bounded step each
 * frame. The yaw comes from atan2(x, z), so a direction along +Z gives 0 degrees and +X gives 90.
 */
#include "modes/lunvik/world/turning.h"

namespace Lunvik::TransformExtensions {
namespace {

void Face(Transform& self, Vec3 direction) {
    direction.y = 0;
    if (LengthSquared(direction) <= 0.001f) return;
    self.SetRotation(Yaw(Degrees(std::atan2(direction.x, direction.z))));
}

}  // namespace

void LookAtFlat(Transform& self, const Transform* target) {
    if (target) Face(self, target->position() - self.position());
}

void LookAtFlat2(Transform& self, const Transform* target) {
    if (target) Face(self, self.position() - target->position());
}

void LookAtSmoothFlat(Transform& from, const Transform& to, float rotateSpeed) {
    Vec3 direction = to.position() - from.position();
    direction.y = 0;
    if (LengthSquared(direction) < 0.01f) return;
    const Quat wanted = Yaw(Degrees(std::atan2(direction.x, direction.z)));
    const Quat now = from.rotation();
    const float dot = std::abs(glm::dot(now, wanted));
    // Returning here keeps the angle, a divisor below, away from zero.
    if (dot > 0.999999f) return from.SetRotation(wanted);
    const float angle = 2 * Degrees(std::acos(std::min(dot, 1.0f)));
    // At 180 degrees a second, a frame of 0.02 s covers 3.6 degrees; with 36 left the fraction is
    // 0.1. The cap at 1 prevents overshooting.
    from.SetRotation(glm::slerp(now, wanted, std::min(1.0f, rotateSpeed * Time::Delta() / angle)));
}

}  // namespace Lunvik::TransformExtensions
