#pragma once

#include "modes/shared/hook/grappling_hook.h"
#include "modes/shared/walker/walker_action.h"

namespace Shared {

/// On a player's model that carries a hook gun besides its slaps.
class HookGunRack : public WalkerAnimation {
public:
    Engine::Ref<HookGun> hookgun;

    void SetActiveHook(bool active) { hookgun->object().SetActive(active); }
};

/// When the firing clip says "OnStartFly", the shot pose turns into the flying pose: `Action` has `isHook`, `IsFly`,
/// `OnEndHook()` and `TestAnimation(bool)`.
template <class Action>
class HookGunAnimation : public HookGunRack {
public:
    void OnClipEvent(std::string_view name) override {
        WalkerAnimation::OnClipEvent(name);
        if (name == "OnStartFly") OnStartFly();
    }

private:
    void OnStartFly() {
        auto& state = *action.template As<Action>();
        if (!state.isHook) return;  // the shot is over already, and nothing would end the pose
        state.OnEndHook();
        state.IsFly = true;
        state.TestAnimation(true);
    }
};

}  // namespace Shared
