/*
 * Loads the JSON assets in and below a folder, first collecting their paths and then reading them
 * in sorted order.
 */
#include "core/utils/runtime_asset_utils.h"

#include <filesystem>
#include <set>

#include "engine/platform/files.h"

namespace TessarGame::Core::Runtime::Utils {

std::vector<Data> RuntimeAssetUtils::GetScriptableObjectsFromResources(std::string_view folder) {
    const std::filesystem::path root = AssetPath("data");
    // A directory is walked in no fixed order; the set sorts the paths.
    std::set<std::string> files;
    std::error_code missing;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
        if (entry.path().extension() == ".json") files.insert(entry.path().lexically_relative(root));
    }
    std::vector<Data> assets;
    for (const auto& file : files) assets.push_back(Data::Load(file));
    return assets;
}

}  // namespace TessarGame::Core::Runtime::Utils
