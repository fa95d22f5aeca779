/*
 * Turns the build's compile-time setting into a function to ask at run time.
 */
#include "engine/platform/build_kind.h"

namespace Engine {

bool IsDevelopmentBuild() {
    return ZIBBITS_DEVELOPMENT;
}

}  // namespace Engine
