#pragma once

namespace Engine {

/// True in the `debug` and `sanitize` presets. Cheats and debug options exist only there.
bool IsDevelopmentBuild();

}  // namespace Engine
