/*
 * Loads, unloads and swaps scenes as coroutines that report through callbacks. The public calls
 * word a description for the log, await a private helper, and then settle whether the callback
 * runs. No state is kept between calls: whether a scene is there is looked up afresh each time.
 */
#include "hub/flow/scene_tools.h"

#include "art/level/piece_meshes.h"
#include "hub/flow/content_delivery.h"

namespace Common {
namespace {

// Goes through the scene's record, so an index and a name lead to the same scene; a key without a
// record gives null.
Ref<Scene> LoadedScene(const SceneKey& key) {
    const SceneRecord* record = Scenes::Lookup(key);
    return record ? Scenes::Named(record->name) : nullptr;
}

std::string Describe(const SceneKey& key) {
    const int* index = std::get_if<int>(&key);
    return index ? fmt::format("Index {}", *index) : std::get<std::string>(key);
}

Task Load(SceneKey key, LoadMode mode, std::string description) {
    // Ends normally rather than failing, so the caller goes on to its own check and still runs its
    // callback.
    if (LoadedScene(key)) co_return Log::Warning("<color>[Scene] {} already loaded.</color>", description);
    co_await Scenes::Load(key, mode);
}

Task Unload(SceneKey key, std::string description) {
    if (!LoadedScene(key)) co_return Log::Warning("[Scene] {} is not loaded.", description);
    co_await Scenes::Unload(LoadedScene(key));
}

// The new scene comes in before the old one goes. If the load fails, the old scene stays and
// `onFinished` is not called.
Task Swap(Ref<Scene> old, int newSceneIndex, Callback<> onFinished) {
    const SceneOperation load = Scenes::Load(newSceneIndex, LoadMode::Additive);
    co_await load;
    if (!load.Succeeded()) co_return;
    co_await Scenes::Unload(old);
    onFinished();
}

}  // namespace

Task SceneManagerExtensions::LoadSceneAsync(SceneKey scene, LoadMode mode, Callback<> onLoaded) {
    co_await Load(scene, mode, Describe(scene));
    // Asked again after the wait: true after a fresh load or for a scene that was there before,
    // false after a failed load.
    if (LoadedScene(scene)) onLoaded();
}

Task SceneManagerExtensions::LoadSceneAsync(int sceneIndex, std::string sceneName, LoadMode mode,
                                            Callback<int, std::string> onLoaded) {
    co_await Load(sceneIndex, mode, fmt::format("{} ({})", sceneName, sceneIndex));
    if (LoadedScene(sceneIndex)) onLoaded(sceneIndex, sceneName);
}

Task SceneManagerExtensions::UnloadSceneAsync(SceneKey scene, Callback<> onUnloaded) {
    co_await Unload(scene, Describe(scene));
    onUnloaded();
}

Task SceneManagerExtensions::UnloadSceneAsync(int sceneIndex, std::string sceneName,
                                              Callback<int, std::string> onUnloaded) {
    co_await Unload(sceneIndex, fmt::format("{} ({})", sceneName, sceneIndex));
    onUnloaded(sceneIndex, sceneName);
}

Task SceneManagerExtensions::LoadRemoteScene(std::string sceneAddress, Callback<float> onProgress, Callback<> onSuccess,
                                             LoadMode loadMode) {
    Log::Info("[Extension] Đang chuẩn bị tải: {}", sceneAddress);
    onProgress(0);
    // Lets a frame pass between reporting zero progress and starting the load.
    co_await NextFrame();
    if (!ContentDelivery::Holds(sceneAddress)) co_return Log::Error("[Extension] Lỗi tải {}.", sceneAddress);

    const SceneOperation load = Scenes::Load(sceneAddress, loadMode);
    co_await load;
    if (!load.Succeeded()) co_return;
    Log::Info("[Extension] Mở Scene thành công: {}", sceneAddress);
    onSuccess();
}

void SceneExtensions::LoadSceneAndUnloadCurrent(Component& runner, int newSceneIndex, Callback<> onFinished) {
    // The current scene is taken here, before the load starts, so a change of current scene during
    // the load cannot alter which one is unloaded.
    runner.RunRoutine(Swap(Scenes::Current(), newSceneIndex, std::move(onFinished)));
}

}  // namespace Common

namespace Common::MemoryManager {

void CleanupMemory() {
    Art::Level::ReleaseUnusedMeshes();
    Log::Info("Đã dọn dẹp xong các Asset thừa trong RAM Native!");
}

}  // namespace Common::MemoryManager
