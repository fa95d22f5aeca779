#pragma once

// What nearly all game code needs, in the namespace `Core`. The rest of core/ (state machines, pools, processes,
// utilities, `UIPanel`) is included where it is used and appears in the same namespace.
#include "core/events/event_manager.h"
#include "core/namespaces.h"
#include "core/singleton.h"
#include "core/tick/tickable_behaviour.h"
#include "core/ui/base_ui.h"
#include "core/ui/ui_manager.h"
