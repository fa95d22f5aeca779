#pragma once

#include <string>

#include "engine/scene/scene_loading.h"
#include "hub/hub.h"

/// Scene loads with a callback. A scene that is there already, or gone already, is no error: the callback comes.
namespace Common::SceneManagerExtensions {

Task LoadSceneAsync(SceneKey scene, LoadMode mode, Callback<> onLoaded = {});
Task UnloadSceneAsync(SceneKey scene, Callback<> onUnloaded = {});

/// The same by index; the name is only reported.
Task LoadSceneAsync(int sceneIndex, std::string sceneName, LoadMode mode, Callback<int, std::string> onLoaded);
Task UnloadSceneAsync(int sceneIndex, std::string sceneName, Callback<int, std::string> onUnloaded);

/// Fetches the content behind an address, then loads its scene. After a failure `onSuccess` never comes.
Task LoadRemoteScene(std::string sceneAddress, Callback<float> onProgress, Callback<> onSuccess, LoadMode loadMode);

}  // namespace Common::SceneManagerExtensions

namespace Common::SceneExtensions {

/// Loads a scene beside the current one, then unloads that. `runner` must outlive the current scene.
void LoadSceneAndUnloadCurrent(Component& runner, int newSceneIndex, Callback<> onFinished);

}  // namespace Common::SceneExtensions

namespace Common::MemoryManager {

/// Lets go of the art that nothing shows any more, once a mode's scene has gone; the graphics card's copies follow
/// at the next frame.
void CleanupMemory();

}  // namespace Common::MemoryManager
