#pragma once

#include "core/namespaces.h"
#include "engine/render/screen.h"

namespace TessarGame::Core::Runtime::Utils {

enum class DeviceType { Phone, Tablet };

namespace DeviceUtils {

inline float DeviceDiagonalSizeInInches() {
    return Length(Screen::Size()) / Screen::Dpi();
}

/// A tablet is both squarer and larger than a phone.
inline DeviceType GetDeviceType() {
    constexpr float squarestPhone = 1.6f;  // longer side to shorter
    constexpr float largestPhone = 6.5f;   // inches
    const Vec2 size = Screen::Size();
    const bool isSquarish = std::max(size.x, size.y) / std::min(size.x, size.y) < squarestPhone;
    return isSquarish && DeviceDiagonalSizeInInches() > largestPhone ? DeviceType::Tablet : DeviceType::Phone;
}

}  // namespace DeviceUtils
}  // namespace TessarGame::Core::Runtime::Utils
