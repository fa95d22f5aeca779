/*
 * Works out a material's scrolled offset and sets its values by name.
 */
#include "engine/render/material.h"

#include "engine/async/time.h"
#include "engine/base/fault.h"

namespace Engine {

Vec2 Material::CurrentOffset() const {
    if (scroll == Vec2(0)) return textureOffset;
    // Whole repeats are dropped in double precision, so long runs stay smooth: 3.15 becomes 0.15.
    return textureOffset + Vec2(glm::fract(glm::dvec2(scroll) * Time::Now()));
}

void Material::SetFloat(std::string_view name, float value) {
    if (name != "_Arc2") throw Fault(fmt::format("a material has no value named \"{}\"", name));
    arc = value;
}

}  // namespace Engine
