#pragma once

#include "engine/scene/scene_loading.h"
#include "modes/quarrow/data/enums.h"

namespace Quarrow {

class MapController;

/// Turns a course number into its scene, loads it beside the mode, and keeps the one after it loaded in the
/// background with its map switched off, ready to be switched to.
class qw_LevelSceneManager : public Component {
public:
    Ref<MapController> CurrentMap() const { return currentMap; }
    const std::string& PreloadedSceneName() const { return _preloadedSceneName; }
    /// Every course, in order: each member of `Maplevel` but `None`.
    static const std::vector<Maplevel>& playableLevels();
    static std::vector<Maplevel> BuildPlayableLevels();
    static int LevelCount() { return static_cast<int>(playableLevels().size()); }

    /// After the last comes the first.
    static int GetNextLevelIndex(int index);
    /// None for 0 or less; past the last it goes round again.
    static std::string GetSceneNameByLevelIndex(int index);

    Task LoadMapByIndexCoroutine(int index);
    Task SwitchToPreloadedNextLevelCoroutine(int index);
    Task PreloadNextLevelCoroutine(int currentIndex);
    Task UnloadCurrentSceneCoroutine();
    Task UnloadSceneCoroutine(Ref<Scene> scene);

    /// The first root with a map on it or below it, switched off or not.
    static Ref<MapController> FindMapControllerInScene(const Scene& scene);

private:
    /// Loads the scene of that name, or waits for a load of it that is under way, or takes it as it is when it is
    /// loaded already: a course is never loaded twice.
    Task LoadSceneAdditiveCoroutine(std::string name);
    void StartPreload(int index);

    Ref<Scene> currentScene;
    Ref<MapController> currentMap;
    std::string _preloadedSceneName;
    std::string loadingName;  // of a load under way
    SceneOperation loading;
};

}  // namespace Quarrow
