/*
 * Checks vibration requests against a settings switch and a table of patterns.
 */
#include "hub/sound/vibration.h"

namespace Common {

void CommonVibrationManager::PlayVibra(VibraType type) {
    if (settingData && !settingData->IsVibraOn) return;
    const auto unit = vibrationData.VibraUnits.find(type);
    if (unit == vibrationData.VibraUnits.end()) return Log::Info("nodata");
    ExecuteVibration(unit->second);
}

const VibraUnit* VibrationData::SetVibra(VibraType type) const {
    // Missing settings refuse the request here, whereas `PlayVibra` goes on without them.
    if (!modeSettings || !modeSettings->IsVibraOn) return nullptr;
    const auto unit = VibraUnits.find(type);
    return unit == VibraUnits.end() ? nullptr : &unit->second;
}

}  // namespace Common
