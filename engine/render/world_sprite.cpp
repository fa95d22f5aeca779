/*
 * Draws a textured rectangle in the world, or part of one when the material sets an arc. AddQuads
 * first drops what would not show, then picks a rotation by facing and maps points of a square
 * from -1 to 1 to corners in the world. A whole picture goes out as one quad, a partial one as a
 * fan over the points that Wedge makes.
 */
#include "engine/render/world_sprite.h"

#include "engine/render/quad_shapes.h"

namespace Engine {
namespace {

constexpr float SortingStep = 0.05f;  // metres nearer that each step of the order counts as

/// The middle of a square from -1 to 1, then its border clockwise from the top through that many degrees.
std::vector<Vec2> Wedge(float degrees) {
    const auto onBorder = [](float angle) {
        // Sine for x and cosine for y put 0 degrees at the top and 90 at the right.
        const Vec2 direction{std::sin(Radians(angle)), std::cos(Radians(angle))};
        return direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> points{{0, 0}, {0, 1}};
    // Wedge(90) gives the centre, (0, 1), the corner (1, 1) and (1, 0).
    for (int corner = 45; corner < degrees; corner += 90) points.push_back(onBorder(corner));
    points.push_back(onBorder(degrees));
    return points;
}

}  // namespace

void WorldSprite::AddQuads(DrawList& list, const View& view) {
    const Material& look = material();
    if (!sprite || look.arc >= 360 || look.color.a <= 0) return;
    const Vec3 center = transform().position();
    const Vec2 half = size * Vec2(transform().scale()) / 2.0f;
    const float distance = Distance(center, view.position);
    if (distance > cullDistance || !view.Sees(center, Length(half))) return;
    const Color tint =
        look.color.WithAlpha(look.color.a * (facing == Facing::Fixed || !fadesNearEye ? 1 : view.NearFade(center)));
    if (tint.a <= 0) return;

    const Quat rotation = facing == Facing::Fixed    ? transform().rotation()
                          : facing == Facing::Camera ? view.rotation
                                                     : Yaw(YawOf(view.forward));
    const auto cornerAt = [&, offset = look.CurrentOffset()](Vec2 point) {
        // The vertical is flipped: the top edge, y = 1, has share 0 before scale and offset.
        const Vec2 share = Vec2(1 + point.x, 1 - point.y) / 2.0f * look.textureScale + offset;
        return DrawVertex{center + rotation * Vec3(point * half, 0), glm::mix(sprite.uvMin, sprite.uvMax, share), tint};
    };
    // At distance 10, order 2 sorts as 9.9.
    list.BeginGroup(distance - sortingOrder * SortingStep);
    if (look.arc <= 0) {
        list.AddQuad(sprite, {cornerAt({-1, -1}), cornerAt({-1, 1}), cornerAt({1, 1}), cornerAt({1, -1})},
                     StyleOf(look));
        return;
    }
    std::vector<DrawVertex> fan;
    for (const Vec2& point : Wedge(360 - look.arc)) fan.push_back(cornerAt(point));
    list.AddFan(sprite, fan, StyleOf(look));
}

}  // namespace Engine
