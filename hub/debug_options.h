#pragma once

#include <vector>

#include "hub/mode_record.h"

/// The actions of the debug panel, which only development builds have.
namespace Common::DebugOptions {

/// Wipes the save. Nothing is saved again until the next start, so that quitting does not write it back.
void ResetData();

/// The hub's own actions, then those of each mode.
std::vector<DebugAction> All(const std::vector<ModeRecord>& modes);

}  // namespace Common::DebugOptions
