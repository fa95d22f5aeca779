/*
 * Chooses which cameras draw and converts points between the world, the viewport and the screen.
 * The conversions meet in the viewport form, with `HalfExtent` supplying the field of view, and
 * the screen versions scale it by the screen's size. They read the transform and the screen on
 * each call, so nothing here is cached.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        if (camera->isMain && (!best || SceneRank(*camera) > SceneRank(*best))) best = camera;
    }
    return best;
}

std::vector<Ref<Camera>> Camera::Stack() {
    std::vector<Ref<Camera>> stack(Roster<Camera>::All().begin(), Roster<Camera>::All().end());
    std::ranges::sort(stack, {}, [](const auto& camera) { return std::pair(camera->depth, SceneRank(*camera)); });
    const auto lastSky =
        std::find_if(stack.rbegin(), stack.rend(), [](const auto& camera) { return camera->drawsSky; });
    // `base()` points one past the camera found, hence the `prev`. With sky on the first and third
    // of four cameras, the first two go.
    if (lastSky != stack.rend()) stack.erase(stack.begin(), std::prev(lastSky.base()));
    return stack;
}

Vec2 Camera::HalfExtent() const {
    // At 90 degrees and an aspect of 2 this is (2, 1).
    return Vec2(Screen::Aspect(), 1) * std::tan(Radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = transform().InverseTransformDirection(point - transform().position());
    // A point level with the camera would divide by zero, so it gets the centre at depth 0.
    if (local.z == 0) return {0.5f, 0.5f, 0};
    // With a half extent of (2, 1), local (1, 0.5, 1) gives (0.75, 0.75, 1).
    return {Vec2(local) / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Undoes the step above: (0.75, 0.75, 1) becomes (1, 0.5, 1) again. Depth 0 gives the camera's
    // own position.
    const Vec3 local = Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(), 1) * point.z;
    return transform().position() + transform().TransformDirection(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

void Camera::WorldToScreenPoints(std::span<Vec3> points) const {
    // As `WorldToViewportPoint` and `WorldToScreenPoint` work it out, with what they share worked out once.
    const Quat inverse = glm::conjugate(transform().rotation());
    const Vec3 eye = transform().position();
    const Vec2 half = HalfExtent();
    const Vec3 size(Screen::Size(), 1);
    for (Vec3& point : points) {
        const Vec3 local = inverse * (point - eye);
        const Vec3 viewport =
            local.z == 0 ? Vec3{0.5f, 0.5f, 0} : Vec3{Vec2(local) / (half * local.z) * 0.5f + 0.5f, local.z};
        point = viewport * size;
    }
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

ViewRay Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 direction = Normalized(ViewportToWorldPoint({point, 1}) - transform().position());
    // The ray starts on the near plane, not at the camera.
    return {ViewportToWorldPoint({point, nearClip}), direction};
}

ViewRay Camera::ScreenPointToRay(Vec2 pixel) const {
    return ViewportPointToRay(pixel / Screen::Size());
}

View Camera::view() const {
    View seen{transform().position(), transform().rotation(),
              glm::perspective(Radians(fieldOfView), Screen::Aspect(), nearClip, farClip), layers};
    seen.layerCullDistances = layerCullDistances;
    seen.sphericalCulling = layerCullSpherical;
    return seen;
}

}  // namespace Engine
