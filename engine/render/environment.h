#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/roster.h"

namespace Engine {

/// Sky, fog and light. The defaults are a clear noon in which a top face shows just about its own colour.
struct Atmosphere {
    Color skyTop = Color::Hex(0x2f8ff5);
    Color horizon = Color::Hex(0xc4ecff);  // also the colour of the fog
    Color skyBottom = Color::Hex(0x8fd0f7);
    float clouds = 0.6f;  // 0..1: how much of the sky has painted clouds
    Color cloudColor = Colors::White;

    float fogStart = 70;  // metres
    float fogEnd = 320;   // where nothing but fog is left

    Vec3 sunDirection{0.35f, -0.85f, 0.4f};  // the way the light travels
    Color sunColor{0.42f, 0.37f, 0.27f};
    Color skyLight{0.63f, 0.67f, 0.77f};     // on what faces up, and so the colour of shadows
    Color groundLight{0.62f, 0.57f, 0.58f};  // on what faces down
    std::optional<Color> equatorLight;       // on what faces sideways; none: halfway between the two above
    float ambientIntensity = 1;              // scales the sky, equator and ground light

    /// The light from all round, without the sun's, on a face with that normal (of length 1).
    Color AmbientOn(Vec3 normal) const;

    float shadowDistance = 45;  // metres ahead of the camera; 0 for no shadows
};

/// Gives its scene an atmosphere. The enabled one in the newest scene is in force.
class Environment final : public BuiltInComponent {
public:
    explicit Environment(Atmosphere atmosphere = {}) : atmosphere(atmosphere) {}

    Atmosphere atmosphere;

    /// The defaults when no scene has one.
    static const Atmosphere& Current();

private:
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    Roster<Environment> roster;
};

/// A round shadow straight below its object, which shows a jumping player where they will land.
/// Only the one nearest to the camera is drawn.
class DropShadow final : public BuiltInComponent {
public:
    float radius = 0.6f;  // metres

private:
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    Roster<DropShadow> roster;
};

}  // namespace Engine
