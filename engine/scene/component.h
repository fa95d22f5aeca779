#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/task.h"
#include "engine/async/time.h"
#include "engine/async/tweens.h"
#include "engine/base/signal.h"
#include "engine/scene/object.h"

namespace Engine {

class Collider;

/// A piece of behaviour on an object. Override the hooks that you need; the others cost nothing.
///
/// Wake and enable run inside the instantiation or activation that makes the object active. Start runs once, before
/// the first update. Disable always comes before destroy, and in both everything that is destroyed together with
/// this component can still be reached. A constructor cannot use `object()`.
class Component : public Owner {
public:
    Object& object() const { return *host; }
    Transform& transform() const { return *host; }
    bool HasTag(std::string_view tag) const { return host->HasTag(tag); }

    /// Its own switch.
    bool enabled() const { return switchedOn; }
    void SetEnabled(bool on);

    /// True from its enable hook to its disable hook.
    bool IsActiveAndEnabled() const { return running; }

    /// Heard with true just before the enable hook, and with false just after the disable hook.
    Signal<bool>& runningChanged() { return runningSignal; }

    /// Like `Run`, but the task also ends when the object is deactivated, and does not start while it is inactive.
    TaskHandle RunRoutine(Task task);
    void StopRoutines();

    /// Takes this component off its object at the end of the frame.
    void Remove();

private:
    friend class BuiltInComponent;
    friend class Object;
    friend class Physics;
    friend class World;

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A default that is reached takes the component off that pass for good.
    virtual void OnFixedUpdate() { passes &= ~FixedPass; }
    virtual void OnUpdate() { passes &= ~UpdatePass; }
    virtual void OnLateUpdate() { passes &= ~LatePass; }

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { passes &= ~StayPass; }
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    enum Pass : std::uint8_t { FixedPass = 1, UpdatePass = 2, LatePass = 4, StayPass = 8 };

    Object* host = nullptr;
    std::unique_ptr<CancelToken> routines;
    Signal<bool> runningSignal;
    std::uint32_t enableCount = 0;  // tells this stay in the passes from an earlier one
    std::uint8_t passes = FixedPass | UpdatePass | LatePass | StayPass;
    bool isBuiltIn = false;
    bool switchedOn = true;
    bool admitted = false;  // the recipe that made it has finished
    bool awake = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

/// The base of the engine's own components: colliders, renderers, agents, widgets. When a tree wakes, these are woken
/// and enabled first, so game code finds them working.
///
/// The extra hooks come whether or not the component is enabled, in the middle of the change: take a note and leave.
class BuiltInComponent : public Component {
protected:
    BuiltInComponent() { isBuiltIn = true; }

private:
    friend class Object;
    friend class Transform;

    /// The world pose has changed. Comes again only after the pose has been read.
    virtual void OnMoved() {}
    virtual void OnLayerChanged() {}

    /// Its object, or one above it, has a new parent.
    virtual void OnReparented() {}
};

}  // namespace Engine
