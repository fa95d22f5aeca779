#include "engine/render/material.h"

#include "engine/base/fault.h"

namespace Engine {

void Material::SetFloat(std::string_view name, float value) {
    if (name != "_Arc2") throw Fault(fmt::format("a material has no value named \"{}\"", name));
    arc = value;
}

}  // namespace Engine
