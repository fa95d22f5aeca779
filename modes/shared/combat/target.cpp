/*
 * Gives targets their shared defaults.
 */
#include "modes/shared/combat/target.h"

namespace Shared {

Object& ITarget::TargetObject() const {
    // Throws std::bad_cast if the implementer is not a Component.
    return dynamic_cast<const Component&>(*this).object();
}

void ITarget::TakeDamage(Ref<Transform> /*attacker*/, bool /*isFromPlayer*/) {
    Log::Warning("TakeDamage not implemented in ITarget");
}

}  // namespace Shared
