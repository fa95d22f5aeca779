#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// Root objects that are loaded and destroyed together.
class Scene final : public Owner {
public:
    const std::string& name() const { return sceneName; }

    /// A new root.
    Object& Add(std::string name, Vec3 position = {}, Quat rotation = {});

    /// A new root that its own recipe fills. In a load beside play each such tree is built in its turn, a few in a
    /// frame; otherwise at once. Either way the tree is whole before anything in it wakes.
    void AddTree(std::string name, std::function<void(Object&)> recipe, Vec3 position = {}, Quat rotation = {});

    /// A piece of the recipe that may add to objects already made, such as one floor of a tower. In a load beside
    /// play it is built in its turn as a tree is; otherwise at once. The pieces and trees that it asks for itself come
    /// right after it: asked for last, they are made in the same order either way.
    void AddPart(std::function<void()> part);

    int rootCount() const { return static_cast<int>(rootList.size()); }
    Object& root(int index) const { return *rootList.at(index); }

private:
    friend class Object;
    friend class World;
    friend class SceneBuilder;

    explicit Scene(std::string name) : sceneName(std::move(name)) {}

    std::string sceneName;
    std::vector<std::unique_ptr<Object>> rootList;
    bool inSteps = false;                          // loaded beside play, and not yet whole
    std::deque<std::function<void()>> laterParts;  // trees and pieces, in the order in which they are to be made
};

namespace Scenes {

/// The scene that new objects without a parent join: while a scene's recipe runs, that scene; otherwise the one named
/// by `SetCurrent`, or without one the scene that was loaded last.
Scene& Current();

/// Makes `scene` the one that new objects without a parent join, whatever is loaded after it, until it is unloaded. A
/// mode names its own scene, so that its player, pools and bots do not die with a level that it loads beside them.
void SetCurrent(Scene& scene);

/// The scene that was loaded last.
Scene& Latest();

/// The scene that has been loaded longest: additive scenes come and go beside it.
Scene& Oldest();

/// The loaded scene of that name, if any.
Ref<Scene> Named(std::string_view name);

/// Visits every object of every loaded scene, depth first. The visit must not change the tree.
void ForEachObject(const std::function<void(Object&)>& visit, Inactive inactive = Inactive::Skip);

/// These searches walk every loaded scene: keep the result rather than asking each frame.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    ForEachObject([&](Object& object) { std::ranges::copy(object.FindAll<T>(), std::back_inserter(found)); }, inactive);
    return found;
}

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    ForEachObject([&](Object& object) { found = found ? found : object.Find<T>(); }, inactive);
    return found;
}

/// Active objects only.
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
Ref<Object> FindWithTag(std::string_view tag);

}  // namespace Scenes
}  // namespace Engine
