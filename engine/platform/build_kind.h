#pragma once

namespace Engine {

/// True in the `debug` and `sanitize` presets. Cheats and debug options exist only there.
bool IsDevelopmentBuild();

#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
inline constexpr bool IsIosBuild = true;
#else
inline constexpr bool IsIosBuild = false;
#endif

}  // namespace Engine
