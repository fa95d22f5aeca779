#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "modes/shared/effects/pooled_effect.h"

namespace Engine {

/// Whether a pooled effect that rides on the object shows anything: it is active and has particles alive.
inline bool ShowsAnEffect(const Object& carrier) {
    for (const auto& effect : carrier.FindAllInChildren<Shared::PooledEffect>()) {
        if (!effect->object().IsActive()) continue;
        for (const auto& particles : effect->object().FindAllInChildren<ParticleSystem>())
            if (particles->IsAlive()) return true;
    }
    return false;
}

}  // namespace Engine
