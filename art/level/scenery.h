#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "engine/render/environment.h"

namespace Art::Level {

struct PropLook {
    float yaw = 0;
    float scale = 1;
    std::optional<Color> color;  // in place of the recipe's main colour
    bool solid = true;           // for those that have a trunk in the table
};

/// A tree, a rock, a cloud or any other recipe of data/art/props.json, standing on `position`.
Object& Prop(Object& parent, std::string_view kind, Vec3 position, const PropLook& look = {});

struct Scattering {
    std::vector<std::string> kinds;
    int count = 10;
    float smallest = 0.8f, largest = 1.3f;  // scale
    std::optional<Color> color;
    bool solid = false;
};

/// Props strewn evenly, and the same way every time, through the box between two corners.
void Scatter(Object& parent, Vec3 from, Vec3 to, const Scattering& scattering);

/// The sky and light of that name in data/art/skies.json.
Atmosphere Sky(std::string_view name);

}  // namespace Art::Level
