#pragma once

#include <string>

#include "art/art.h"
#include "engine/render/material.h"

/// Pieces to stand on and run into. They are solid, on the ground layer and merged with the rest of the scenery.
/// Places are local to `parent`; yaw 0 faces +Z.
namespace Art::Level {

/// For a piece that will move, fade or change its look, or is only there to be seen.
struct Options {
    bool isStatic = true;
    bool solid = true;
    bool castsShadow = true;
};

inline constexpr Options Movable{.isStatic = false};
inline constexpr Options Decoration{.solid = false};

/// A softly bevelled box. The object stands at the middle of its top face, where feet would be.
Object& Block(Object& parent, std::string name, Vec3 top, Vec3 size, const Material& material, Options options = {});

/// The same, round.
Object& Drum(Object& parent, std::string name, Vec3 top, float diameter, float height, const Material& material,
             Options options = {});

/// Level ground between two corners in X and Z, with its surface at `height`.
Object& Ground(Object& parent, Vec2 from, Vec2 to, const Material& material, float height = 0, float depth = 4);

/// A capped wall with posts, along the ground from one point to another. An unseen barrier stands on top of it.
Object& Wall(Object& parent, Vec3 from, Vec3 to, float height, const Material& material, Color trim);

/// A slope from the middle of its lower edge to the middle of its upper edge.
Object& Ramp(Object& parent, Vec3 foot, Vec3 head, float width, const Material& material);

/// The same with steps to look at; feet feel a smooth slope.
Object& Stairs(Object& parent, Vec3 foot, Vec3 head, float width, const Material& material);

/// A ladder on a solid board, climbed while facing `yaw`. `foot` lies below the edge of the ledge, `rise` under it.
/// The rungs are a trigger on the ladder layer that ends 0.6 m above the ledge.
Object& Ladder(Object& parent, Vec3 foot, float rise, float yaw, Color color);

/// A sheet of moving water, or of lava with a glowing colour. Nothing stands on it.
Object& Water(Object& parent, Vec2 from, Vec2 to, float height, Color color = Color::Hex(0x35c3f5));

/// An unseen wall on the barrier layer.
Object& Barrier(Object& parent, Vec3 center, Vec3 size);

/// An unseen trigger that stands on `base`.
Object& Zone(Object& parent, std::string name, Vec3 base, Vec3 size);

}  // namespace Art::Level
