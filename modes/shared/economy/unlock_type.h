/*
 * Declares a one-byte enumeration of unlock kinds through the NAMED_ENUM macro.
 */
#pragma once

#include "engine/base/named_enum.h"

namespace Ormund {

NAMED_ENUM(UnlockType, std::uint8_t, None, Free, Gold, Video, Included);

}  // namespace Ormund
