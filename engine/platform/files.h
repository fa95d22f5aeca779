#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Where a file that ships with the game lies, such as "data/hub/skins.json".
std::string AssetPath(std::string_view name);

/// The folder of that name in the user's data folder, made if need be, with its last separator.
std::string UserFolder(const std::string& name);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace Engine
