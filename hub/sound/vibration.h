#pragma once

#include <map>

#include "hub/settings.h"

// Requests are checked against the switch and the patterns, and go no further: no device is driven.
namespace Common {

NAMED_ENUM(VibraType, std::int32_t, None, Click, Win, Lose, Pickup);

struct VibraUnit {
    float intensity = 1;
    float sharpness = 1;
    float duration = 0.1f;  // seconds
};

struct CommonVibrationData {
    std::map<VibraType, VibraUnit> VibraUnits;
};

class CommonVibrationManager : public SerializedSingleton<CommonVibrationManager> {
public:
    CommonVibrationData vibrationData;
    Ref<SettingData> settingData;

    void PlayVibra(VibraType type);
    void TestVibra(VibraType type) { PlayVibra(type); }

private:
    void Init() override { object().KeepAcrossLoads(); }

    /// Where a phone build would drive its vibrator.
    void ExecuteVibration(const VibraUnit& /*unit*/) {}
};

/// The older table, which obeys a mode's own switch in place of the hub's.
class VibrationData {
public:
    enum class VibraType { all, win };

    std::map<VibraType, VibraUnit> VibraUnits;
    Ref<SettingData> modeSettings;  // set by the mode that has such a switch, for as long as it runs

    /// The pattern that the request comes to, or null.
    const VibraUnit* SetVibra(VibraType type) const;

    bool ChangeVibra() { return isActive = !isActive; }
    bool IsActive() const { return isActive; }

private:
    bool isActive = true;
};

}  // namespace Common
