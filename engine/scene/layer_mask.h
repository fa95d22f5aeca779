#pragma once

#include <cstdint>

namespace Engine {

inline constexpr int LayerCount = 32;

/// A set of layers; all of them by default.
struct LayerMask {
    std::uint32_t bits = ~0u;

    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << layers))};
    }

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
