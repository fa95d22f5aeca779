#pragma once

#include <vector>

#include "hub/mode_record.h"

namespace App {

/// The modes of this build, in the order of the mode list.
std::vector<Common::ModeRecord> Modes();

/// `Launch`, with these modes in place of the game's own.
void LaunchWith(const std::vector<Common::ModeRecord>& modes);

}  // namespace App
