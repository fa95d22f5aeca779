#pragma once

#include "art/effects/effects.h"
#include "engine/render/particle_system.h"
#include "hub/enums.h"
#include "modes/kelvora/player/player_action.h"
#include "modes/kelvora/player/player_heal.h"

namespace Kelvora {

class kvPlayerController : public Component {
public:
    Ref<kvPlayerAction> pThirdPersonAction;
    Ref<kvPlayerHeal> pHeal;
    Ref<ParticleSystem> EffectSpawn;
    Vec3 conveyorVelocity{}, moveDirectionWorld{};
    bool isFlying = false, isOnIce = false, jump = false;

    void OnJump() { jump = true; }
    void Teleport(Vec3 position) { transform().SetPosition(position); }
};

inline Template<kvPlayerController> PlayerTemplate(CharacterType) {
    return {"Player", [](Object& root) -> kvPlayerController& {
                auto& player = root.SetTag(Tags::Player).Add<kvPlayerController>();
                player.pThirdPersonAction = root.Add<kvPlayerAction>();
                player.pHeal = root.Add<kvPlayerHeal>();
                player.EffectSpawn = Art::AddEffect(root, "spawn");
                return player;
            }};
}

}  // namespace Kelvora
