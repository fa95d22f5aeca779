#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/push/push.h"

namespace Kelvora {

using Glastor::IPush;

/// A trigger that sets other traps off when the player steps on it.
class pullButton : public Component {
public:
    std::vector<Ref<Component>> _behaviours;  // those that are no `IPush` are skipped
    Signal<> OnPushEvent;
    Signal<> OnTrigger;      // every touch, pushed or not
    float timeActivate = 3;  // seconds until it works again
    bool isPushed = false;
    Ref<Transform> cap;  // stays down while it is pushed

    void OnPush();

private:
    void OnTriggerEnter(Collider& other) override;
    void SetPushed(bool pushed);
};

}  // namespace Kelvora
