#pragma once

#include "core/namespaces.h"

namespace TessarGame::Core::Runtime::TickManager {

/// What the `TickManager` calls. Whatever implements it must also be an `Owner`.
class ITickable {
public:
    virtual ~ITickable() = default;

    /// Its group. Groups are ticked in the order in which they first appeared.
    virtual int GetId() const = 0;
    virtual void OnTickableEnabled() = 0;
    virtual void OnTickableDisabled() = 0;
    virtual void OnTickableUpdated(float dt) = 0;
    virtual void OnTickableFixedUpdated(float dt) = 0;
    virtual void SetListIndex(int index) = 0;
    virtual int GetListIndex() const = 0;
};

/// A component that is ticked once a frame and once a physics step while it is enabled, in the order of enabling.
class TickableBehaviour : public Component, public ITickable {
public:
    /// These two stand in for the enable and disable hooks. An override calls the base, or is never ticked.
    void OnTickableEnabled() override;
    void OnTickableDisabled() override;

    void OnTickableUpdated(float /*dt*/) override {}
    void OnTickableFixedUpdated(float /*dt*/) override {}

    int GetId() const override { return 0; }
    void SetListIndex(int index) override { listIndex = index; }
    int GetListIndex() const override { return listIndex; }

private:
    void OnEnable() final { OnTickableEnabled(); }
    void OnDisable() final { OnTickableDisabled(); }

    bool isAdded = false;
    int listIndex = -1;
};

}  // namespace TessarGame::Core::Runtime::TickManager
