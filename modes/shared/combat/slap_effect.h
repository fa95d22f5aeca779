#pragma once

#include "hub/enums.h"

namespace Shared {

/// What a slap does to whoever it hits: the four magic slaps hold or throw, every other one only knocks.
constexpr Common::EffectType SlapEffect(Common::SlapType slap) {
    using enum Common::SlapType;
    switch (slap) {
        case IceSlap: return Common::EffectType::FreezeHit;
        case VineSlap: return Common::EffectType::RootHit;
        case InfinitySlap: return Common::EffectType::EnergyPull;
        case CosmicSlap: return Common::EffectType::BlackHolePull;
        default: return Common::EffectType::Normal;
    }
}

}  // namespace Shared
