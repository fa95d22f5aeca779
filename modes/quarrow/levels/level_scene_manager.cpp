/*
 * Maps course numbers to scenes and moves the game from one course to the next.
 * LoadMapByIndexCoroutine is the full way: it unloads the current course, loads the wanted one,
 * switches its map on and starts the preload of the following one.
 * SwitchToPreloadedNextLevelCoroutine is the short way for a course that is already waiting, and
 * falls back to the full way when it is not. Both go through the same record of the load under
 * way, so that a preload and a direct request for one course share a single load.
 */
#include "modes/quarrow/levels/level_scene_manager.h"

#include "modes/quarrow/levels/map_controller.h"

namespace Quarrow {

std::vector<Maplevel> qw_LevelSceneManager::BuildPlayableLevels() {
    std::vector<Maplevel> levels;
    for (const Maplevel level : EnumValues<Maplevel>()) {
        if (level != Maplevel::None) levels.push_back(level);
    }
    return levels;
}

// Built on the first call and kept from then on, so the reference stays valid. Course numbers
// start at 1: course n is entry n - 1.
const std::vector<Maplevel>& qw_LevelSceneManager::playableLevels() {
    static const std::vector<Maplevel> levels = BuildPlayableLevels();
    return levels;
}

int qw_LevelSceneManager::GetNextLevelIndex(int index) {
    if (playableLevels().empty()) {
        Log::Info("level scene manager missing playable levels");
        return index;
    }
    // With 3 courses, 1 leads to 2, 2 to 3, and 3 back to 1.
    return index < LevelCount() ? index + 1 : 1;
}

std::string qw_LevelSceneManager::GetSceneNameByLevelIndex(int index) {
    // The empty list is turned away here because the remainder below would divide by a count of 0.
    // With 3 courses, index 4 gives (4 - 1) % 3 = 0, the first entry.
    if (index <= 0 || playableLevels().empty()) return {};
    return fmt::format("{}", playableLevels()[static_cast<std::size_t>((index - 1) % LevelCount())]);
}

Ref<MapController> qw_LevelSceneManager::FindMapControllerInScene(const Scene& scene) {
    for (int i = 0; i < scene.rootCount(); ++i) {
        if (const auto map = scene.root(i).FindInChildren<MapController>(Inactive::Include)) return map;
    }
    return {};
}

Task qw_LevelSceneManager::LoadSceneAdditiveCoroutine(std::string name) {
    if (name.empty()) {
        Log::Info("level scene manager cannot load empty scene name");
        co_return;
    }
    // A load of the same course under way, the preload of it most often, is waited for and not repeated.
    if (loadingName == name) co_await loading;
    // This is also the way out after the wait above, when the other load has brought the course
    // in. A scene of that name without a map does not count, and the load goes ahead.
    if (const auto loaded = Scenes::Named(name); loaded && FindMapControllerInScene(*loaded)) co_return;
    loadingName = name;
    loading = Scenes::Load(name, LoadMode::Beside);
    co_await loading;
    // Another load may have put its own name here during the wait, and that one must stay.
    if (loadingName == name) loadingName.clear();
    if (!Scenes::Named(name)) Log::Info("level scene manager cannot find scene {}", name);
}

Task qw_LevelSceneManager::UnloadSceneCoroutine(Ref<Scene> scene) {
    if (!scene) co_return;
    co_await Scenes::Unload(scene);
}

Task qw_LevelSceneManager::UnloadCurrentSceneCoroutine() {
    currentMap = {};
    // Both handles are emptied before the wait, so that code running during the unload does not
    // find the course that is going away.
    const Ref<Scene> scene = std::exchange(currentScene, {});
    co_await UnloadSceneCoroutine(scene);
}

Task qw_LevelSceneManager::LoadMapByIndexCoroutine(int index) {
    _preloadedSceneName.clear();
    if (LevelCount() < 1) {
        Log::Info("level scene manager invalid level count");
        co_return;
    }
    if (index <= 0) {
        Log::Info("level scene manager invalid level index {}", index);
        co_return;
    }
    const std::string name = GetSceneNameByLevelIndex(index);
    // The unload has to come first: when the same course is started again, the load would
    // otherwise find it still there and return without a fresh copy.
    co_await UnloadCurrentSceneCoroutine();
    co_await LoadSceneAdditiveCoroutine(name);
    const auto scene = Scenes::Named(name);
    if (!scene) {
        Log::Info("level scene manager failed to get loaded scene {}", name);
        co_return;
    }
    currentScene = scene;
    currentMap = FindMapControllerInScene(*scene);
    if (!currentMap) {
        Log::Info("level scene manager missing map controller in scene {}", name);
        co_return;
    }
    // A scene taken over from a preload comes with its map switched off.
    currentMap->object().SetActive(true);
    StartPreload(index);
}

void qw_LevelSceneManager::StartPreload(int index) {
    Run(PreloadNextLevelCoroutine(index));
}

Task qw_LevelSceneManager::PreloadNextLevelCoroutine(int currentIndex) {
    const std::string name = GetSceneNameByLevelIndex(GetNextLevelIndex(currentIndex));
    // With a single course the next one is the current one, so there is nothing to preload.
    if (name.empty() || (currentScene && currentScene->name() == name)) co_return;
    co_await LoadSceneAdditiveCoroutine(name);
    const auto scene = Scenes::Named(name);
    if (!scene) {
        Log::Info("level scene manager preloaded scene invalid after load {}", name);
        co_return;
    }
    const auto map = FindMapControllerInScene(*scene);
    if (!map) {
        Log::Info("level scene manager missing map controller in preloaded scene {}", name);
        co_return;
    }
    // Unless the player has got there meanwhile, it waits switched off: nothing of it runs, nor is found.
    if (map != currentMap) map->object().SetActive(false);
    // Set last, once the map has been found: SwitchToPreloadedNextLevelCoroutine takes this name
    // as the sign that the course is ready.
    _preloadedSceneName = name;
}

Task qw_LevelSceneManager::SwitchToPreloadedNextLevelCoroutine(int index) {
    const std::string name = GetSceneNameByLevelIndex(index);
    // A preload of this very course that is still loading is waited for.
    if (!name.empty() && loadingName == name) co_await loading;
    const auto scene = Scenes::Named(name);
    if (name.empty() || !scene || _preloadedSceneName != name) {
        co_await LoadMapByIndexCoroutine(index);
        co_return;
    }
    const Ref<Scene> old = currentScene;
    const auto map = FindMapControllerInScene(*scene);
    if (!map) {
        Log::Info("level scene manager missing map controller in preloaded scene {}", name);
        co_return;
    }
    // The new course becomes the current one before the wait below, so that a preload just
    // finishing sees its map in use and leaves it on.
    currentScene = scene;
    currentMap = map;
    _preloadedSceneName.clear();
    co_await UnloadSceneCoroutine(old);
    // The map is switched on only after the old course has been unloaded.
    currentMap->object().SetActive(true);
    StartPreload(index);
}

}  // namespace Quarrow
