#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Owns the scenes and takes every component through its life cycle. For the engine; game code has `Object`,
/// `Template` and `Scenes`.
class World {
public:
    World();

    /// The scene of objects that survive loads first, then the others as they were loaded.
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return sceneList; }
    Scene& lastingScene() const { return *sceneList.front(); }
    Scene& AddScene(std::string name);
    /// Puts a scene after all the others, as if it had been loaded last.
    void MoveSceneLast(Scene& scene);
    void DestroyScenes(const std::vector<Scene*>& doomed);

    /// Runs a recipe. What it makes wakes, in the order it was made, when the outermost recipe has finished. Given
    /// `heldBack`, only the engine's own components wake: the game's are put there, for `WakeHeld`.
    void Build(const std::function<void()>& recipe, std::vector<Ref<Component>>* heldBack = nullptr);
    void WakeHeld(const std::vector<Ref<Component>>& held);
    void Admit(Component& component);

    /// How many components have been made in this run.
    std::uint64_t componentsMade() const { return madeCount; }

    /// Calls whichever of wake, enable and disable the components' switches now call for.
    void Settle(std::span<Component* const> components);

    void Destroy(const std::vector<Object*>& trees);
    void DestroyAtEndOfFrame(Object& object) { doomedObjects.emplace_back(object); }
    void RemoveAtEndOfFrame(Component& component) { doomedComponents.emplace_back(component); }

    void FixedUpdate();
    void Update();
    void LateUpdate();

    /// The update pass for one tree alone, while the rest of the game stands still.
    void UpdateOnly(const Object& tree);

    /// Carries out the deferred destruction and releases the memory of all that was destroyed in this frame.
    void EndFrame();

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Changes whenever an object is added, destroyed, moved in the tree, activated or deactivated.
    std::uint64_t arrangement() const { return arrangementVersion; }
    void NoteRearranged() { ++arrangementVersion; }

    /// Changes whenever a component is added to an object or removed from one.
    std::uint64_t componentChanges() const { return componentVersion; }

private:
    /// One stay of a component in a pass: it ends when the component is disabled.
    struct Entry {
        Ref<Component> component;
        std::uint32_t enableCount;

        Component* Current() const;
    };

    struct Pass {
        std::uint8_t bit;
        void (Component::*hook)();
        std::vector<Entry> entries;
    };

    static bool ShouldRun(const Component& component);
    static void Call(Component& component, void (Component::*hook)());
    static void Wake(Component& component);
    static void Disable(Component& component);
    static void MarkDying(Object& object, std::vector<Object*>& objects, std::vector<Component*>& components);
    static void Retire(std::span<Component* const> components);

    void Enable(Component& component);
    void JoinPasses(Component& component);
    void RunStarts(const Object* within);
    void RunPass(Pass& pass, const Object* within = nullptr);
    void RemoveNow(Component& component);
    void NotifyAll(const std::function<void(Component&)>& notify);

    std::vector<std::unique_ptr<Scene>> sceneList;
    std::uint64_t arrangementVersion = 0;
    std::uint64_t componentVersion = 0;

    int recipeDepth = 0;
    std::uint64_t madeCount = 0;
    std::vector<Ref<Component>> built;

    std::vector<Entry> unstarted;
    std::array<Pass, 3> passes;

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Owner>> destroyed;
};

inline World& TheWorld() {
    return PerRun<World>();
}

}  // namespace Engine
