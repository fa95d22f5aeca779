#pragma once

#include "modes/vannoch/world/house/slot.h"

namespace Vannoch {

/// The plate in front of one of the player's slots: stepping on it collects the money and offers the zibbit for sale.
class SlotButton : public Component {
public:
    Ref<Slot> slot;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsOwner(Collider& other) const;
};

}  // namespace Vannoch
