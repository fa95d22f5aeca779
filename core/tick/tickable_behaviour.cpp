/*
 * Joins the tick manager on enabling, creating it if needed, and leaves it on disabling.
 */
#include "core/tick/tickable_behaviour.h"

#include "core/tick/tick_manager.h"

namespace TessarGame::Core::Runtime::TickManager {

void TickableBehaviour::OnTickableEnabled() {
    TickManager::Provide().AddTickable(*this);
    isAdded = true;
}

void TickableBehaviour::OnTickableDisabled() {
    if (!std::exchange(isAdded, false)) return;
    // Uses Instance and not Provide, so that leaving never creates a manager.
    if (const auto manager = TickManager::Instance()) manager->RemoveTickable(*this);
}

}  // namespace TessarGame::Core::Runtime::TickManager
