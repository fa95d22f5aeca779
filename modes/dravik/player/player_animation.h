#pragma once

#include "modes/dravik/player/player_action.h"
#include "modes/shared/hook/grappling_hook.h"

namespace Dravik {

using Shared::HookGun;

/// On the player's model: its slaps and its hook gun.
class PlayerAnimation : public Shared::WalkerAnimation {
public:
    Ref<HookGun> hookgun;

    void SetActiveHook(bool active) { hookgun->object().SetActive(active); }
    void OnClipEvent(std::string_view name) override;

private:
    void OnStartFly();
};

/// The player's slap. It hits bots and nothing else.
class PlayerTakeDamage : public Shared::Weapon {
    void OnStrike(Collider& other) override;
};

}  // namespace Dravik
