/*
 * Gathers the actions of the debug panel: three speeds of the clock, the wipe of the save, and
 * whatever the modes supply.
 */
#include "hub/debug_options.h"

#include "engine/platform/store.h"

namespace Common {

void DebugOptions::ResetData() {
    Store::DeleteAll();
    // The flush must come before writes are refused, so that the deletion itself is carried out.
    Store::Flush();
    Store::RefuseWrites();
}

std::vector<DebugAction> DebugOptions::All(const std::vector<ModeRecord>& modes) {
    std::vector<DebugAction> actions{{"TimeX1", [] { Time::SetScale(1); }},
                                     {"TimeX3", [] { Time::SetScale(3); }},
                                     {"Time5X", [] { Time::SetScale(5); }},
                                     {"ResetData", ResetData}};
    for (const ModeRecord& mode : modes) std::ranges::copy(mode.debugActions, std::back_inserter(actions));
    return actions;
}

}  // namespace Common
