#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/platform/data.h"

/// Data assets by their path under data/.
namespace TessarGame::Core::Runtime::Utils::RuntimeAssetUtils {

/// `path` has no ".json".
template <class T>
T GetScriptableObjectFromResources(std::string_view path) {
    return Data::Load(fmt::format("{}.json", path)).As<T>();
}

/// Every asset in or below that folder, in the order of their paths.
std::vector<Data> GetScriptableObjectsFromResources(std::string_view folder);

template <class T>
std::vector<T> GetScriptableObjectArray(const std::vector<Data>& assets) {
    std::vector<T> typed;
    for (const Data& asset : assets) typed.push_back(asset.As<T>());
    return typed;
}

}  // namespace TessarGame::Core::Runtime::Utils::RuntimeAssetUtils
