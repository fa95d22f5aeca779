#pragma once

#include <string>
#include <string_view>

#include "art/art.h"
#include "engine/render/texture.h"

namespace Engine {
class Collider;
class WorldSprite;
class WorldText;
}  // namespace Engine

/// Pieces that tell the player something, or give something. Those with a front are read from where `yaw` points.
namespace Art::Level {

/// Outlined text in the air that faces the camera. `size` is in metres.
WorldText& Label(Object& parent, std::string name, Vec3 position, std::string_view text, float size = 0.6f,
                 Color color = Colors::White);

/// A picture in the air that faces the camera.
WorldSprite& Emblem(Object& parent, std::string name, Vec3 position, Sprite sprite, float size = 1.5f);

/// A disc on the ground that fills clockwise as its material's "_Arc2" falls from 360, where it starts, to 0.
WorldSprite& ProgressRing(Object& parent, Vec3 position, float diameter, Color color = Color::Hex(0x8dff5a));

/// Turns its object and lets it bob: for a prize over a pad.
void Hover(Object& object, float degreesPerSecond = 60, float bob = 0.15f);

struct PadParts {
    Ref<Object> root;  // carries the trigger: put the pad's rule here
    Ref<Collider> trigger;
    Ref<WorldSprite> ring;
    Ref<WorldText> label;
    Ref<WorldSprite> emblem;  // shows nothing when it has no sprite
};

struct PadLook {
    Color color = Color::Hex(0x3fb0ff);
    std::string label;
    Sprite icon;
    float diameter = 4;
    float labelHeight = 3.6f;  // metres; the icon hangs just below
};

/// A flat round pad to step on, which says what it gives.
PadParts Pad(Object& parent, std::string name, Vec3 position, const PadLook& look);

/// A board on two posts. Its text wraps and shrinks to fit.
WorldText& Sign(Object& parent, Vec3 position, float yaw, std::string_view text, Color color, Vec2 size = {5, 2.2f});

/// A gate to pass under, with a banner that reads from both sides: the same, unless it has a `backText`.
Object& Arch(Object& parent, Vec3 position, float yaw, float width, float height, std::string_view text, Color color,
             std::string_view backText = {});

/// A large standing board under a title. Returns its face, a world canvas of 100 units to the metre.
Object& Board(Object& parent, std::string name, Vec3 position, float yaw, std::string_view title, Color color,
              Vec2 size = {8, 9});

}  // namespace Art::Level
