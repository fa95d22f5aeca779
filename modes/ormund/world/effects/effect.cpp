/*
 * Hands a finished effect back to the shared template pool.
 */
#include "modes/ormund/world/effects/effect.h"

#include "modes/shared/pool/template_pool.h"

namespace Ormund {

void Effect::ReturnToPool() {
    Shared::ReturnToPool(Ref<Component>(*this));
}

}  // namespace Ormund
