/*
 * Fades a pet's name by comparing two rectangles on the screen, one round the text and one round a
 * box that stands for the owner. While they overlap, each late update takes shown a step towards
 * 0, and otherwise a step back towards 1.
 */
#include "modes/shared/pet/pet_name_label.h"

#include "engine/render/camera.h"
#include "engine/ui/place.h"

namespace Shared {
namespace {

/// The pixels that the points cover; none when one of them lies behind the camera.
std::optional<Engine::Area> Covered(const Camera& camera, std::span<Vec3> points) {
    // Overwrites the points with their pixels, so the caller's array no longer holds world
    // positions.
    camera.WorldToScreenPoints(points);
    // Starts inside out, so that the first point sets both corners.
    Engine::Area area{{Infinity, Infinity}, {-Infinity, -Infinity}};
    for (const Vec3& pixel : points) {
        if (pixel.z <= 0) return std::nullopt;
        area.min = glm::min(area.min, Vec2{pixel.x, pixel.y});
        area.max = glm::max(area.max, Vec2{pixel.x, pixel.y});
    }
    return area;
}

}  // namespace

bool PetNameLabel::LiesOnOwner() const {
    const auto camera = Camera::Main();
    const Ref<Transform> owner = pet ? pet->owner : Ref<Transform>{};
    if (!camera || !owner || !text->object().IsActive() || text->text().empty()) return false;

    const auto [low, high] = text->Bounds();
    const Transform& place = text->transform();
    const Transform& eye = camera->transform();
    // A billboard's corners are laid out along the camera's axes, other text along its own.
    const Vec3 right = (text->billboard ? eye.right() : place.right()) * place.scale().x;
    const Vec3 up = (text->billboard ? eye.up() : place.up()) * place.scale().y;
    std::array<Vec3, 4> letters;
    std::size_t corner = 0;
    for (const Vec2& offset : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}})
        letters[corner++] = place.position() + right * offset.x + up * offset.y;

    std::array<Vec3, 8> figure;
    const Vec3 feet = owner->position();
    corner = 0;
    // A height of 2 and a radius of 0.5 give a box 1 metre wide, 1 deep and 2 high.
    for (const float height : {0.0f, ownerHeight}) {
        for (const float x : {-ownerRadius, ownerRadius}) {
            for (const float z : {-ownerRadius, ownerRadius}) figure[corner++] = feet + Vec3{x, height, z};
        }
    }
    const auto label = Covered(*camera, letters), body = Covered(*camera, figure);
    return label && body && label->Overlaps(*body);
}

void PetNameLabel::OnLateUpdate() {
    if (!text) return;
    // With a fadeTime of 0.2 and a frame of 0.02 seconds the step is 0.1, so a full fade takes ten
    // frames.
    const float step = Time::Delta() / std::max(fadeTime, 0.01f);
    shown = LiesOnOwner() ? std::max(0.0f, shown - step) : std::min(1.0f, shown + step);
    text->SetAlpha(shown);
}

}  // namespace Shared
