#pragma once

#include "engine/physics/collider.h"
#include "modes/fendly/fendly.h"

namespace Fendly {

class NpcController;

/// The stretch of road on which a passer-by wakes a guard.
class NpcZoneTrigger : public Component {
public:
    void SetNpc(Ref<NpcController> guard) { npc = guard; }
    bool HasTriggered() const { return hasTriggered; }

    /// For a player who is gone without having walked out.
    void Rearm() { hasTriggered = false; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<NpcController> npc;
    bool hasTriggered = false;
};

/// The inside of a guard's house. A guard who comes in starts the draw; a player who leaves after it, the chase.
class NpcHomeTrigger : public Component {
public:
    void SetNpc(Ref<NpcController> guard) { npc = guard; }
    void BeginWaitFirstExitAfterTransformed() { waitFirstExitAfterTransformed = true; }

    /// Whether someone who stands there touches it.
    bool Contains(Vec3 feet) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<NpcController> npc;
    bool waitFirstExitAfterTransformed = false;
};

/// A guard's reach during a chase.
class ColliderAttack : public Component {
public:
    Ref<NpcController> npcController;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Fendly
