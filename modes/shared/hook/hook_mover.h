#pragma once

#include "modes/shared/walker/walker.h"

namespace Shared {

/// What a grappling hook reels in: a player of any kind, on the same object as the hook.
class HookMover : public Component {
public:
    /// Where the gun is held.
    virtual Object& Hand() const = 0;

    /// Before the pull: whatever else moves it lets go.
    virtual void BeginPull() {}

    /// One step of the pull. False when something in the way stopped it.
    virtual bool PullBy(Vec3 step) = 0;

    /// After the pull, however it ended.
    virtual void EndPull() {}
};

/// A walker, pulled on its character controller, which stops at walls and ceilings but slides over floors.
class WalkerHookMover final : public HookMover {
public:
    Ref<Walker> walker;

    Object& Hand() const override { return *walker->character->rightHand; }
    void BeginPull() override;
    bool PullBy(Vec3 step) override;
};

}  // namespace Shared
