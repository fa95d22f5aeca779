#pragma once

#include "hub/kit/notice.h"
#include "modes/shared/shared.h"

namespace Shared {
using Common::AboveTheWindows;
using Common::AddNotice;
using Common::Notice;
using Common::UnderTheNotices;
}  // namespace Shared
