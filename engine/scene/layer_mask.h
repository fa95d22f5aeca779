#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr int LayerCount = 32;

/// Layers are numbers, 0 to 31. The game may name them, and rules then find a layer, or a mask, by its name. Names
/// last for the run.
namespace LayerNames {

/// Gives a layer its name, which any other layer of that name loses. An empty name leaves the layer unnamed.
void Set(int layer, std::string_view name);

/// The layer of that name, or -1 when no layer has it.
int Find(std::string_view name);

/// Empty for a layer without a name.
const std::string& Of(int layer);

}  // namespace LayerNames

/// A set of layers; all of them by default.
struct LayerMask {
    std::uint32_t bits = ~0u;

    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << layers))};
    }

    /// The layers of those names. A name that no layer has is a fault, since the mask would quietly lack it.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
